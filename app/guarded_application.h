// The binding to the window system. Our handlers guard themselves; this is the
// backstop for any error that would otherwise unwind through the toolkit.
#pragma once

#include <QApplication>

namespace rose {

class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace rose
