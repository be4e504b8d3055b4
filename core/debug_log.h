// The diagnostic log: an optional text file that error reports are appended to.
// The windowed program has no standard output, so without a file the lines are dropped.
#pragma once

#include <cstdio>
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
    void writeLine(std::string_view line);
    void close();

    // The full name of a file whose folder exists but that could not be
    // opened; empty when there was no such failure.
    const std::string &openFailure() const { return openFailure_; }

private:
    enum class State { Unresolved, Open, Dropping };
    std::string fileName_;
    std::string openFailure_;
    State state_ = State::Unresolved;
    std::FILE *file_ = nullptr;
};

// The process-wide log.
DebugLog &debugLog();

} // namespace rose
