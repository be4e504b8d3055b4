/*
 * Delivers Qt events and keeps exceptions from leaving notify(): the form host, when there is one,
 * handles them and the event returns false.
 */
#include "app/guarded_application.h"

#include "toolkit/host.h"

namespace rose {

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (TFormHost *host = formHost())
            host->handleException(nullptr);
        return false;
    }
}

} // namespace rose
