#include "app/error_report.h"

#include "core/error_text.h"
#include "core/exceptions.h"
#include "core/log_escape.h"
#include "core/stack_trace.h"
#include "toolkit/rules/prompt_shaper.h"

#include <exception>
#include <utility>

namespace rose {
namespace {

// The lines of a report followed by its stack trace. A message goes in with
// its control characters escaped, so that every line starting at column 0 is
// one the program wrote.
std::vector<std::string> withTrace(std::vector<std::string> lines, const StackTrace &trace) {
    lines.emplace_back("  Stack trace:");
    for (auto &line : trace.lines())
        lines.push_back(std::move(line));
    return lines;
}

} // namespace

ErrorReport::ErrorReport(ErrorReportServices services) : services_(std::move(services)) {}

void ErrorReport::handleCurrentError(TObject *sender, bool canShow, const std::string &title) {
    const std::exception_ptr error = std::current_exception();
    if (handling_) {
        // Reporting the first error failed: there is no good state to go back to.
        services_.log(withTrace({"TApplication.HandleException: there was another exception "
                                 "during showing the first exception"},
                                StackTrace::capture()));
        halting_ = true;
        services_.end(0);
        return;
    }
    handling_ = true;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort &) {
        // Silent.
    } catch (const Exception &e) {
        report(sender, &e, {}, canShow, title);
    } catch (const std::exception &e) {
        report(sender, nullptr, e.what(), canShow, title);
    } catch (...) {
        report(sender, nullptr, {}, canShow, title);
    }
    handling_ = false;
}

void ErrorReport::report(TObject *sender, const Exception *error, const std::string &strangeWhat,
                         bool canShow, const std::string &title) {
    if (!reportsOff_) {
        if (error)
            services_.log(
                withTrace({"TApplication.HandleException " + escapeForLog(error->message())},
                          error->stackTrace()));
        else
            services_.log(withTrace(
                {"TApplication.HandleException Strange Exception " + escapeForLog(strangeWhat)},
                StackTrace::capture()));
    }
    services_.releaseMouseCapture();
    if (!error) {
        // The plain report of a windowed program shows nothing.
        return;
    }
    if (OnException) {
        OnException(sender, *error);
        return;
    }
    show(*error, canShow, title);
}

void ErrorReport::show(const Exception &error, bool canShow, const std::string &title) {
    if (reportsOff_)
        return;
    const std::string prepared = prepareErrorMessage(error.message());
    if (!canShow) {
        services_.plainReport(prepared);
        return;
    }
    // The dialog shortens a long message to fit the screen; the log keeps it whole.
    const PromptAnswer answer = services_.prompt(
        prepared, errorDialogSentences(), title.empty() ? std::string(kPromptUntitled) : title);
    if (answer != PromptAnswer::OK) {
        reportsOff_ = true;
        halting_ = true;
        services_.end(0);
    }
}

void ErrorReport::handleStartupError(bool canShow, const std::string &title) {
    const std::string heading = "Unhandled exception in the start-up code (top-level handler)";
    if (halting_ || handlingStartupError_) {
        services_.log({heading});
        services_.end(0);
        return;
    }
    handlingStartupError_ = true;
    try {
        throw;
    } catch (const Exception &e) {
        services_.log(withTrace({heading, std::string("  Sender=") + e.ClassName(),
                                 "  Exception=" + escapeForLog(e.message())},
                                e.stackTrace()));
        handleCurrentError(nullptr, canShow, title);
    } catch (...) {
        services_.log({heading, "  Sender=nil"});
        handleCurrentError(nullptr, canShow, title);
    }
    handlingStartupError_ = false;
    services_.end(kStartupFailedExitCode);
}

} // namespace rose
