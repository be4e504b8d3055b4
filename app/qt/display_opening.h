// Opening the display when the binding to the window system is made. The
// toolkit ends the process with abort() (exit 134, a core dump) when it can't;
// here that becomes exit code 1 and, on standard error, one line that says why:
// the display when nobody answers there, else the toolkit's own words.
#pragma once

#include <QtMessageHandler>

namespace rose {

inline constexpr int kNoDisplayExitCode = 1;

// Held while the binding is made: the toolkit's messages are kept back, and a
// fatal one ends the process with the reason. When the binding stands, the
// messages kept back go out as usual.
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
