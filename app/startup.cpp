#include "app/startup.h"

#include "app/process_exit.h"
#include "app/tapplication.h"
#include "app/window_system.h"
#include "calc/number_format.h"
#include "core/app_title.h"
#include "core/debug_log.h"
#include "core/fp_mode.h"
#include "core/log_escape.h"
#include "core/platform/platform.h"
#include "toolkit/application_platform.h"
#include "toolkit/components.h"
#include "toolkit/error_prompt.h"
#include "ui/tform1.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rose {
namespace {

TForm1 *Form1 = nullptr;

void openDebugLog(int argc, char **argv) {
    const std::vector<std::string> arguments = platform::commandLineArguments(argc, argv);
    const std::string variable = debugLogVariable(titleFromExecutablePath(executablePath()));
    const std::optional<std::string> value = platform::environmentVariable(variable);
    debugLog().setFileName(debugLogFileName(arguments, value ? value->c_str() : nullptr));
}

// Lines that did not reach the log are never lost without a word: a line on
// standard error for each failure, and the box when `withBox`.
void sayLogFailures(bool withBox) {
    // The box may show a long path shortened: standard error gets it whole.
    const auto report = [withBox](const std::string &lead, const std::string &path) {
        const std::string shown = lineForDisplay(path, BidiControls::Escaped);
        std::fprintf(stderr, "%s: %s%s\n", titleFromExecutablePath(executablePath()).c_str(),
                     lead.c_str(), shown.c_str());
        std::fflush(stderr);
        if (withBox)
            errorBox(lead, path);
    };
    if (const std::string path = debugLog().openFailure(); !path.empty())
        report("Cannot open file: ", path);
    if (const std::string path = debugLog().writeFailure(); !path.empty())
        report("Cannot write to file: ", path);
}

void reportLogFailures() {
    if (windowSystemReady())
        sayLogFailures(true);
}

} // namespace

int runProgram(int argc, char **argv) {
    setFloatingPointMode();
    // Asked to end (a signal), the program first finishes its log, within the
    // log's bound, and says what did not reach it: on standard error alone,
    // as whoever asked may leave nobody to answer a box. First of all, so
    // that every thread started later leaves the request to that one.
    platform::onEndRequest([] { sayLogFailures(false); });

    // Process-wide services, in an order that every later one can rely on.
    initNumberFormatSettings();
    openDebugLog(argc, argv);
    addShutdownStep([] { debugLog().close(); });

    // The screen is made here, before the application object, in the fixed
    // start-up order: a function static made now is destroyed only at exit, so
    // it outlives every form, which leaves the screen's list when destroyed.
    TScreen::instance();
    auto application = std::make_unique<TApplication>();
    addShutdownStep([&application] { application.reset(); });

    std::unique_ptr<WindowSystem> binding = openWindowSystem(argv[0]);
    addShutdownStep([&binding] { binding.reset(); });
    addShutdownStep(reportLogFailures);
    addShutdownStep([] {
        if (Application)
            Application->destroyComponents();
    });

    try {
        RequireDerivedFormResource = true;
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (...) {
        Application->handleStartupError();
    }
    runShutdown();
    return 0;
}

} // namespace rose
