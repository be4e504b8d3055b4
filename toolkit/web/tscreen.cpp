#include "toolkit/tscreen.h"

#include "toolkit/web/dom.h"
#include "toolkit/web/tform.h"

#include <algorithm>

namespace rose {

TForm *TScreen::activeForm() const {
    // The page shows one form at a time: the one shown is the active one.
    const auto found = std::ranges::find_if(forms(), [](TForm *form) { return form->shown(); });
    return found == forms().end() ? nullptr : *found;
}

} // namespace rose
