#include "toolkit/error_prompt.h"

#include "core/platform/platform.h"
#include "toolkit/host.h"
#include "toolkit/modal_scope.h"
#include "toolkit/path_in_box.h"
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

#include <string_view>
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

// The message box knows its final size only once its text is laid out, when
// it is shown: that is when its client area is centred on the screen.
class PromptBox : public QMessageBox {
protected:
    void showEvent(QShowEvent *event) override {
        QMessageBox::showEvent(event);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect client(QPoint(), size());
            client.moveCenter(screen->geometry().center());
            setGeometry(client);
        }
    }
};

QWindow *ownerWindow() {
    TForm *main = formHost() ? dynamic_cast<TForm *>(formHost()->mainForm()) : nullptr;
    TForm *owner = promptOwner(TScreen::instance().activeForm(), main);
    return owner ? owner->windowHandle() : nullptr;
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
    // The window manager's frame, as it frames the form the dialog belongs to.
    QSize frame(0, 0);
    if (const QWindow *owner = ownerWindow())
        frame = owner->frameGeometry().size() - owner->geometry().size();
    // A label asks a little more than the advance of its text: 2 px spare.
    return {whole.width() - metrics.horizontalAdvance(sample) + 2 + frame.width(),
            whole.height() - metrics.lineSpacing() + frame.height()};
}

} // namespace

PromptAnswer errorPrompt(const std::string &messageText, const std::string &restText,
                         const std::string &titleText) {
    const ModalScope modal{QtModalWindows{}};
    PromptBox box;
    box.setObjectName(QStringLiteral("ErrorPrompt"));
    box.setWindowModality(Qt::ApplicationModal);
    followReading(box, ControlKind::Dialog);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QString::fromStdString(titleText));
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

    // The text is broken and shortened for the column the box really gives
    // it at this screen's size and dpi, so the label never wraps it again and
    // the box with both buttons stays on the screen.
    box.ensurePolished();
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QFont font = label ? label->font() : box.font();
    const QFontMetrics metrics(font);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->availableGeometry().size()
                              : QSize(kPromptFallbackScreenWidth, kPromptFallbackScreenHeight);
    const QSize chrome = label ? chromeAround(box, *label) : QSize(150, 200);
    const PromptRoom room = promptRoom(area.width(), area.height(), chrome.width(), chrome.height(),
                                       metrics.lineSpacing());
    const TextMeasure measure = [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    const TextDirection direction = applicationReading(ControlKind::Dialog).rightToLeft
                                        ? TextDirection::RightToLeft
                                        : TextDirection::LeftToRight;
    box.setText(
        QString::fromStdString(shapePrompt(messageText, restText, measure, room, direction)));

    box.winId();
    if (QWindow *owner = ownerWindow())
        box.windowHandle()->setTransientParent(owner);
    box.exec();
    return box.clickedButton() == ok ? PromptAnswer::OK : PromptAnswer::Cancel;
}

void errorBox(const std::string &lead, const std::string &path) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QString(), QMessageBox::Ok);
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
