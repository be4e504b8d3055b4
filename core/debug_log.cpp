#include "core/debug_log.h"

#include "core/platform/platform.h"

#include <utility>

namespace rose {

std::string debugLogFileName(std::span<const std::string> arguments, const char *environmentValue) {
    for (const auto &argument : arguments) {
        if (argument.starts_with(kDebugLogArgument))
            return argument.substr(kDebugLogArgument.size());
    }
    return environmentValue ? std::string(environmentValue) : std::string();
}

std::string debugLogVariable(std::string_view applicationTitle) {
    return std::string(applicationTitle) + "*_debuglog";
}

std::string logReportText(std::span<const std::string> lines, std::string_view lineEnding,
                          std::string_view owed) {
    std::string text(owed);
    for (const auto &line : lines) {
        text += line;
        text += lineEnding;
    }
    return text;
}

std::string logEndingOwed(std::string_view written, std::string_view lineEnding) {
    if (written.ends_with(lineEnding))
        return {};
    // Cut inside the line ending itself ("\r" of "\r\n"): only its rest is owed.
    for (std::size_t k = lineEnding.size() - 1; k > 0; --k) {
        if (written.ends_with(lineEnding.substr(0, k)))
            return std::string(lineEnding.substr(k));
    }
    return std::string(lineEnding);
}

DebugLog::~DebugLog() {
    close();
}

void DebugLog::setFileName(std::string fileName) {
    close();
    fileName_ = std::move(fileName);
    path_.clear();
    openFailure_.clear();
    writeFailure_.clear();
    owed_.clear();
    state_ = State::Unresolved;
}

void DebugLog::open() {
    state_ = State::Dropping;
    if (fileName_.empty())
        return;
    const std::optional<std::string> path = platform::absolutePath(fileName_);
    if (!path)
        return;
    path_ = *path;
    platform::OpenError why = platform::OpenError::None;
    file_ = platform::openForAppend(path_, why);
    if (file_ == platform::kNoFile) {
        // Only a missing folder is the silent case.
        if (why != platform::OpenError::MissingFolder)
            openFailure_ = path_;
        return;
    }
    state_ = State::Open;
}

void DebugLog::writeReport(std::span<const std::string> lines) {
    if (state_ == State::Unresolved)
        open();
    if (state_ != State::Open)
        return;
    // The whole report, its line endings included, in the one append.
    const std::string text = logReportText(lines, platform::lineEnding(), owed_);
    const std::size_t written = platform::appendToFile(file_, text);
    if (written < text.size())
        writeFailure_ = path_;
    if (written > 0)
        owed_ = logEndingOwed(std::string_view(text).substr(0, written), platform::lineEnding());
}

void DebugLog::writeLine(std::string_view line) {
    const std::string one(line);
    writeReport(std::span(&one, 1));
}

void DebugLog::close() {
    if (file_ != platform::kNoFile) {
        platform::closeFile(file_);
        file_ = platform::kNoFile;
    }
    if (state_ == State::Open)
        state_ = State::Unresolved;
}

DebugLog &debugLog() {
    static DebugLog log;
    return log;
}

} // namespace rose
