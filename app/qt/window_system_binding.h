// The binding to the window system (Qt's application object), made without
// high-DPI scaling. Our handlers guard themselves; its notify() is the backstop
// for any error that would otherwise unwind through the toolkit.
#pragma once

#include "app/window_system.h"

#include <QApplication>

namespace rose {

class WindowSystemBinding : public QApplication, public WindowSystem {
    Q_OBJECT
public:
    WindowSystemBinding(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace rose
