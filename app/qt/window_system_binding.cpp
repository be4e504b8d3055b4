#include "app/qt/window_system_binding.h"

#include "toolkit/host.h"

#include <QByteArray>

namespace rose {
namespace {

// Positions, sizes and font heights are device pixels whatever the screen's
// resolution, so the toolkit must not scale them. Qt reads these once, when
// the application object is made; a desktop's scale factors (KDE sets
// QT_SCREEN_SCALE_FACTORS) would scale the window even with the switch off.
int &withoutDpiScaling(int &argc) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
    for (const char *scaling :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI", "QT_DEVICE_PIXEL_RATIO"})
        qunsetenv(scaling);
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
