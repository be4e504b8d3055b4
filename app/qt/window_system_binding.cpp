#include "app/qt/window_system_binding.h"

#include "toolkit/host.h"

#include <QByteArray>

namespace rose {
namespace {

// Positions, sizes and font heights are device pixels whatever the screen's
// resolution, so the toolkit must not scale them. Qt reads this switch once,
// when the application object is made.
int &withoutDpiScaling(int &argc) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
    return argc;
}

} // namespace

WindowSystemBinding::WindowSystemBinding(int &argc, char **argv)
    : QApplication(withoutDpiScaling(argc), argv) {}

bool WindowSystemBinding::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (TFormHost *host = formHost())
            host->reportCurrentError(nullptr);
        return false;
    }
}

} // namespace rose
