#include "app/error_report.h"

#include "app/process_exit.h"
#include "app/tapplication.h"
#include "core/debug_log.h"
#include "core/error_text.h"
#include "core/exceptions.h"
#include "core/log_escape.h"
#include "toolkit/error_prompt.h"
#include "toolkit/message_loop.h"

#include <cstdio>
#include <string>
#include <vector>

namespace rose {
namespace {

bool gTopLevelHandling = false;

// Writes the lines and the stack trace as one report. A message goes in with
// its control characters escaped, so that every line starting at column 0 is
// one the program wrote.
void logReport(std::vector<std::string> lines, const StackTrace &trace) {
    lines.emplace_back("  Stack trace:");
    for (auto &line : trace.lines())
        lines.push_back(std::move(line));
    debugLog().writeReport(lines);
}

} // namespace

void TApplication::HandleException(TObject *sender) {
    const std::exception_ptr error = std::current_exception();
    if (HandlingException) {
        logReport({"TApplication.HandleException: there was another exception during "
                   "showing the first exception"},
                  StackTrace::capture());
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

void TApplication::reportException(TObject *sender, const Exception *error,
                                   const char *strangeWhat) {
    if (!ErrorReportsOff) {
        if (error)
            logReport({"TApplication.HandleException " + escapeForLog(error->message())},
                      error->stackTrace());
        else
            logReport(
                {"TApplication.HandleException Strange Exception " + escapeForLog(strangeWhat)},
                StackTrace::capture());
    }
    // A window holding the mouse lets it go, so the dialog can be used.
    releaseMouseCapture();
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
    std::string title = applicationTitle();
    if (title.empty())
        title = "Error";
    PromptAnswer answer = PromptAnswer::Cancel;
    ++IdleLock;
    try {
        // The dialog shortens a long message to fit the screen; the log keeps it whole.
        answer = errorPrompt(prepared, errorDialogText(""), title);
    } catch (...) {
        --IdleLock;
        throw;
    }
    --IdleLock;
    if (answer != PromptAnswer::OK) {
        ErrorReportsOff = true;
        Halting = true;
        halt(0);
    }
}

void handleTopLevelException() noexcept {
    const std::string heading = "Unhandled exception in the start-up code (top-level handler)";
    if (Halting || gTopLevelHandling) {
        debugLog().writeLine(heading);
        halt(0);
    }
    gTopLevelHandling = true;
    try {
        throw;
    } catch (const Exception &e) {
        logReport({heading, std::string("  Sender=") + e.className(),
                   "  Exception=" + escapeForLog(e.message())},
                  e.stackTrace());
        if (Application)
            Application->HandleException(nullptr);
    } catch (...) {
        debugLog().writeReport(std::vector<std::string>{heading, "  Sender=nil"});
        if (Application)
            Application->HandleException(nullptr);
    }
    gTopLevelHandling = false;
    halt(217);
}

} // namespace rose
