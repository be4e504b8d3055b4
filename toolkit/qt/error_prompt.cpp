#include "toolkit/error_prompt.h"

#include "core/platform/platform.h"
#include "toolkit/host.h"
#include "toolkit/path_in_box.h"
#include "toolkit/qt/prompt_text.h"
#include "toolkit/qt/tform.h"
#include "toolkit/tscreen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace rose {
namespace {

// Keeps what the dialog takes away (enabled forms, active window, focus) and gives it back.
class ModalState {
public:
    ModalState() : active_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {
        for (TForm *form : TScreen::instance().forms()) {
            if (form->isEnabled()) {
                disabled_.emplace_back(form);
                form->setEnabled(false);
            }
        }
    }
    ~ModalState() {
        for (const auto &form : disabled_) {
            if (form)
                form->setEnabled(true);
        }
        if (active_)
            active_->activateWindow();
        if (focus_)
            focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    ModalState(const ModalState &) = delete;
    ModalState &operator=(const ModalState &) = delete;

private:
    std::vector<QPointer<QWidget>> disabled_;
    QPointer<QWidget> active_;
    QPointer<QWidget> focus_;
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

// The form the dialog belongs to: the active one, else the main window.
QWindow *ownerWindow() {
    TForm *owner = TScreen::instance().activeForm();
    if (!owner && formHost())
        owner = dynamic_cast<TForm *>(formHost()->mainForm());
    return owner ? owner->windowHandle() : nullptr;
}

} // namespace

PromptAnswer errorPrompt(const std::string &messageText, const std::string &restText,
                         const std::string &titleText) {
    const QString message = QString::fromStdString(messageText);
    const QString rest = QString::fromStdString(restText);
    const QString title = QString::fromStdString(titleText);
    ModalState modal;
    PromptBox box;
    box.setObjectName(QStringLiteral("ErrorPrompt"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    if (auto *buttons = box.findChild<QDialogButtonBox *>()) {
        auto *order = new FixedButtonOrder;
        order->setParent(buttons);
        buttons->setStyle(order);
    }

    // Whatever the message holds, the dialog fits on the screen with both
    // sentences and both buttons: the message is shortened to a few lines.
    box.ensurePolished();
    const QLabel *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QFont font = label ? label->font() : box.font();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->availableGeometry().size() : QSize(800, 600);
    const int width = std::clamp(area.width() / 2 - 100, 100, 400);
    const int lines = std::clamp((area.height() - 250) / QFontMetrics(font).lineSpacing(), 2, 10);
    QString shown = fitPromptMessage(message, font, width, lines, box.layoutDirection()) + rest;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);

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
    const int width = pathBoxTextWidth(screen ? screen->availableGeometry().width() : 800);
    box.setText(QString::fromStdString(
        fitPathInBox(lead, path, platform::folderSeparators(), [&](std::string_view text) {
            return metrics.horizontalAdvance(QString::fromUtf8(
                       text.data(), static_cast<qsizetype>(text.size()))) <= width;
        })));
    box.exec();
}

} // namespace rose
