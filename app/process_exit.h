// Ending the process: the shutdown order runs in reverse of start-up, then the process exits.
#pragma once

#include <functional>

namespace rose {

// Steps run at shutdown, the most recently added first.
void addShutdownStep(std::function<void()> step);
// Runs the shutdown steps once; later calls do nothing.
void runShutdown() noexcept;
// Runs the shutdown and ends the process with `code`, from wherever it is called.
[[noreturn]] void halt(int code) noexcept;

} // namespace rose
