#include "app/startup.h"

#include "app/display_opening.h"
#include "app/error_report.h"
#include "app/process_exit.h"
#include "app/tapplication.h"
#include "app/window_system_binding.h"
#include "calc/number_format.h"
#include "core/app_title.h"
#include "core/debug_log.h"
#include "core/fp_mode.h"
#include "core/platform/platform.h"
#include "toolkit/tform.h"
#include "toolkit/tscreen.h"
#include "ui/tform1.h"

#include <QMessageBox>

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

// Lines that did not reach the log are never lost without a word.
void reportLogFailures() {
    if (!QApplication::instance())
        return;
    const auto report = [](const QString &text, const std::string &file) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"),
                              text + QString::fromStdString(file));
    };
    if (!debugLog().openFailure().empty())
        report(QStringLiteral("Cannot open file: "), debugLog().openFailure());
    if (!debugLog().writeFailure().empty())
        report(QStringLiteral("Cannot write to file: "), debugLog().writeFailure());
}

} // namespace

int runProgram(int argc, char **argv) {
    setFloatingPointMode();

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

    // The toolkit sees no arguments of ours: only --debug-log= means anything.
    // Static because Qt keeps a reference to argc and the argv pointer for the
    // whole life of its application object, which a shutdown step destroys: they
    // must stay valid on every path to that step, whatever frame it runs from.
    static int qtArgc = 1;
    static char *qtArgv[] = {argv[0], nullptr};
    std::unique_ptr<WindowSystemBinding> binding;
    {
        const DisplayOpening opening;
        binding = std::make_unique<WindowSystemBinding>(qtArgc, qtArgv);
    }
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
        handleTopLevelException();
    }
    runShutdown();
    return 0;
}

} // namespace rose
