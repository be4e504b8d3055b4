// The report of an error that escapes an event handler, a step of the event
// loop or the program's start-up: what goes to the log, when the dialog is
// shown, and what its answers do. Written without a toolkit: the dialog, the
// log and the end of the process are handed in.
#pragma once

#include "toolkit/error_prompt.h"
#include "toolkit/toolkit_types.h"

#include <functional>
#include <string>
#include <vector>

namespace rose {

class Exception;

// The exit code of a program whose start-up failed, once its error is reported.
inline constexpr int kStartupFailedExitCode = 217;

// What the report asks of the program around it.
struct ErrorReportServices {
    // Shows the dialog for `message` followed by `rest` and waits for the answer.
    std::function<PromptAnswer(const std::string &message, const std::string &rest,
                               const std::string &title)>
        prompt;
    // A window holding the mouse lets it go, so that the dialog can be used.
    std::function<void()> releaseMouseCapture;
    // Appends one report, its lines together, to the diagnostic log.
    std::function<void(const std::vector<std::string> &lines)> log;
    // The plain report where no dialog can be shown: a line on standard error.
    std::function<void(const std::string &line)> plainReport;
    // Ends the process with `code` after the shutdown; in the program it never returns.
    std::function<void(int code)> end;
};

class ErrorReport {
public:
    using ExceptionEvent = std::function<void(TObject *sender, const Exception &error)>;

    explicit ErrorReport(ErrorReportServices services);

    // Reports the error being handled (std::current_exception) on behalf of
    // `sender`. The dialog is shown only when `canShow` (the application is
    // initialised and not terminated); `title` is the application title.
    void handleCurrentError(TObject *sender, bool canShow, const std::string &title);
    // Shows the dialog for `error`; Cancel ends the process with exit code 0.
    void show(const Exception &error, bool canShow, const std::string &title);
    // Reports the error being handled that escaped the program's start-up
    // steps, then ends the process with kStartupFailedExitCode (with 0 when
    // the process is already ending, or when the user cancels).
    void handleStartupError(bool canShow, const std::string &title);

    // Takes every error instead of the dialog, when set.
    ExceptionEvent OnException;

private:
    void report(TObject *sender, const Exception *error, const std::string &strangeWhat,
                bool canShow, const std::string &title);

    ErrorReportServices services_;
    // Set while an error is being reported: a second one ends the process.
    bool handling_ = false;
    // Set once the user chose Cancel: later errors are neither logged nor shown.
    bool reportsOff_ = false;
    // Set when the report ends the process.
    bool halting_ = false;
    bool handlingStartupError_ = false;
};

} // namespace rose
