#include "core/platform/platform.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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

// How many bytes a pipe holds that its reader has not taken yet; nullopt for
// anything else. A pipe frees room only a whole page at a time, so a reader
// taking a few hundred bytes at a time frees none for seconds while the count
// goes down all along.
std::optional<int> unreadInPipe(int fd) {
    struct stat status {};
    int unread = 0;
    if (::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode) ||
        ::ioctl(fd, FIONREAD, &unread) != 0)
        return std::nullopt;
    return unread;
}

// While waiting for room, how often a pipe's unread count is looked at.
constexpr int kUnreadLookMilliseconds = 100;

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

std::size_t appendToFile(FileHandle file, std::string_view bytes, int quietMilliseconds) {
    const int fd = static_cast<int>(file);
    const WriteSignalsHeld held;
    using Clock = std::chrono::steady_clock;
    const auto bound = std::chrono::milliseconds(kStalledPipeMilliseconds);
    auto lastProgress = Clock::now() - std::chrono::milliseconds(quietMilliseconds);
    std::size_t done = 0;
    // The pipe's unread count when last looked at, while waiting for room.
    std::optional<int> unread;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            lastProgress = Clock::now();
            unread.reset();
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            break;
        // A full pipe: wait for its reader to take some, but not for ever.
        if (!unread)
            unread = unreadInPipe(fd);
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(lastProgress + bound - Clock::now());
        if (left.count() <= 0)
            break;
        const int wait = unread ? std::min(static_cast<int>(left.count()), kUnreadLookMilliseconds)
                                : static_cast<int>(left.count());
        pollfd room{fd, POLLOUT, 0};
        if (::poll(&room, 1, wait) < 0 && errno != EINTR)
            break;
        // The reader taking bytes is progress, though it may free no room yet.
        if (const std::optional<int> now = unread ? unreadInPipe(fd) : std::nullopt) {
            if (*now < *unread)
                lastProgress = Clock::now();
            unread = now;
        }
    }
    return done;
}

bool waitUntilTaken(FileHandle file, int quietMilliseconds) {
    const int fd = static_cast<int>(file);
    using Clock = std::chrono::steady_clock;
    const auto bound = std::chrono::milliseconds(kStalledPipeMilliseconds);
    auto lastProgress = Clock::now() - std::chrono::milliseconds(quietMilliseconds);
    std::optional<int> unread = unreadInPipe(fd);
    // The system tells of room in a pipe, not of its being empty: the count is looked at.
    while (unread && *unread > 0) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(lastProgress + bound - Clock::now());
        if (left.count() <= 0)
            return false;
        ::poll(nullptr, 0, std::min(static_cast<int>(left.count()), kUnreadLookMilliseconds));
        const std::optional<int> now = unreadInPipe(fd);
        if (now && *now < *unread)
            lastProgress = Clock::now();
        unread = now;
    }
    return true;
}

bool appendMayWait(FileHandle file) {
    struct stat status {};
    return ::fstat(static_cast<int>(file), &status) != 0 || !S_ISREG(status.st_mode);
}

void closeFile(FileHandle file) {
    ::close(static_cast<int>(file));
}

std::string_view lineEnding() {
    return "\n";
}

} // namespace rose::platform
