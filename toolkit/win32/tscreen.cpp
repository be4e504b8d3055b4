#include "toolkit/tscreen.h"

#include "toolkit/win32/tform.h"

#include <algorithm>

namespace rose {

TForm *TScreen::activeForm() const {
    return formOfWindow(GetActiveWindow());
}

TForm *formOfWindow(HWND window) {
    if (!window)
        return nullptr;
    const HWND root = GetAncestor(window, GA_ROOT);
    const auto &forms = TScreen::instance().forms();
    const auto found =
        std::ranges::find_if(forms, [&](TForm *form) { return form->Handle() == root; });
    return found == forms.end() ? nullptr : *found;
}

} // namespace rose
