#include "toolkit/qt/tscreen.h"

#include "toolkit/qt/tform.h"

#include <QApplication>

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
    QWidget *active = QApplication::activeWindow();
    const auto found = std::ranges::find(forms_, active);
    return found == forms_.end() ? nullptr : *found;
}

} // namespace rose
