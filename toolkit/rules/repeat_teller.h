#pragma once

namespace rose {

// Whether a press must be told to a screen reader once more: a caption that
// changed was told by its own change, so only the same caption again needs a
// telling of its own, and no press is told twice.
class RepeatTeller {
public:
    // The caption changed, and the change itself was told.
    void toldByChange() { told_ = true; }

    // Asked once per press: true when the press must be told now.
    bool mustTell() {
        const bool must = !told_;
        told_ = false;
        return must;
    }

private:
    bool told_ = false;
};

} // namespace rose
