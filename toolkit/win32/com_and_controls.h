// COM for the imaging component (the photograph) and the common controls of
// the manifest (version 6: the themed button and field, the task dialog), as
// the program has them, for as long as the object lives. The program's window
// system, the Windows tests and benchmarks all start them through it.
#pragma once

namespace rose {

class ComAndControls {
public:
    ComAndControls();
    ~ComAndControls();
    ComAndControls(const ComAndControls &) = delete;
    ComAndControls &operator=(const ComAndControls &) = delete;

    // Whether COM started on this thread (else the photograph can't be decoded).
    bool comStarted() const { return comStarted_; }

private:
    bool comStarted_ = false;
};

} // namespace rose
