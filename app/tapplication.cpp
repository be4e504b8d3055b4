/*
 * Creates and owns the program's forms, runs the message loop and sends errors to errorReport_.
 * Initialize comes first, then createFormImpl loads each form and the first outermost one becomes
 * MainForm, then Run loops until Terminated is set. The error dialog is allowed only while
 * Initialized is set and Terminated is not.
 */
#include "app/tapplication.h"

#include "app/process_exit.h"
#include "core/app_title.h"
#include "core/debug_log.h"
#include "core/locale_info.h"
#include "core/reading_direction.h"
#include "toolkit/application_platform.h"
#include "toolkit/error_prompt.h"

#include <cstdio>

namespace rose {

TApplication *Application = nullptr;

namespace {

std::optional<std::string> localeItem(const LocaleSource &locale, int item) {
    char buffer[4];
    if (getLocaleInfoA(locale, item, buffer, sizeof buffer) <= 0)
        return std::nullopt;
    return std::string(buffer);
}

// The error report of the running program: the backend's dialog, the
// diagnostic log, standard error, and the shutdown before the process ends.
ErrorReportServices programServices() {
    ErrorReportServices services;
    services.prompt = errorPrompt;
    services.releaseMouseCapture = releaseMouseCapture;
    services.log = [](const std::vector<std::string> &lines) { debugLog().writeReport(lines); };
    services.plainReport = [](const std::string &line) {
        std::fprintf(stderr, "%s\n", line.c_str());
    };
    // halt never returns: its shutdown steps destroy the TApplication that holds this report, so
    // no code may run on it afterwards.
    services.end = [](int code) { halt(code); };
    return services;
}

} // namespace

TApplication::TApplication() : errorReport_(programServices()) {
    const auto userSettings = userLocale();
    const LocaleSource &locale = *userSettings;
    const bool rightToLeft = isRightToLeftLocale(localeItem(locale, kLocaleAbbrevLanguageName));
    BiDiMode = rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    Application = this;
    setFormHost(this);
}

TApplication::~TApplication() {
    destroyComponents();
    setFormHost(nullptr);
    Application = nullptr;
}

std::string TApplication::applicationTitle() const {
    if (!Title.empty())
        return Title;
    return titleFromExecutablePath(executablePath());
}

void TApplication::Initialize() {
    // A Terminate called before this point is forgotten.
    Terminated = false;
    initializeApplicationWindow(applicationTitle(), BiDiMode, Icon);
    Initialized = true;
}

void TApplication::createFormImpl(std::unique_ptr<TCustomForm> form) {
    TCustomForm *created = form.get();
    // Only the outermost creation sets the mark. If form A creates form B while loading its
    // layout, B enters components_ first but A still becomes MainForm.
    const bool marked = FormBeingCreated == nullptr;
    if (marked)
        FormBeingCreated = created;
    try {
        created->loadLayout();
    } catch (...) {
        // The form is destroyed as the exception leaves, so the mark must not keep pointing at it.
        if (FormBeingCreated == created)
            FormBeingCreated = nullptr;
        throw;
    }
    components_.push_back(std::move(form));
    if (!MainForm && FormBeingCreated == created) {
        MainForm = created;
        // The platform window exists from here on, hidden until Run shows it.
        created->HandleNeeded();
    }
    if (marked)
        FormBeingCreated = nullptr;
}

void TApplication::Run() {
    if (MainForm)
        MainForm->ShowAndActivate();
    while (!Terminated) {
        // The try sits inside the loop, so an error that was reported costs one round and the next
        // follows.
        try {
            HandleMessage();
        } catch (...) {
            HandleException(this);
        }
    }
}

void TApplication::HandleMessage() {
    processPendingMessages();
    // A handler may have called Terminate; going on to wait would hold up the end until another
    // event arrived.
    if (Terminated)
        return;
    idle();
    // Blocks until the next event: the loop never polls.
    if (!Terminated)
        waitForNextMessage();
}

void TApplication::idle() {
    // Forms queued for release go now; there are no idle handlers to notify.
    releaseQueuedForms();
}

void TApplication::HandleException(TObject *sender) {
    errorReport_.handleCurrentError(sender, Initialized && !Terminated, applicationTitle());
}

void TApplication::handleStartupError() noexcept {
    errorReport_.handleStartupError(Initialized && !Terminated, applicationTitle());
    halt(kStartupFailedExitCode);
}

void TApplication::Terminate() {
    Terminated = true;
}

void TApplication::destroyComponents() {
    // Newest first, with MainForm cleared before its form goes; on an empty list a second call
    // does nothing.
    while (!components_.empty()) {
        if (components_.back().get() == MainForm)
            MainForm = nullptr;
        components_.pop_back();
    }
}

} // namespace rose
