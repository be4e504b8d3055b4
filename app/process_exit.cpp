#include "app/process_exit.h"

#include <cstdlib>
#include <vector>

namespace rose {

namespace {
std::vector<std::function<void()>> &steps() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void addShutdownStep(std::function<void()> step) {
    steps().push_back(std::move(step));
}

void runShutdown() noexcept {
    auto &list = steps();
    while (!list.empty()) {
        auto step = std::move(list.back());
        list.pop_back();
        // An error while shutting down is not shown: the process is ending anyway.
        try {
            step();
        } catch (...) {
        }
    }
}

void halt(int code) noexcept {
    runShutdown();
    std::exit(code);
}

} // namespace rose
