#include "core/debug_log.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace rose {
namespace {

// Holds back the signals that a failing write raises (SIGPIPE when a pipe's
// reader has gone, SIGXFSZ past the file-size limit) for one scope; the ones
// raised inside it are taken away, so the write just fails.
class WriteSignalsHeld {
public:
    WriteSignalsHeld() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGPIPE);
        sigaddset(&signals_, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &signals_, &oldMask_);
        sigpending(&pendingBefore_);
    }
    ~WriteSignalsHeld() {
        sigset_t pending;
        sigpending(&pending);
        for (const int signal : {SIGPIPE, SIGXFSZ}) {
            if (sigismember(&pending, signal) && !sigismember(&pendingBefore_, signal)) {
                sigset_t one;
                sigemptyset(&one);
                sigaddset(&one, signal);
                const timespec now{};
                while (sigtimedwait(&one, nullptr, &now) < 0 && errno == EINTR) {
                }
            }
        }
        pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
    }
    WriteSignalsHeld(const WriteSignalsHeld &) = delete;
    WriteSignalsHeld &operator=(const WriteSignalsHeld &) = delete;

private:
    sigset_t signals_;
    sigset_t oldMask_;
    sigset_t pendingBefore_;
};

// Writes `bytes` in one write() where the system takes them whole; returns
// how many got written.
std::size_t append(int fd, std::string_view bytes) {
    const WriteSignalsHeld held;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

} // namespace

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
    path_.clear();
    openFailure_.clear();
    writeFailure_.clear();
    lineCut_ = false;
    state_ = State::Unresolved;
}

void DebugLog::open() {
    state_ = State::Dropping;
    if (fileName_.empty())
        return;
    std::error_code error;
    const auto path = std::filesystem::absolute(fileName_, error);
    if (error)
        return;
    path_ = path.string();
    // Non-blocking: a FIFO without a reader fails at once instead of waiting
    // for one, and a full pipe fails the write instead of stopping the program.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                 0666);
    if (fd_ < 0) {
        // Only a missing folder is the silent case.
        if (errno != ENOENT && errno != ENOTDIR)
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
    std::string text;
    if (lineCut_)
        text += '\n';
    for (const auto &line : lines) {
        text += line;
        text += '\n';
    }
    const std::size_t written = append(fd_, text);
    if (written < text.size())
        writeFailure_ = path_;
    if (written > 0)
        lineCut_ = text[written - 1] != '\n';
}

void DebugLog::writeLine(std::string_view line) {
    const std::string one(line);
    writeReport(std::span(&one, 1));
}

void DebugLog::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (state_ == State::Open)
        state_ = State::Unresolved;
}

DebugLog &debugLog() {
    static DebugLog log;
    return log;
}

} // namespace rose
