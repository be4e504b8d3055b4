// The error report's rules over a prompt, a log and an end of the process of
// the test's own: what is logged, when the dialog is shown and with what
// text, and what OK, Cancel, a second error and a start-up error do.
#include "app/error_report.h"
#include "core/exceptions.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace rose;

namespace {

// An error class of the program's own kind, derived from EAbort.
class EQuietAbort : public EAbort {
public:
    using EAbort::EAbort;
};

// Thrown by the fake end of the process: nothing after it may run.
struct Ended {
    // The exit code the report asked for; deliver and deliverAtStartup hand it back to the test.
    int code;
};

// The three texts of one call to the prompt, kept in the order they were passed.
struct Prompted {
    std::string message;
    std::string rest;
    std::string title;
};

// The fixed part of the dialog's text. It arrives apart from the error's message, so the rows
// below state just the message.
const std::string kSentences =
    "\r\rPress OK to ignore and risk data corruption.\rPress Cancel to kill the program.";

// The program around the report, as the test sees it.
struct Surroundings {
    std::vector<Prompted> prompts;
    // Taken from the front, one for each dialog answered. Once the queue is empty the answer is
    // OK, so tests that want OK need not fill it.
    std::deque<PromptAnswer> answers;
    // Runs while the first dialog is open, before it is answered.
    std::function<void()> whileOpen;
    // One entry for each call to the log, holding all the lines of that report; the number of
    // entries is thus the number of reports logged.
    std::vector<std::vector<std::string>> logged;
    std::vector<std::string> plain;
    int mouseReleases = 0;

    // The callbacks hold a pointer to this object, so it must stay in place and outlive the report
    // that uses them. The tests declare it before the report for that reason.
    ErrorReportServices services() {
        ErrorReportServices s;
        s.prompt = [this](const std::string &message, const std::string &rest,
                          const std::string &title) {
            // Recorded before whileOpen runs, so that the size is 1 during the first dialog. A
            // dialog opened from within the callback would make it 2 and not run the callback
            // again.
            prompts.push_back({message, rest, title});
            if (whileOpen && prompts.size() == 1)
                whileOpen();
            // Chosen after whileOpen returns. If the callback throws, this dialog is left without
            // an answer and the queue stays as it was.
            const PromptAnswer answer = answers.empty() ? PromptAnswer::OK : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        };
        s.releaseMouseCapture = [this] { ++mouseReleases; };
        s.log = [this](const std::vector<std::string> &lines) { logged.push_back(lines); };
        s.plainReport = [this](const std::string &line) { plain.push_back(line); };
        // Throwing stands in for an exit that does not return: it unwinds out of the report's
        // code, and the test can go on to look at what was left behind.
        s.end = [](int code) { throw Ended{code}; };
        return s;
    }
};

// Throws what `raise` throws and hands it to `report` as a catch point does;
// the exit code if the report ended the process.
std::optional<int> deliver(ErrorReport &report, const std::function<void()> &raise,
                           bool canShow = true, const std::string &title = "rose-bed") {
    // Two levels are needed, because a handler does not catch what another handler of the same try
    // block throws. Ended leaves the inner catch and is caught out here.
    try {
        try {
            raise();
        } catch (...) {
            // Called from inside the handler, while the thrown object is still the current
            // exception that the report can examine.
            report.handleCurrentError(nullptr, canShow, title);
        }
    } catch (const Ended &ended) {
        return ended.code;
    }
    // Reached when the report returned normally, which means that control is back with the
    // program.
    return std::nullopt;
}

// The same for an error that escapes the start-up steps: it always ends the process.
int deliverAtStartup(ErrorReport &report, const std::function<void()> &raise, bool canShow = true) {
    try {
        try {
            raise();
        } catch (...) {
            report.handleStartupError(canShow, "rose-bed");
        }
    } catch (const Ended &ended) {
        return ended.code;
    }
    // Reached when the report returned instead of ending. The failure is recorded without stopping
    // the test, and -1 matches neither of the exit codes the tests expect, 0 and 217.
    ADD_FAILURE() << "the start-up error did not end the process";
    return -1;
}

// One row of the table: the first fields set up the error and its surroundings, the rest say what
// must come out.
struct Case {
    const char *name;
    // A function rather than an exception object, so that the throw happens inside deliver's try
    // block and keeps the error's own type, even an int.
    std::function<void()> raise;
    bool canShow;
    PromptAnswer answer;
    std::string title;
    // What is expected: the report's first log line (empty: nothing logged),
    // the dialog's message and title (nullopt: no dialog), the line on
    // standard error, and the exit code (nullopt: back to the program).
    std::string logLine;
    std::optional<std::string> message;
    // Compared only when a dialog is expected; rows without one leave it empty.
    std::string shownTitle;
    std::optional<std::string> plain;
    std::optional<int> exitCode;
};

// Copies the pointer, not the text, so the message must outlive the returned function; string
// literals do. The object is thrown as exactly E, which lets a row tell a derived class from its
// base.
template <typename E> std::function<void()> raising(const char *message) {
    return [message] { throw E(message); };
}

class ErrorReportRules : public testing::TestWithParam<Case> {};

// Delivers the row's error, compares the log, dialog, standard error and exit code, then sends
// further errors to learn what state the report was left in.
TEST_P(ErrorReportRules, LogsShowsAndAnswers) {
    const Case &row = GetParam();
    Surroundings around;
    // Queued even for rows that expect no dialog. Those rows queue Cancel, so a dialog shown by
    // mistake would also end the process and spoil the expected exit code.
    around.answers.push_back(row.answer);
    ErrorReport report(around.services());

    EXPECT_EQ(deliver(report, row.raise, row.canShow, row.title), row.exitCode);

    if (row.logLine.empty()) {
        EXPECT_TRUE(around.logged.empty());
    } else {
        // An assertion that stops the test, since the next lines index into the entry.
        ASSERT_EQ(around.logged.size(), 1u);
        const std::vector<std::string> &lines = around.logged[0];
        ASSERT_GE(lines.size(), 3u) << "a heading, the stack trace's title and its first frame";
        EXPECT_EQ(lines[0], row.logLine);
        EXPECT_EQ(lines[1], "  Stack trace:");
    }
    if (row.message) {
        ASSERT_EQ(around.prompts.size(), 1u);
        EXPECT_EQ(around.prompts[0].message, *row.message);
        EXPECT_EQ(around.prompts[0].rest, kSentences);
        EXPECT_EQ(around.prompts[0].title, row.shownTitle);
    } else {
        EXPECT_TRUE(around.prompts.empty());
    }
    // No line on standard error becomes nullopt, so that one comparison covers both the silent
    // rows and the one that expects text.
    EXPECT_EQ(around.plain.empty() ? std::nullopt : std::optional(around.plain.at(0)), row.plain);
    // Every error that is not silent lets the mouse go.
    EXPECT_EQ(around.mouseReleases, row.logLine.empty() ? 0 : 1);
    // What the report left behind, seen by the next errors. Ended: the
    // reports are off (no dialog even where one is asked for directly) and
    // the process is halting (a start-up error ends it at once with 0).
    // Back to the program: the next error is reported as the first was.
    const std::size_t prompts = around.prompts.size();
    if (row.exitCode) {
        report.show(EConvertError("after the end"), true, "rose-bed");
        EXPECT_EQ(around.prompts.size(), prompts);
        // Counted anew just before the late error, so that the comparison below measures that
        // error's report alone.
        const std::size_t logged = around.logged.size();
        EXPECT_EQ(deliverAtStartup(report, raising<EResNotFound>("late")), 0);
        ASSERT_EQ(around.logged.size(), logged + 1);
        EXPECT_EQ(around.logged.back().size(), 1u) << "the heading alone";
    } else {
        // A row that showed no dialog still has its Cancel in the queue. Left there, it would
        // answer the next error's dialog and end the process; with the queue empty the answer is
        // OK.
        around.answers.clear();
        EXPECT_EQ(deliver(report, raising<EConvertError>("next")), std::nullopt);
        // Exactly one dialog more than before, whether the row itself showed one or none.
        ASSERT_EQ(around.prompts.size(), prompts + 1);
        EXPECT_EQ(around.prompts.back().message, "next.");
    }
}

// The values follow the order of Case's fields, so the last two are the standard error line and
// the exit code. The row's name becomes part of the test's name and must be unique and made of
// letters and digits. In the row with the byte E1 the literal is split before "b", because a hex
// escape takes in all the hex digits that follow it, and b is one.
INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorReportRules,
    testing::Values(
        Case{"InvalidFloatOk", raising<EConvertError>("\"abc\" is an invalid float"), true,
             PromptAnswer::OK, "rose-bed",
             "TApplication.HandleException \"abc\" is an invalid float",
             "\"abc\" is an invalid float.", "rose-bed", std::nullopt, std::nullopt},
        Case{"InvalidFloatCancelEndsWithZero", raising<EConvertError>("\"x\" is an invalid float"),
             true, PromptAnswer::Cancel, "rose-bed",
             "TApplication.HandleException \"x\" is an invalid float", "\"x\" is an invalid float.",
             "rose-bed", std::nullopt, 0},
        Case{"OverflowOk", raising<EOverflow>("Floating point overflow"), true, PromptAnswer::OK,
             "rose-bed", "TApplication.HandleException Floating point overflow",
             "Floating point overflow.", "rose-bed", std::nullopt, std::nullopt},
        Case{"EndingInAFullStopGetsNoSecond", raising<EConvertError>("Ends."), true,
             PromptAnswer::OK, "rose-bed", "TApplication.HandleException Ends.", "Ends.",
             "rose-bed", std::nullopt, std::nullopt},
        Case{"EmptyMessageGetsNoFullStop", raising<EConvertError>(""), true, PromptAnswer::OK,
             "rose-bed", "TApplication.HandleException ", "", "rose-bed", std::nullopt,
             std::nullopt},
        Case{"EmptyTitleIsError", raising<EConvertError>("x"), true, PromptAnswer::OK, "",
             "TApplication.HandleException x", "x.", "Error", std::nullopt, std::nullopt},
        Case{"AnsiMessageIsConvertedForTheDialogOnly",
             raising<EConvertError>("\xE1"
                                    "b"),
             true, PromptAnswer::OK, "rose-bed",
             "TApplication.HandleException \xE1"
             "b",
             "áb.", "rose-bed", std::nullopt, std::nullopt},
        Case{"ControlCharactersAreEscapedInTheLog", raising<EConvertError>("a\nb"), true,
             PromptAnswer::OK, "rose-bed", "TApplication.HandleException a\\u000Ab", "a\nb.",
             "rose-bed", std::nullopt, std::nullopt},
        Case{"AbortIsSilent", raising<EAbort>("Operation aborted"), true, PromptAnswer::Cancel,
             "rose-bed", "", std::nullopt, "", std::nullopt, std::nullopt},
        Case{"DerivedAbortIsSilent", raising<EQuietAbort>("quiet"), true, PromptAnswer::Cancel,
             "rose-bed", "", std::nullopt, "", std::nullopt, std::nullopt},
        Case{"StrangeObjectIsLoggedNotShown", [] { throw 42; }, true, PromptAnswer::Cancel,
             "rose-bed", "TApplication.HandleException Strange Exception ", std::nullopt, "",
             std::nullopt, std::nullopt},
        Case{"StandardErrorIsStrangeWithItsText", [] { throw std::runtime_error("std\n"); }, true,
             PromptAnswer::Cancel, "rose-bed",
             "TApplication.HandleException Strange Exception std\\u000A", std::nullopt, "",
             std::nullopt, std::nullopt},
        Case{"NoDialogWhenItCantBeShownOnlyStandardError", raising<EConvertError>("late error"),
             false, PromptAnswer::Cancel, "rose-bed", "TApplication.HandleException late error",
             std::nullopt, "", "late error.", std::nullopt}),
    [](const testing::TestParamInfo<Case> &row) { return std::string(row.param.name); });

// No answers are queued, so both dialogs are answered OK by default. Equal messages and two log
// entries show that the first report left nothing that alters or silences the second.
TEST(ErrorReport, AfterOkTheNextErrorIsReportedTheSameWay) {
    Surroundings around;
    ErrorReport report(around.services());
    EXPECT_EQ(deliver(report, raising<EConvertError>("first")), std::nullopt);
    EXPECT_EQ(deliver(report, raising<EConvertError>("first")), std::nullopt);
    ASSERT_EQ(around.prompts.size(), 2u);
    EXPECT_EQ(around.prompts[1].message, around.prompts[0].message);
    EXPECT_EQ(around.logged.size(), 2u);
}

// The second error arrives from inside the first one's prompt. Its end throws Ended out through
// the open dialog, so the default OK is not reached. That is how 0 is told from the nullopt that
// an OK would give.
TEST(ErrorReport, SecondErrorWhileTheDialogIsOpenEndsWithZeroAndNoSecondDialog) {
    Surroundings around;
    ErrorReport report(around.services());
    // A repaint while the dialog is open fails, and reaches the report through a catch point.
    around.whileOpen = [&] {
        try {
            throw EConvertError("second");
        } catch (...) {
            report.handleCurrentError(nullptr, true, "rose-bed");
        }
    };
    EXPECT_EQ(deliver(report, raising<EConvertError>("first")), 0);
    EXPECT_EQ(around.prompts.size(), 1u);
    // The first entry belongs to the error whose dialog was open, the second to the error raised
    // meanwhile, which has a heading of its own in place of its message.
    ASSERT_EQ(around.logged.size(), 2u);
    EXPECT_EQ(around.logged[1].at(0), "TApplication.HandleException: there was another exception "
                                      "during showing the first exception");
    EXPECT_EQ(around.logged[1].at(1), "  Stack trace:");
    // The process is halting: a start-up error now ends it at once with 0.
    EXPECT_EQ(deliverAtStartup(report, raising<EResNotFound>("late")), 0);
    EXPECT_EQ(around.logged.back().size(), 1u) << "the heading alone";
}

// One Cancel is queued, for the first dialog. A dialog for the second error would get the default
// OK and give nullopt, so the 0 below also speaks against one.
TEST(ErrorReport, AfterCancelAnErrorWhileEndingIsNeitherShownNorReported) {
    Surroundings around;
    around.answers = {PromptAnswer::Cancel};
    ErrorReport report(around.services());
    EXPECT_EQ(deliver(report, raising<EConvertError>("first")), 0);
    // The shutdown that Cancel started fails: no dialog, and the process still ends with 0.
    EXPECT_EQ(deliver(report, raising<EConvertError>("while ending")), 0);
    EXPECT_EQ(around.prompts.size(), 1u);
    // And a report that is off shows nothing even where it is asked to directly.
    report.show(EConvertError("shown?"), true, "rose-bed");
    // Still the one dialog of the first error, after both a delivered error and a direct call to
    // show.
    EXPECT_EQ(around.prompts.size(), 1u);
}

// With OnException set, the handler gets the sender and the error, and no dialog opens. The catch
// point is written out here because deliver passes a null sender, and this test needs a real one
// to compare.
TEST(ErrorReport, ErrorEventTakesTheErrorInsteadOfTheDialog) {
    Surroundings around;
    ErrorReport report(around.services());
    TObject sender;
    // Starts as null, so a handler that is not called fails the comparison with the sender's
    // address.
    TObject *seenSender = nullptr;
    std::string seenMessage;
    report.OnException = [&](TObject *from, const Exception &error) {
        seenSender = from;
        seenMessage = error.message();
    };
    try {
        throw EConvertError("x");
    } catch (...) {
        report.handleCurrentError(&sender, true, "rose-bed");
    }
    EXPECT_TRUE(around.prompts.empty());
    EXPECT_EQ(seenSender, &sender);
    EXPECT_EQ(seenMessage, "x");
    // The handler replaces the dialog but not the log entry.
    EXPECT_EQ(around.logged.size(), 1u);
}

// One row for an error that escapes the start-up steps. The exit code is a plain int, since here
// each outcome ends the process.
struct StartupCase {
    const char *name;
    std::function<void()> raise;
    bool canShow;
    PromptAnswer answer;
    // The lines the first report must begin with. It may go on after them, so a row can list as
    // few as it cares about.
    std::vector<std::string> heading;
    bool dialog;
    int exitCode;
};

class StartupErrorRules : public testing::TestWithParam<StartupCase> {};

// Checks the exit code, the beginning of the first report and whether a dialog was shown; the
// dialog's text is left to the other table.
TEST_P(StartupErrorRules, EndTheProcess) {
    const StartupCase &row = GetParam();
    Surroundings around;
    around.answers.push_back(row.answer);
    ErrorReport report(around.services());
    EXPECT_EQ(deliverAtStartup(report, row.raise, row.canShow), row.exitCode);
    ASSERT_FALSE(around.logged.empty());
    const std::vector<std::string> &first = around.logged[0];
    // Must hold before the next statement, which copies that many lines from the front of the
    // report.
    ASSERT_GE(first.size(), row.heading.size());
    EXPECT_EQ(std::vector<std::string>(first.begin(),
                                       first.begin() + static_cast<long>(row.heading.size())),
              row.heading);
    EXPECT_EQ(around.prompts.size(), row.dialog ? 1u : 0u);
}

// First line of a start-up report; when the process is already ending, it is the whole report.
const std::string kHeading = "Unhandled exception in the start-up code (top-level handler)";

// OK ends with 217 and Cancel with 0. The two rows without a dialog queue Cancel and still expect
// 217, so an answer wrongly asked for would show up as 0. The thrown int has no class to name,
// hence "Sender=nil", although dialogs are allowed in that row.
INSTANTIATE_TEST_SUITE_P(
    Errors, StartupErrorRules,
    testing::Values(StartupCase{"MissingRecordOkEndsWith217",
                                raising<EResNotFound>("Form resource missing"),
                                true,
                                PromptAnswer::OK,
                                {kHeading, "  Sender=EResNotFound",
                                 "  Exception=Form resource missing", "  Stack trace:"},
                                true,
                                217},
                    StartupCase{"MissingRecordCancelEndsWithZero",
                                raising<EResNotFound>("Form resource missing"),
                                true,
                                PromptAnswer::Cancel,
                                {kHeading, "  Sender=EResNotFound"},
                                true,
                                0},
                    StartupCase{"StrangeObjectEndsWith217WithoutADialog",
                                [] { throw 7; },
                                true,
                                PromptAnswer::Cancel,
                                {kHeading, "  Sender=nil"},
                                false,
                                217},
                    StartupCase{"BeforeTheApplicationIsReadyNoDialog",
                                raising<EResNotFound>("early"),
                                false,
                                PromptAnswer::Cancel,
                                {kHeading, "  Sender=EResNotFound", "  Exception=early"},
                                false,
                                217}),
    [](const testing::TestParamInfo<StartupCase> &row) { return std::string(row.param.name); });

// Cancel has put the process into its ending state. The late start-up error then adds one report
// that is the heading alone, without sender, message or trace, and opens no dialog.
TEST(ErrorReport, StartupErrorWhileTheProcessIsEndingEndsWithZeroAtOnce) {
    Surroundings around;
    around.answers = {PromptAnswer::Cancel};
    ErrorReport report(around.services());
    EXPECT_EQ(deliver(report, raising<EConvertError>("first")), 0);
    const std::size_t logged = around.logged.size();
    EXPECT_EQ(deliverAtStartup(report, raising<EResNotFound>("late")), 0);
    ASSERT_EQ(around.logged.size(), logged + 1);
    // Compares the whole report, so an extra line after the heading fails the test.
    EXPECT_EQ(around.logged.back(), std::vector<std::string>{kHeading});
    EXPECT_EQ(around.prompts.size(), 1u);
}

// The inner deliverAtStartup catches its own Ended, so the callback returns and the first dialog
// carries on. It then gets the default OK, which is why the outer call gives 217 while the inner
// one gives 0.
TEST(ErrorReport, StartupErrorDuringTheStartupErrorsReportEndsWithZero) {
    Surroundings around;
    ErrorReport report(around.services());
    // Holds a value that is not an expected code, so the test fails if the callback did not run.
    int innerCode = -1;
    around.whileOpen = [&] {
        innerCode = deliverAtStartup(report, raising<EResNotFound>("again"));
    };
    EXPECT_EQ(deliverAtStartup(report, raising<EResNotFound>("first")), 217);
    EXPECT_EQ(innerCode, 0);
    EXPECT_EQ(around.prompts.size(), 1u);
}

} // namespace
