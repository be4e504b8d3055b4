#include "app/tapplication.h"

#include "core/app_title.h"
#include "core/locale_info.h"
#include "core/reading_direction.h"
#include "toolkit/foreign_close.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>

namespace rose {

TApplication *Application = nullptr;

namespace {

std::optional<std::string> localeItem(const LocaleSource &locale, int item) {
    char buffer[4];
    if (getLocaleInfoA(locale, item, buffer, sizeof buffer) <= 0)
        return std::nullopt;
    return std::string(buffer);
}

} // namespace

TApplication::TApplication() {
    const auto userSettings = userLocale();
    const LocaleSource &locale = *userSettings;
    const bool rightToLeft = isRightToLeftLocale(localeItem(locale, kLocaleAbbrevLanguageName),
                                                 localeItem(locale, kLocaleAbbrevCountryName));
    BiDiMode = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    Application = this;
    setFormHost(this);
}

TApplication::~TApplication() {
    destroyComponents();
    setFormHost(nullptr);
    Application = nullptr;
}

QString TApplication::applicationTitle() const {
    if (!Title.isEmpty())
        return Title;
    return QString::fromStdString(titleFromExecutablePath(executablePath()));
}

void TApplication::Initialize() {
    Terminated = false;
    // The task-bar entry carries the application title and icon, not the window's caption.
    const QString title = applicationTitle();
    QCoreApplication::setApplicationName(title);
    QGuiApplication::setDesktopFileName(title);
    QGuiApplication::setLayoutDirection(BiDiMode);
    QApplication::setQuitOnLastWindowClosed(false);
    closeWindowsDestroyedByOthers();
    Initialized = true;
    for (const int size : {ROSE_ICON_SIZES})
        Icon.addFile(QStringLiteral(":/images/icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(Icon);
}

void TApplication::createFormImpl(std::unique_ptr<TForm> form) {
    TForm *created = form.get();
    const bool marked = FormBeingCreated == nullptr;
    if (marked)
        FormBeingCreated = created;
    try {
        created->create();
    } catch (...) {
        if (FormBeingCreated == created)
            FormBeingCreated = nullptr;
        throw;
    }
    components_.push_back(std::move(form));
    if (!MainForm && FormBeingCreated == created) {
        MainForm = created;
        // The platform window exists from here on, hidden until Run shows it.
        created->winId();
    }
    if (marked)
        FormBeingCreated = nullptr;
}

void TApplication::Run() {
    if (MainForm) {
        MainForm->show();
        MainForm->raise();
        MainForm->activateWindow();
    }
    while (!Terminated) {
        try {
            HandleMessage();
        } catch (...) {
            HandleException(this);
        }
    }
}

void TApplication::HandleMessage() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (Terminated)
        return;
    idle();
    // Blocks until the next event: the loop never polls.
    if (!Terminated)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TApplication::idle() {
    // Forms queued for release go now; there are no idle handlers to notify.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TApplication::Terminate() {
    Terminated = true;
}

void TApplication::destroyComponents() {
    while (!components_.empty()) {
        if (components_.back().get() == MainForm)
            MainForm = nullptr;
        components_.pop_back();
    }
}

} // namespace rose
