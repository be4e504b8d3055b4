/*
 * Asks the user to answer an error message and blocks until they do. A guard object notes the
 * active window and focus and disables the enabled forms, then the message box runs its own event
 * loop. On return the box is destroyed before the guard, which was declared first, so the forms
 * revive only once the box is gone.
 */
#include "toolkit/message_box.h"

#include "toolkit/tform.h"
#include "toolkit/tscreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <vector>

namespace rose {
namespace {

// Keeps what the dialog takes away (enabled forms, active window, focus) and gives it back.
class ModalState {
public:
    // Both are read before the body disables any form, since disabling a focused widget takes its
    // focus away.
    ModalState() : active_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {
        for (TForm *form : TScreen::instance().forms()) {
            // A form already disabled, as by an outer prompt, is not recorded and so stays
            // disabled afterwards.
            if (form->isEnabled()) {
                disabled_.emplace_back(form);
                form->setEnabled(false);
            }
        }
    }
    ~ModalState() {
        // Enabling comes before focusing, because a disabled widget can't take the focus.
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
    // A form destroyed while the dialog runs turns its pointer null and is skipped.
    std::vector<QPointer<QWidget>> disabled_;
    QPointer<QWidget> active_;
    QPointer<QWidget> focus_;
};

} // namespace

MessageAnswer errorPrompt(const QString &text, const QString &title) {
    ModalState modal;
    QMessageBox box;
    box.setObjectName(QStringLiteral("ErrorPrompt"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    QPushButton *ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    box.adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), box.size());
        frame.moveCenter(screen->geometry().center());
        box.move(frame.topLeft());
    }
    box.exec();
    return box.clickedButton() == ok ? MessageAnswer::OK : MessageAnswer::Cancel;
}

} // namespace rose
