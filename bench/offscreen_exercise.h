// The exercise's window shown on Qt's offscreen platform (unless another is
// set), for the benchmarks that time what it does.
#pragma once

#include "tests/support/exercise.h"

#include <QTest>
#include <cstdlib>

namespace rose::bench {

// Picks the offscreen platform before the QApplication is made.
inline void preferOffscreen() {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// Shows the exercise at the screen's corner (on the small offscreen screen the
// designed place would be out of sight, and unpainted); nullptr if it never shows.
inline TForm1 *showExercise(TApplication &application) {
    TForm1 *form = test::createExerciseForm(application);
    form->move(0, 0);
    form->show();
    return QTest::qWaitForWindowExposed(form) ? form : nullptr;
}

} // namespace rose::bench
