#include "toolkit/win32/tscreen.h"

#include "toolkit/win32/tform.h"

#include <algorithm>

namespace rose {

TScreen &TScreen::instance() {
    static TScreen screen;
    return screen;
}

void TScreen::addForm(TForm *form) {
    forms_.push_back(form);
}

void TScreen::removeForm(TForm *form) {
    std::erase(forms_, form);
}

TForm *TScreen::activeForm() const {
    return formOf(GetActiveWindow());
}

TForm *TScreen::formOf(HWND window) const {
    if (!window)
        return nullptr;
    const HWND root = GetAncestor(window, GA_ROOT);
    const auto found =
        std::ranges::find_if(forms_, [&](TForm *form) { return form->Handle() == root; });
    return found == forms_.end() ? nullptr : *found;
}

} // namespace rose
