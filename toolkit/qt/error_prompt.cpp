#include "toolkit/error_prompt.h"

#include "core/platform/platform.h"
#include "toolkit/host.h"
#include "toolkit/qt/control_reading.h"
#include "toolkit/qt/tform.h"
#include "toolkit/rules/prompt_pipeline.h"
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

#include <algorithm>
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
public:
    void setPlacer(PromptPlacer placer) { placer_ = std::move(placer); }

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
        if (!placer_)
            return;
        const QMargins frame = frameOf(windowHandle());
        placedFrame_ = frame;
        const ScreenPoint corner = placer_(width() + frame.left() + frame.right(),
                                           height() + frame.top() + frame.bottom());
        // Placed by its client area: until the window manager has framed it,
        // Qt takes a window's position for its client area's anyway.
        setGeometry(QRect(QPoint(corner.x + frame.left(), corner.y + frame.top()), size()));
    }

    PromptPlacer placer_;
    QMargins placedFrame_;
    bool framed_ = false;
};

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

// The native message box: Qt draws it and measures its parts.
class QtPromptSurface final : public PromptSurface {
public:
    explicit QtPromptSurface(const char *name) : name_(name) {}

    std::vector<ScreenRect> screenAreas() const override { return rose::screenAreas(); }
    std::optional<ScreenRect> ownerRect() const override { return rose::ownerRect(); }

    // The box with the look's title, error icon and buttons, the first the
    // default and the cancel answer that of Escape and the close box.
    PromptChrome prepare(const PromptLook &look) override {
        box_.setObjectName(QString::fromLatin1(name_));
        box_.setWindowModality(Qt::ApplicationModal);
        box_.setLayoutDirection(controlReading(look.direction, ControlKind::Dialog).mirrored
                                    ? Qt::RightToLeft
                                    : Qt::LeftToRight);
        box_.setIcon(QMessageBox::Critical);
        box_.setWindowTitle(QString::fromStdString(look.title));
        box_.setTextFormat(Qt::PlainText);
        for (std::size_t i = 0; i < look.buttons.size(); ++i) {
            const QMessageBox::ButtonRole role =
                i == look.cancelAnswer ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
            buttons_.push_back(box_.addButton(QString::fromStdString(look.buttons[i]), role));
        }
        box_.setDefaultButton(buttons_.front());
        box_.setEscapeButton(buttons_.at(look.cancelAnswer));
        cancelAnswer_ = look.cancelAnswer;
        if (auto *row = box_.findChild<QDialogButtonBox *>()) {
            auto *order = new FixedButtonOrder;
            order->setParent(row);
            row->setStyle(order);
        }
        box_.ensurePolished();
        auto *label = box_.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        metrics_.emplace(label ? label->font() : box_.font());
        const QSize chrome = label ? chromeAround(box_, *label) : QSize(150, 200);
        // Qt's text engine guesses a paragraph's direction from its first letter.
        return {chrome.width(), chrome.height(), metrics_->lineSpacing(), box_.logicalDpiX(),
                LineMarks::Each};
    }

    int textWidth(std::string_view line) override {
        return metrics_->horizontalAdvance(
            QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    }

    // The text comes broken for the column the box really gives it, so the
    // label never wraps it again.
    std::size_t show(const std::string &text, int, const PromptPlacer &place) override {
        box_.setText(QString::fromStdString(text));
        box_.setPlacer(place);
        box_.winId();
        if (QWindow *owner = ownerWindow())
            box_.windowHandle()->setTransientParent(owner);
        box_.exec();
        const auto chosen = std::find(buttons_.begin(), buttons_.end(), box_.clickedButton());
        return chosen == buttons_.end() ? cancelAnswer_
                                        : static_cast<std::size_t>(chosen - buttons_.begin());
    }

private:
    const char *name_;
    PromptBox box_;
    std::vector<QPushButton *> buttons_;
    std::size_t cancelAnswer_ = 0;
    std::optional<QFontMetrics> metrics_;
};

} // namespace

PromptAnswer errorPrompt(const std::string &message, const std::string &rest,
                         const std::string &title) {
    QtPromptSurface surface("ErrorPrompt");
    const TextDirection direction = applicationReading(ControlKind::Dialog).rightToLeft
                                        ? TextDirection::RightToLeft
                                        : TextDirection::LeftToRight;
    return showErrorPrompt(QtModalWindows{}, surface, message, rest, title, direction);
}

void errorBox(const std::string &lead, const std::string &path) {
    QtPromptSurface surface("ErrorBox");
    showErrorBox(QtModalWindows{}, surface, lead, path, platform::folderSeparators());
}

} // namespace rose
