// What the tests read and set of the application object beyond its public
// face: its error report (to stand in for the dialog through the error
// event) and the reading direction it took from the locale.
#pragma once

#include "app/tapplication.h"

namespace rose {

struct TApplicationTestAccess {
    static ErrorReport &errorReport(TApplication &application) { return application.errorReport_; }
    static TextDirection direction(const TApplication &application) { return application.BiDiMode; }
};

} // namespace rose
