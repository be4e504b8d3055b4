// Opening the display when the binding to the window system is made. The
// toolkit ends the process with abort() (exit 134, a core dump) when it can't;
// here that becomes exit code 1 and, on standard error, one line that says why:
// the display when nobody answers there, else the toolkit's own words (or,
// when it gives none, what the system says).
//
// Short of resources the toolkit may not fail but wait for ever instead: with
// too few file descriptors it waits for the X server's answer to a request it
// could not send, and a thread it could not start (too little address space)
// leaves it waiting for that thread. So the descriptors are counted before it
// starts, and a thread it can't start ends the start-up the same way.
#pragma once

#include <QtMessageHandler>

namespace rose {

inline constexpr int kNoDisplayExitCode = 1;

// File descriptors that must be free when the toolkit starts: its X
// connection, its wake-up descriptors, the shared-memory images it sends to
// the X server, fonts and plugins being read, the log and the error dialog.
// A few fewer are enough to show the window; these leave room for the rest.
inline constexpr long kDescriptorsNeeded = 16;

// Address space that must be free under its limit when the toolkit starts:
// the threads' stacks, and the rest (libraries, heap, the images shared with
// the X server). Measured with 8 MB stacks under Xvfb: a working window, its
// error dialog and a result needed 31 MB, three threads (the X event reader,
// D-Bus, the signal watcher) and 7 MB besides; these leave room for a log
// thread, one more of the toolkit's, and larger screens.
inline constexpr unsigned long kAddressSpaceWithoutStacks = 16UL << 20;
inline constexpr unsigned long kThreadsAtMost = 5;

// Held while the binding is made: the toolkit's messages are kept back, and a
// fatal one ends the process with the reason. When the binding stands, the
// messages kept back go out as usual, and until the loop first runs (the main
// window built and shown) a thread that the toolkit cannot start ends the
// process with the reason too.
class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening &) = delete;
    DisplayOpening &operator=(const DisplayOpening &) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace rose
