#include "app/qt/display_opening.h"

#include "core/app_title.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace rose {
namespace {

struct KeptMessage {
    QtMsgType type;
    int line;
    QString text;
    // Absent parts stay absent when replayed (null, not empty): an empty
    // category would be printed as a prefix of its own.
    std::optional<std::string> file, function, category;
};

std::vector<KeptMessage> &keptMessages() {
    static std::vector<KeptMessage> kept;
    return kept;
}

std::optional<std::string> part(const char *text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

const char *part(const std::optional<std::string> &text) {
    return text ? text->c_str() : nullptr;
}

// The toolkit tried an X display and nobody answered there.
bool displayRefused() {
    for (const KeptMessage &kept : keptMessages()) {
        if (kept.category == "qt.qpa.xcb" &&
            kept.text.contains(QStringLiteral("connect to display")))
            return true;
    }
    return false;
}

[[noreturn]] void endWithTheReason(const QString &fatal) {
    std::string line = titleFromExecutablePath(executablePath()) + ": ";
    if (displayRefused()) {
        line += "cannot open the display";
        if (const char *display = std::getenv("DISPLAY"); display != nullptr && *display != '\0')
            line += std::string(" ") + display;
        line += '\n';
    } else {
        // Something else than the display: the toolkit's own words say what,
        // the warnings that led to the failure first, then its last word.
        line += "cannot start the window system:";
        for (const KeptMessage &kept : keptMessages()) {
            if (kept.type != QtDebugMsg && kept.type != QtInfoMsg)
                line += ' ' + kept.text.toStdString();
        }
        line += '\n' + fatal.toStdString() + '\n';
    }
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // The toolkit is half made: nothing of it can be shut down in order.
    std::_Exit(kNoDisplayExitCode);
}

void keepBack(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg)
        endWithTheReason(text);
    keptMessages().push_back(KeptMessage{type, context.line, text, part(context.file),
                                         part(context.function), part(context.category)});
}

} // namespace

DisplayOpening::DisplayOpening() : previous_(qInstallMessageHandler(keepBack)) {}

DisplayOpening::~DisplayOpening() {
    // A platform that starts without a screen can show no window: the
    // toolkit would abort at the first one.
    if (QGuiApplication::instance() && !QGuiApplication::primaryScreen())
        endWithTheReason(QStringLiteral("The window system has no screen."));
    qInstallMessageHandler(previous_);
    for (const KeptMessage &kept : keptMessages()) {
        const QMessageLogContext context(part(kept.file), kept.line, part(kept.function),
                                         part(kept.category));
        qt_message_output(kept.type, context, kept.text);
    }
    keptMessages().clear();
}

} // namespace rose
