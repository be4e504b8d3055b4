/*
 * Finds the form that is Qt's active window, or null when the active window is not in forms().
 */
#include "toolkit/tscreen.h"

#include "toolkit/qt/tform.h"

#include <QApplication>

#include <algorithm>

namespace rose {

TForm *TScreen::activeForm() const {
    QWidget *active = QApplication::activeWindow();
    const auto found = std::ranges::find(forms(), active);
    return found == forms().end() ? nullptr : *found;
}

} // namespace rose
