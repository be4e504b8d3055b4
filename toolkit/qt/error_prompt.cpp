#include "toolkit/error_prompt.h"

#include "core/platform/platform.h"
#include "toolkit/host.h"
#include "toolkit/modal_scope.h"
#include "toolkit/path_in_box.h"
#include "toolkit/prompt_place.h"
#include "toolkit/prompt_shaper.h"
#include "toolkit/qt/control_reading.h"
#include "toolkit/qt/tform.h"
#include "toolkit/tscreen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace rose {
namespace {

// The native side of the prompt's modal scope.
struct QtModalWindows {
    using Window = QPointer<QWidget>;
    std::vector<Window> forms() const {
        std::vector<Window> all;
        for (TForm *form : TScreen::instance().forms())
            all.emplace_back(form);
        return all;
    }
    static bool exists(const Window &window) { return !window.isNull(); }
    static bool enabled(const Window &window) { return window->isEnabled(); }
    static void setEnabled(const Window &window, bool on) { window->setEnabled(on); }
    static Window activeWindow() { return QApplication::activeWindow(); }
    static Window focusedControl() { return QApplication::focusWidget(); }
    static void activate(const Window &window) { window->activateWindow(); }
    static void focus(const Window &window) { window->setFocus(Qt::ActiveWindowFocusReason); }
};

// OK then Cancel on every desktop: Qt would order the buttons as the desktop does.
class FixedButtonOrder : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QWindow *ownerWindow() {
    TForm *main = formHost() ? dynamic_cast<TForm *>(formHost()->mainForm()) : nullptr;
    TForm *owner = promptOwner(TScreen::instance().activeForm(), main);
    return owner ? owner->windowHandle() : nullptr;
}

ScreenRect screenRect(const QRect &rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

std::optional<ScreenRect> ownerRect() {
    if (const QWindow *owner = ownerWindow())
        return screenRect(owner->frameGeometry());
    return std::nullopt;
}

// The window manager's frame around the dialog: until it has framed the
// dialog, as it frames the form the dialog belongs to, but for the grip along
// the form's lower edge, which a dialog of a fixed size does not get.
QMargins frameOf(const QWindow *dialog) {
    if (dialog && !dialog->frameMargins().isNull())
        return dialog->frameMargins();
    const QWindow *owner = ownerWindow();
    if (!owner)
        return {};
    const QMargins form = owner->frameMargins();
    return {form.left(), form.top(), form.right(), form.left()};
}

// The message box knows its final size only once its text is laid out, when
// it is shown: that is when it goes to its place, frame included.
class PromptBox : public QMessageBox {
protected:
    bool event(QEvent *event) override {
        const bool handled = QMessageBox::event(event);
        // The box sizes itself again on each layout request.
        if (event->type() == QEvent::LayoutRequest && keepLinesWhole() && isVisible())
            place();
        return handled;
    }
    void showEvent(QShowEvent *event) override {
        QMessageBox::showEvent(event);
        keepLinesWhole();
        place();
    }
    // By its first paint the window manager has framed the box: where its
    // frame is not the one it was placed with (no form to go by, or another
    // frame), it goes to its place again.
    void paintEvent(QPaintEvent *event) override {
        QMessageBox::paintEvent(event);
        if (std::exchange(framed_, true) || !windowHandle() ||
            windowHandle()->frameMargins() == placedFrame_)
            return;
        QMetaObject::invokeMethod(
            this, [this] { place(); }, Qt::QueuedConnection);
    }

private:
    // The text comes broken for its column: every line stays whole, where the
    // box would wrap its label again past a width of its own (500 px).
    // Whether the box's size changed.
    bool keepLinesWhole() {
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!label)
            return false;
        const QSize before = size();
        label->setWordWrap(false);
        layout()->activate();
        setFixedSize(layout()->totalMinimumSize());
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
        return size() != before;
    }
    void place() {
        const QMargins frame = frameOf(windowHandle());
        placedFrame_ = frame;
        const std::vector<ScreenRect> areas = screenAreas();
        const ScreenPoint corner =
            placePrompt(areas, ownerRect(), width() + frame.left() + frame.right(),
                        height() + frame.top() + frame.bottom());
        // Placed by its client area: until the window manager has framed it,
        // Qt takes a window's position for its client area's anyway.
        setGeometry(QRect(QPoint(corner.x + frame.left(), corner.y + frame.top()), size()));
    }

    QMargins placedFrame_;
    bool framed_ = false;
};

// Showing: the native box with the prompt's title, icon and buttons, OK the
// default and Cancel the answer to Escape and the close box.
void dressBox(PromptBox &box, const std::string &title) {
    box.setObjectName(QStringLiteral("ErrorPrompt"));
    box.setWindowModality(Qt::ApplicationModal);
    followReading(box, ControlKind::Dialog);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok =
        box.addButton(QString::fromUtf8(kPromptOkCaption.data(), kPromptOkCaption.size()),
                      QMessageBox::AcceptRole);
    QPushButton *cancel =
        box.addButton(QString::fromUtf8(kPromptCancelCaption.data(), kPromptCancelCaption.size()),
                      QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    if (auto *buttons = box.findChild<QDialogButtonBox *>()) {
        auto *order = new FixedButtonOrder;
        order->setParent(buttons);
        buttons->setStyle(order);
    }
}

// The width and height the box takes beyond its text column: what its icon,
// margins, buttons and frame need. Measured with a line of text wide enough
// that the text's row, not the buttons' row, sets the box's width.
QSize chromeAround(QMessageBox &box, QLabel &label) {
    // Unwrapped, as the box first lays it out: the box wraps it only when
    // it is wider than the box may be.
    label.setWordWrap(false);
    const QFontMetrics metrics(label.font());
    const auto minimumWith = [&](const QString &text) {
        box.setText(text);
        box.layout()->invalidate();
        box.layout()->activate();
        return box.layout()->totalMinimumSize();
    };
    const QSize least = minimumWith(QStringLiteral("x"));
    QString sample = QStringLiteral("x");
    while (metrics.horizontalAdvance(sample) <= least.width())
        sample += sample;
    const QSize whole = minimumWith(sample);
    const QMargins frame = frameOf(nullptr);
    // A label asks a little more than the advance of its text: 2 px spare.
    return {whole.width() - metrics.horizontalAdvance(sample) + 2 + frame.left() + frame.right(),
            whole.height() - metrics.lineSpacing() + frame.top() + frame.bottom()};
}

// Measuring and shaping: the text broken and shortened for the column the
// box really gives it on the screen it goes to, at that screen's dpi, so the
// label never wraps it again and the box with both buttons stays on the
// screen.
QString shapedText(QMessageBox &box, const std::string &message, const std::string &rest) {
    box.ensurePolished();
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics(label ? label->font() : box.font());
    const std::vector<ScreenRect> areas = screenAreas();
    const ScreenRect area = promptScreen(areas, ownerRect());
    const QSize chrome = label ? chromeAround(box, *label) : QSize(150, 200);
    const PromptRoom room = promptRoom(area.width, area.height, chrome.width(), chrome.height(),
                                       metrics.lineSpacing(), box.logicalDpiX());
    const TextMeasure measure = [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    const TextDirection direction = applicationReading(ControlKind::Dialog).rightToLeft
                                        ? TextDirection::RightToLeft
                                        : TextDirection::LeftToRight;
    return QString::fromStdString(shapePrompt(message, rest, measure, room, direction));
}

} // namespace

PromptAnswer errorPrompt(const std::string &message, const std::string &rest,
                         const std::string &title) {
    const ModalScope modal{QtModalWindows{}};
    PromptBox box;
    dressBox(box, title);
    box.setText(shapedText(box, message, rest));
    box.winId();
    if (QWindow *owner = ownerWindow())
        box.windowHandle()->setTransientParent(owner);
    box.exec();
    return box.buttonRole(box.clickedButton()) == QMessageBox::AcceptRole ? PromptAnswer::OK
                                                                          : PromptAnswer::Cancel;
}

void errorBox(const std::string &lead, const std::string &path) {
    QMessageBox box(QMessageBox::Critical,
                    QString::fromUtf8(kPromptUntitled.data(), kPromptUntitled.size()), QString(),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.ensurePolished();
    const QLabel *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics(label ? label->font() : box.font());
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int width =
        pathBoxTextWidth(screen ? screen->availableGeometry().width() : kPromptFallbackScreenWidth);
    box.setText(QString::fromStdString(
        fitPathInBox(lead, path, platform::folderSeparators(), [&](std::string_view text) {
            return metrics.horizontalAdvance(QString::fromUtf8(
                       text.data(), static_cast<qsizetype>(text.size()))) <= width;
        })));
    box.exec();
}

} // namespace rose
