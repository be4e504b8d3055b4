#include "core/debug_log.h"

#include <filesystem>
#include <system_error>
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

DebugLog::~DebugLog() {
    close();
}

void DebugLog::setFileName(std::string fileName) {
    close();
    fileName_ = std::move(fileName);
    openFailure_.clear();
    state_ = State::Unresolved;
}

void DebugLog::writeLine(std::string_view line) {
    if (state_ == State::Unresolved) {
        state_ = State::Dropping;
        if (fileName_.empty())
            return;
        std::error_code error;
        const auto path = std::filesystem::absolute(fileName_, error);
        if (error || !std::filesystem::is_directory(path.parent_path(), error))
            return;
        file_ = std::fopen(path.string().c_str(), "ab");
        if (!file_) {
            openFailure_ = path.string();
            return;
        }
        state_ = State::Open;
    }
    if (state_ != State::Open)
        return;
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    // Flushed at once: the process may be ended from inside an error report.
    std::fflush(file_);
}

void DebugLog::close() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (state_ == State::Open)
        state_ = State::Unresolved;
}

DebugLog &debugLog() {
    static DebugLog log;
    return log;
}

} // namespace rose
