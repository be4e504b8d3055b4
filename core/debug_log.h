// The diagnostic log: an optional text file that error reports are appended to.
// The windowed program has no standard output, so without a file the lines are dropped.
// The log never blocks the program and never ends it: a file that can't be
// opened or written is remembered, so that the user can be told at the end.
#pragma once

#include "core/platform/platform.h"

#include <span>
#include <string>
#include <string_view>

namespace rose {

inline constexpr std::string_view kDebugLogArgument = "--debug-log=";

// The log file named by the first "--debug-log=" argument (case-sensitive
// prefix; later ones are ignored), else by `environmentValue` when it is set;
// empty when neither names one.
std::string debugLogFileName(std::span<const std::string> arguments, const char *environmentValue);

// The environment variable that may name the log file: the application title
// followed by "*_debuglog", asterisk included.
std::string debugLogVariable(std::string_view applicationTitle);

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
    void writeReport(std::span<const std::string> lines);
    void writeLine(std::string_view line);
    void close();

    // The full name of a file whose folder exists but that could not be
    // opened; empty when there was no such failure.
    const std::string &openFailure() const { return openFailure_; }
    // The full name of the open file when some lines could not be written to
    // it, whole or in part; empty when every line got there.
    const std::string &writeFailure() const { return writeFailure_; }

private:
    enum class State { Unresolved, Open, Dropping };
    void open();

    std::string fileName_;
    std::string path_;
    std::string openFailure_;
    std::string writeFailure_;
    State state_ = State::Unresolved;
    platform::FileHandle file_ = platform::kNoFile;
    // The last append stopped inside a line: the next one starts a new line.
    bool lineCut_ = false;
};

// The process-wide log.
DebugLog &debugLog();

} // namespace rose
