/*
 * Keeps form pointers in the order they were added, without owning the forms.
 */
#include "toolkit/tscreen.h"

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

} // namespace rose
