// Linked into a program to end it right after its first top-level window has
// painted: closing that window is the program's own normal way out. The moment
// the paint is done goes to standard output as "first-paint NANOSECONDS" on the
// monotonic clock, for the benchmark to set against the moment it started us.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstPaintProbe : public QObject {
public:
    bool eventFilter(QObject *receiver, QEvent *event) override {
        if (!done_ && event->type() == QEvent::Paint) {
            auto *widget = qobject_cast<QWidget *>(receiver);
            if (widget && widget->isWindow()) {
                done_ = true;
                // After the paint has reached the screen.
                QTimer::singleShot(0, widget, [widget] {
                    std::printf("first-paint %lld\n", monotonicNanoseconds());
                    std::fflush(stdout);
                    widget->close();
                });
            }
        }
        return false;
    }

private:
    bool done_ = false;
};

void installProbe() {
    qApp->installEventFilter(new FirstPaintProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
