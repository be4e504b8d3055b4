// The exercise's window made as the program's start-up makes it (Initialize,
// then CreateForm with a layout record required), for the GUI tests and the
// benchmarks that drive it without the program's own start-up and event loop.
#pragma once

#include "app/tapplication.h"
#include "toolkit/tcustom_form.h"
#include "ui/tform1.h"

namespace rose::test {

inline TForm1 *createExerciseForm(TApplication &application) {
    RequireDerivedFormResource = true;
    application.Initialize();
    TForm1 *form = nullptr;
    application.CreateForm(form);
    return form;
}

} // namespace rose::test
