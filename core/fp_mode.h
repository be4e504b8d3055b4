// The process-wide floating-point mode: IEEE double arithmetic rounded to
// nearest, ties to even, with subnormal numbers kept and no hardware traps.
// Overflow is found by explicit tests on results instead, since a trap would
// also fire inside libraries that rely on quiet infinities.
#pragma once

namespace rose {

// Sets the mode; called once at start-up before anything else computes.
void setFloatingPointMode();

// Puts the mode back to its start-up state and clears the sticky exception
// flags, so that arithmetic after a caught overflow behaves as usual.
void resetFloatingPointMode();

} // namespace rose
