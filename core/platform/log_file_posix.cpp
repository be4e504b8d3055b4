#include "core/platform/platform.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace rose::platform {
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

} // namespace

FileHandle openForAppend(const std::string &path, OpenError &error) {
    // Non-blocking: a FIFO without a reader fails at once instead of waiting
    // for one, and a full pipe is waited for by appendToFile, within its bound.
    const int fd = ::open(path.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        error = errno == ENOENT || errno == ENOTDIR ? OpenError::MissingFolder : OpenError::Other;
        return kNoFile;
    }
    error = OpenError::None;
    return fd;
}

std::size_t appendToFile(FileHandle file, std::string_view bytes) {
    const int fd = static_cast<int>(file);
    const WriteSignalsHeld held;
    using Clock = std::chrono::steady_clock;
    const auto bound = std::chrono::milliseconds(kStalledPipeMilliseconds);
    auto lastProgress = Clock::now();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            lastProgress = Clock::now();
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            break;
        // A full pipe: wait for its reader to take some, but not for ever.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(lastProgress + bound - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd room{fd, POLLOUT, 0};
        if (::poll(&room, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
    }
    return done;
}

void closeFile(FileHandle file) {
    ::close(static_cast<int>(file));
}

std::string_view lineEnding() {
    return "\n";
}

} // namespace rose::platform
