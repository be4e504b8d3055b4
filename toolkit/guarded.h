// The guard around every event handler of ours that the toolkit calls.
#pragma once

#include "toolkit/host.h"

namespace rose {

// Runs an event handler of ours so that no error unwinds into the toolkit's
// frames: whatever escapes goes to the host's error report with no sender.
template <typename F> void guarded(F &&handler) noexcept {
    try {
        handler();
    } catch (...) {
        if (TFormHost *host = formHost())
            host->reportCurrentError(nullptr);
    }
}

} // namespace rose
