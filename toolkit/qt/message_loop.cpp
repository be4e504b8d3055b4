/*
 * Sets up the application-wide title, icon and layout direction, and lets the program drive Qt's
 * event loop in single steps instead of one long exec(). The functions keep no state here and act
 * on Qt's application object.
 */
#include "toolkit/message_loop.h"

#include "toolkit/qt/foreign_close.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

namespace rose {

void initializeApplicationWindow(const std::string &titleText, TBiDiMode direction, TIcon &icon) {
    // The task-bar entry carries the application title and icon, not the window's caption.
    const QString title = QString::fromStdString(titleText);
    QCoreApplication::setApplicationName(title);
    QGuiApplication::setDesktopFileName(title);
    QGuiApplication::setLayoutDirection(direction);
    QApplication::setQuitOnLastWindowClosed(false);
    closeWindowsDestroyedByOthers();
    // A size of 32 adds :/images/icon-32.png.
    for (const int size : {ROSE_ICON_SIZES})
        icon.addFile(QStringLiteral(":/images/icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

void processPendingMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitForNextMessage() {
    // Sleeps until an event arrives when none is pending.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void releaseQueuedForms() {
    // processEvents leaves deleteLater() requests pending when no outer event loop runs; the null
    // receiver delivers them for every object.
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
