// A stack trace captured where an error object is made, printed by the error report.
#pragma once

#include <string>
#include <vector>

namespace rose {

class StackTrace {
public:
    // Captures the caller's stack, leaving out the innermost `skip` frames.
    static StackTrace capture(int skip = 0);

    // One line per frame: address, and the symbol where the platform can name it.
    std::vector<std::string> lines() const;

private:
    std::vector<void *> frames_;
};

} // namespace rose
