/*
 * Two flags carry a click's focus over to its release, where the selection is due.
 */
#include "toolkit/rules/entry_selector.h"

#include <utility>

namespace rose {

bool EntrySelector::released() {
    holding_ = false;
    // Reading clears the flag, so one focus selects at most once.
    return std::exchange(selectOnRelease_, false);
}

bool EntrySelector::focusIn(FocusCause cause) {
    switch (entrySelection(holding_ ? FocusCause::Click : cause)) {
    case EntrySelection::All:
        return true;
    case EntrySelection::AllOnRelease:
        selectOnRelease_ = true;
        break;
    case EntrySelection::Keep:
        break;
    }
    return false;
}

} // namespace rose
