#include "app/error_report.h"

#include "app/process_exit.h"
#include "app/tapplication.h"
#include "core/debug_log.h"
#include "core/error_text.h"
#include "core/exceptions.h"
#include "toolkit/message_box.h"

#include <QWidget>

#include <cstdio>
#include <string>

namespace rose {
namespace {

bool gTopLevelHandling = false;

void logStackTrace(const StackTrace &trace) {
    debugLog().writeLine("  Stack trace:");
    for (const auto &line : trace.lines())
        debugLog().writeLine(line);
}

} // namespace

void TApplication::handleException(QObject *sender) {
    const std::exception_ptr error = std::current_exception();
    if (HandlingException) {
        debugLog().writeLine("TApplication.HandleException: there was another exception during "
                             "showing the first exception");
        logStackTrace(StackTrace::capture());
        Halting = true;
        halt(0);
    }
    HandlingException = true;
    if (StopOnException)
        Terminated = true;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort &) {
        // Silent.
    } catch (const Exception &e) {
        reportException(sender, &e, nullptr);
    } catch (const std::exception &e) {
        reportException(sender, nullptr, e.what());
    } catch (...) {
        reportException(sender, nullptr, "");
    }
    HandlingException = false;
}

void TApplication::reportException(QObject *sender, const Exception *error,
                                   const char *strangeWhat) {
    if (!ErrorReportsOff) {
        if (error) {
            debugLog().writeLine("TApplication.HandleException " + error->message());
            logStackTrace(error->stackTrace());
        } else {
            debugLog().writeLine(std::string("TApplication.HandleException Strange Exception ") +
                                 strangeWhat);
            logStackTrace(StackTrace::capture());
        }
    }
    // A window holding the mouse lets it go, so the dialog can be used.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (!error) {
        // The plain report of a windowed program shows nothing.
        return;
    }
    if (OnException || !ExceptionHandlers.empty()) {
        if (OnException)
            OnException(sender, *error);
        for (auto it = ExceptionHandlers.rbegin(); it != ExceptionHandlers.rend(); ++it)
            (*it)(sender, *error);
        return;
    }
    ShowException(*error);
}

void TApplication::ShowException(const Exception &error) {
    if (ErrorReportsOff)
        return;
    const std::string prepared = prepareErrorMessage(error.message());
    if (Terminated || !Initialized) {
        std::fprintf(stderr, "%s\n", prepared.c_str());
        return;
    }
    QString title = applicationTitle();
    if (title.isEmpty())
        title = QStringLiteral("Error");
    MessageAnswer answer = MessageAnswer::Cancel;
    ++IdleLock;
    try {
        // The dialog shortens a long message to fit the screen; the log keeps it whole.
        answer = errorPrompt(QString::fromStdString(prepared),
                             QString::fromStdString(errorDialogText("")), title);
    } catch (...) {
        --IdleLock;
        throw;
    }
    --IdleLock;
    if (answer != MessageAnswer::OK) {
        ErrorReportsOff = true;
        Halting = true;
        halt(0);
    }
}

void handleTopLevelException() noexcept {
    debugLog().writeLine("Unhandled exception in the start-up code (top-level handler)");
    if (Halting || gTopLevelHandling)
        halt(0);
    gTopLevelHandling = true;
    try {
        throw;
    } catch (const Exception &e) {
        debugLog().writeLine(std::string("  Sender=") + e.className());
        debugLog().writeLine("  Exception=" + e.message());
        logStackTrace(e.stackTrace());
        if (Application)
            Application->handleException(nullptr);
    } catch (...) {
        debugLog().writeLine("  Sender=nil");
        if (Application)
            Application->handleException(nullptr);
    }
    gTopLevelHandling = false;
    halt(217);
}

} // namespace rose
