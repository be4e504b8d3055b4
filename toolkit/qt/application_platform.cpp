#include "toolkit/application_platform.h"

#include "toolkit/qt/built_in_icon.h"
#include "toolkit/qt/foreign_close.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

namespace rose {

struct TIcon::Images {
    QIcon icon;
};

TIcon::TIcon() = default;
TIcon::~TIcon() = default;

void initializeApplicationWindow(const std::string &titleText, TextDirection direction,
                                 TIcon &icon) {
    // The task-bar entry carries the application title and icon, not the window's caption.
    const QString title = QString::fromStdString(titleText);
    QCoreApplication::setApplicationName(title);
    QGuiApplication::setDesktopFileName(title);
    QGuiApplication::setLayoutDirection(direction == TextDirection::RightToLeft ? Qt::RightToLeft
                                                                                : Qt::LeftToRight);
    QApplication::setQuitOnLastWindowClosed(false);
    closeWindowsDestroyedByOthers();
    if (!icon.images)
        icon.images = std::make_unique<TIcon::Images>(builtInIcon());
    // Given to the windows once the loop runs: a window made before then is
    // handed its icon once, where the toolkit would set it twice while making it.
    QMetaObject::invokeMethod(
        qApp, [images = icon.images->icon] { QApplication::setWindowIcon(images); },
        Qt::QueuedConnection);
}

void processPendingMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitForNextMessage() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void releaseQueuedForms() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void releaseMouseCapture() {
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

bool windowSystemReady() {
    return QApplication::instance() != nullptr;
}

} // namespace rose
