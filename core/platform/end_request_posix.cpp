#include "core/platform/platform.h"

#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <unistd.h>

namespace rose::platform {
namespace {

struct EndRequest {
    sigset_t signals;
    std::function<void()> beforeEnd;
};

// Small: the thread only waits, and the stack counts against a limit of
// address space as much as any memory the program uses.
constexpr std::size_t kStackBytes = 256 * 1024;

void *waitForEndRequest(void *argument) {
    const EndRequest &request = *static_cast<EndRequest *>(argument);
    int signal = 0;
    while (sigwait(&request.signals, &signal) != 0) {
    }
    // From now on a second request is this thread's at once, with the
    // system's own action: it ends the process.
    pthread_sigmask(SIG_UNBLOCK, &request.signals, nullptr);
    try {
        request.beforeEnd();
    } catch (...) {
        // The process ends as asked, whatever went wrong on the way.
    }
    std::signal(signal, SIG_DFL);
    raise(signal);
    _exit(128 + signal);
}

} // namespace

bool onEndRequest(std::function<void()> beforeEnd) {
    // Deliberately never freed: the thread may need it until the very end.
    auto *request = new EndRequest{{}, std::move(beforeEnd)};
    sigemptyset(&request->signals);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // Ignored from the start (nohup, a background job): it stays so.
        struct sigaction now {};
        if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_IGN)
            sigaddset(&request->signals, signal);
    }
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &request->signals, &before);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackBytes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const int failed = pthread_create(&thread, &attributes, waitForEndRequest, request);
    pthread_attr_destroy(&attributes);
    if (failed != 0) {
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        delete request;
        return false;
    }
    return true;
}

} // namespace rose::platform
