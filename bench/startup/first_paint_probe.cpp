// Linked into a program to end it right after its first top-level window has
// painted: closing that window is the program's own normal way out.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintProbe : public QObject {
public:
    bool eventFilter(QObject *receiver, QEvent *event) override {
        if (!done_ && event->type() == QEvent::Paint) {
            auto *widget = qobject_cast<QWidget *>(receiver);
            if (widget && widget->isWindow()) {
                done_ = true;
                // After the paint has reached the screen.
                QTimer::singleShot(0, widget, &QWidget::close);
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
