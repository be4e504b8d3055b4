#include "core/debug_log.h"

#include "core/platform/platform.h"

#include <algorithm>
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
    const std::lock_guard use(useMutex_);
    closeFile();
    fileName_ = std::move(fileName);
    path_.clear();
    openFailure_.clear();
    linesLost_ = false;
    gaveUp_ = false;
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
    if (platform::appendMayWait(file_)) {
        try {
            writer_ = std::thread([this] { writeQueued(); });
        } catch (const std::system_error &) {
            // No thread to be had: the reports are written where they are made.
        }
    }
}

bool DebugLog::deliver(const std::string &text, int quietMilliseconds) {
    // The whole report, its line endings included, in the one append.
    const std::string whole = owed_ + text;
    const std::size_t written = platform::appendToFile(file_, whole, quietMilliseconds);
    if (written < whole.size())
        linesLost_ = true;
    if (written > 0)
        owed_ = logEndingOwed(std::string_view(whole).substr(0, written), platform::lineEnding());
    // Written whole: the pipe moved just now. Else it stalled (or failed) by now.
    const auto bound = std::chrono::milliseconds(platform::kStalledPipeMilliseconds);
    gaveUp_ = written < whole.size();
    lastMoved_ = gaveUp_ ? Clock::now() - bound : Clock::now();
    return !gaveUp_;
}

int DebugLog::quietMilliseconds(Clock::time_point since) const {
    const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(
        Clock::now() - std::max(lastMoved_, since));
    return static_cast<int>(
        std::min(quiet, std::chrono::milliseconds(platform::kStalledPipeMilliseconds)).count());
}

void DebugLog::writeQueued() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping ends the thread only once every report handed over is out.
        if (queue_.empty())
            return;
        const Report report = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        lock.unlock();
        deliver(report.text, quietMilliseconds(report.handedOver));
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

void DebugLog::writeReport(std::span<const std::string> lines) {
    const std::lock_guard use(useMutex_);
    if (state_ == State::Unresolved)
        open();
    if (state_ != State::Open)
        return;
    std::string text = logReportText(lines, platform::lineEnding(), {});
    if (!writer_.joinable()) {
        deliver(text);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(Report{std::move(text), Clock::now()});
    }
    changed_.notify_all();
}

void DebugLog::finishWrites() {
    const std::lock_guard use(useMutex_);
    finishQueue();
}

void DebugLog::finishQueue() {
    if (state_ != State::Open)
        return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
    // Bytes a pipe took may still wait there for its reader: they have
    // reached nobody yet, and are lost if the reader stops now. The reader
    // may have taken bytes since the last write, unseen: only a pipe given up
    // gets no fresh wait.
    const int bound = platform::kStalledPipeMilliseconds;
    if (!platform::waitUntilTaken(file_, gaveUp_ ? bound : 0)) {
        linesLost_ = true;
        gaveUp_ = true;
        lastMoved_ = Clock::now() - std::chrono::milliseconds(bound);
    }
}

std::string DebugLog::openFailure() const {
    const std::lock_guard use(useMutex_);
    return openFailure_;
}

std::string DebugLog::writeFailure() {
    const std::lock_guard use(useMutex_);
    finishQueue();
    return linesLost_ ? path_ : std::string();
}

void DebugLog::stopWriter() {
    if (!writer_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    writer_.join();
    stopping_ = false;
}

void DebugLog::close() {
    const std::lock_guard use(useMutex_);
    closeFile();
}

void DebugLog::closeFile() {
    stopWriter();
    if (file_ != platform::kNoFile) {
        platform::closeFile(file_);
        file_ = platform::kNoFile;
    }
    if (state_ == State::Open)
        state_ = State::Unresolved;
}

DebugLog &debugLog() {
    // Never destroyed: a request to end the process may come while the
    // process ends anyway, and its thread finishes the log then.
    static DebugLog *const log = new DebugLog;
    return *log;
}

} // namespace rose
