// Answers the program's modal message boxes from inside their own event loop,
// as a person would: the GUI tests and the benchmarks press the dialog's
// buttons through this.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace rose::test {

// The modal message box on screen, if there is one.
inline QMessageBox *modalMessageBox() {
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// Clicks the button of `box` that has `role` (AcceptRole is OK, RejectRole Cancel).
inline void clickRole(QMessageBox *box, QMessageBox::ButtonRole role) {
    for (QAbstractButton *button : box->buttons()) {
        if (box->buttonRole(button) == role) {
            button->click();
            return;
        }
    }
}

// Looks for a modal message box every `intervalMs` while it lives, in whatever
// event loop runs, and hands each one it finds to `onDialog`: only the first
// with Times::Once, every one (once per look) with Times::Every. Destroying it
// stops it, so a test that fails can't leave it answering the next test's dialogs.
class DialogWatch {
public:
    using Handler = std::function<void(QMessageBox *)>;
    enum class Times { Once, Every };

    explicit DialogWatch(Handler onDialog, Times times = Times::Once, int intervalMs = 0)
        : onDialog_(std::move(onDialog)) {
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this, times] {
            if (QMessageBox *box = modalMessageBox()) {
                if (times == Times::Once)
                    timer_.stop();
                onDialog_(box);
            }
        });
        timer_.start();
    }
    DialogWatch(const DialogWatch &) = delete;
    DialogWatch &operator=(const DialogWatch &) = delete;

private:
    Handler onDialog_;
    QTimer timer_;
};

// A handler that presses OK on the message box it is given.
inline DialogWatch::Handler pressOk() {
    return [](QMessageBox *box) { clickRole(box, QMessageBox::AcceptRole); };
}

} // namespace rose::test
