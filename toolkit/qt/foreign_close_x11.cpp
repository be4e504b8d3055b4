/*
 * Watches the native X11 events for windows destroyed while Qt still knows them, and closes the
 * matching top-level widget. One static filter, installed on the application object, sees the
 * events before Qt handles them.
 */
#include "toolkit/qt/foreign_close.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#include <xcb/xproto.h>

namespace rose {
namespace {

class ForeignDestroyFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit only marks an event sent by a client, so 0x91 counts as 0x11.
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
        // A window that Qt destroys itself is no longer known by then.
        QWidget *widget = QWidget::find(destroyed->window);
        // Queued, so that close() runs from the event loop and not inside the filter.
        if (widget && widget->isWindow())
            QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void closeWindowsDestroyedByOthers() {
    static ForeignDestroyFilter filter;
    static bool installed = false;
    // Before the application object exists the flag stays false, so a later call can still install
    // the filter.
    if (!installed && QCoreApplication::instance()) {
        QCoreApplication::instance()->installNativeEventFilter(&filter);
        installed = true;
    }
}

} // namespace rose
