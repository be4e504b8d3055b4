// The diagnostic log: an optional text file that error reports are appended to.
// The windowed program has no standard output, so without a file the lines are dropped.
// The log never blocks the program and never ends it: a file that can't be
// opened or written is remembered, so that the user can be told at the end.
#pragma once

#include "core/platform/platform.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>

namespace rose {

inline constexpr std::string_view kDebugLogArgument = "--debug-log=";

// The log file named by the first "--debug-log=" argument (case-sensitive
// prefix; later ones are ignored), else by `environmentValue` when it is set;
// empty when neither names one.
std::string debugLogFileName(std::span<const std::string> arguments, const char *environmentValue);

// The environment variable that may name the log file: the application title
// followed by "*_debuglog", asterisk included.
std::string debugLogVariable(std::string_view applicationTitle);

// The bytes of one report: `owed` (what completes a line that an earlier
// report left cut short), then each line followed by `lineEnding`.
std::string logReportText(std::span<const std::string> lines, std::string_view lineEnding,
                          std::string_view owed);

// What the next report must start with once only `written` of a report reached
// the log: nothing when it ends a line, the rest of a line ending cut in the
// middle, else a whole line ending. So the next report starts on a new line.
std::string logEndingOwed(std::string_view written, std::string_view lineEnding);

class DebugLog {
public:
    DebugLog() = default;
    DebugLog(const DebugLog &) = delete;
    DebugLog &operator=(const DebugLog &) = delete;
    ~DebugLog();

    // Names the file; it is resolved to a full path and opened at the first line.
    void setFileName(std::string fileName);
    // Appends the lines as one report: a single append of the whole text, so
    // that a program writing to the same file can't come between its lines.
    // To a pipe (anything but a file on a disk) the report is handed to the
    // log's writer thread and this returns at once: a report waiting for a
    // slow reader never holds up the window. Reports keep their order.
    void writeReport(std::span<const std::string> lines);
    // Finishes the writes, then closes the file.
    void close();

    // The full name of a file whose folder exists but that could not be
    // opened; empty when there was no such failure.
    std::string openFailure() const;
    // The full name of the open file when some lines could not be written to
    // it, whole or in part; empty when every line got there. Finishes the
    // writes first.
    std::string writeFailure();

private:
    enum class State { Unresolved, Open, Dropping };
    void open();
    // Waits until every report handed over so far has reached the file (for
    // a pipe: its reader) or been given up (after kStalledPipeMilliseconds
    // without progress).
    void finishWrites();
    using Clock = std::chrono::steady_clock;
    struct Report {
        std::string text;
        Clock::time_point handedOver;
    };
    // One append of `text`, after what an earlier cut report owes; `quiet`:
    // how long nothing has moved already. Whether all of it got there.
    bool deliver(const std::string &text, int quietMilliseconds = 0);
    // How long nothing has moved in the pipe, counted from `since` at the
    // earliest, up to kStalledPipeMilliseconds.
    int quietMilliseconds(Clock::time_point since) const;
    void writeQueued();
    void stopWriter();
    void finishQueue();
    void closeFile();

    // Held by each public call: a thread of the program's other than the one
    // that writes reports (the one that finishes the log when the process is
    // asked to end) finds the log in one piece.
    mutable std::mutex useMutex_;
    std::string fileName_;
    std::string path_;
    std::string openFailure_;
    std::atomic<bool> linesLost_{false};
    State state_ = State::Unresolved;
    platform::FileHandle file_ = platform::kNoFile;
    // The last append stopped inside a line: what the next one starts with,
    // so that it starts a new line.
    std::string owed_;

    // The writer of a pipe's reports, and the reports waiting for it.
    std::thread writer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Report> queue_;
    // When the writer's pipe last took bytes, as far as the writer can tell:
    // a report that waited behind one given up gets no fresh wait of its own,
    // so a pipe nobody reads holds up the program's end at most once.
    Clock::time_point lastMoved_{};
    // The last write was given up.
    bool gaveUp_ = false;
    bool writing_ = false;
    bool stopping_ = false;
};

// The process-wide log.
DebugLog &debugLog();

} // namespace rose
