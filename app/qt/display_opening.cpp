#include "app/qt/display_opening.h"

#include "core/app_title.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace rose {
namespace {

struct KeptMessage {
    QtMsgType type;
    int line;
    QString text;
    std::string file, function, category;
};

std::vector<KeptMessage> &keptMessages() {
    static std::vector<KeptMessage> kept;
    return kept;
}

void keepBack(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg) {
        std::string line = titleFromExecutablePath(executablePath()) + ": cannot open the display";
        if (const char *display = std::getenv("DISPLAY"); display != nullptr && *display != '\0')
            line += std::string(" ") + display;
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        // The toolkit is half made: nothing of it can be shut down in order.
        std::_Exit(kNoDisplayExitCode);
    }
    KeptMessage kept{type,
                     context.line,
                     text,
                     context.file ? context.file : "",
                     context.function ? context.function : "",
                     context.category ? context.category : ""};
    keptMessages().push_back(std::move(kept));
}

} // namespace

DisplayOpening::DisplayOpening() : previous_(qInstallMessageHandler(keepBack)) {}

DisplayOpening::~DisplayOpening() {
    qInstallMessageHandler(previous_);
    for (const KeptMessage &kept : keptMessages()) {
        const QMessageLogContext context(kept.file.c_str(), kept.line, kept.function.c_str(),
                                         kept.category.c_str());
        qt_message_output(kept.type, context, kept.text);
    }
    keptMessages().clear();
}

} // namespace rose
