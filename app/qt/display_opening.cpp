#include "app/qt/display_opening.h"

#include "core/app_title.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QScreen>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <pthread.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>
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

[[noreturn]] void endWithLine(const std::string &line) {
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // The toolkit is half made: nothing of it can be shut down in order.
    std::_Exit(kNoDisplayExitCode);
}

std::string cannotStart() {
    return titleFromExecutablePath(executablePath()) + ": cannot start the window system:";
}

// The toolkit's plugin loader says why a plugin did not load only in its
// debugging messages: while the display is opened they are kept (not shown
// unless the user asked for them), to give the reason where nothing else does.
constexpr std::string_view kLoaderCategories[] = {"qt.core.plugin.loader", "qt.core.library"};
QLoggingCategory::CategoryFilter previousFilter = nullptr;
std::vector<const QLoggingCategory *> &enabledByUs() {
    static std::vector<const QLoggingCategory *> categories;
    return categories;
}

void keepLoaderMessages(QLoggingCategory *category) {
    if (previousFilter)
        previousFilter(category);
    for (const std::string_view name : kLoaderCategories) {
        if (name == category->categoryName() && !category->isDebugEnabled()) {
            category->setEnabled(QtDebugMsg, true);
            enabledByUs().push_back(category);
        }
    }
}

bool enabledByUs(const char *category) {
    for (const QLoggingCategory *ours : enabledByUs()) {
        if (category && std::strcmp(ours->categoryName(), category) == 0)
            return true;
    }
    return false;
}

// Why the loader could not load a plugin, in its words; empty when it did not say.
std::string loaderReason() {
    const QString lead = QStringLiteral("Cannot load library");
    for (auto kept = keptMessages().rbegin(); kept != keptMessages().rend(); ++kept) {
        if (const qsizetype at = kept->text.indexOf(lead); at >= 0)
            return kept->text.mid(at).remove(QLatin1Char('"')).toStdString();
    }
    return {};
}

// The last word when nobody else says why: the toolkit fails without a word
// only where the address space ran out while it loaded its plugin.
std::string fallbackReason() {
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY)
        return "out of memory (the address space is limited to " +
               std::to_string(space.rlim_cur / 1024) + " KB)";
    return "out of memory";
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
        line = cannotStart();
        std::string said;
        for (const KeptMessage &kept : keptMessages()) {
            if (kept.type != QtDebugMsg && kept.type != QtInfoMsg)
                said += ' ' + kept.text.toStdString();
        }
        if (said.find_first_not_of(" \n") == std::string::npos) {
            const std::string loader = loaderReason();
            said = ' ' + (loader.empty() ? fallbackReason() : loader);
        }
        line += said + '\n' + fatal.toStdString() + '\n';
    }
    endWithLine(line);
}

void keepBack(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg)
        endWithTheReason(text);
    keptMessages().push_back(KeptMessage{type, context.line, text, part(context.file),
                                         part(context.function), part(context.category)});
}

// Until the loop first runs: the handler that was there before the binding,
// and whether a thread the toolkit can't start ends the process.
QtMessageHandler watchedHandler = nullptr;
bool watching = false;

void watchThreads(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (watching && text.startsWith(QStringLiteral("QThread::start: Thread creation error")))
        endWithLine(cannotStart() + ' ' + text.toStdString() + '\n');
    if (watchedHandler)
        watchedHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// Ends the start-up with the reason unless at least kDescriptorsNeeded file
// descriptors are free, after raising the soft limit as far as the hard one
// allows.
void checkDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return;
    // Counting the open ones costs a call per descriptor: a limit this high
    // leaves room enough anyway.
    constexpr rlim_t kCountedUpTo = 4096;
    if (limit.rlim_cur > kCountedUpTo)
        return;
    long open = 0;
    for (int fd = 0; fd < static_cast<int>(limit.rlim_cur); ++fd) {
        if (fcntl(fd, F_GETFD) != -1)
            ++open;
    }
    const auto wanted = static_cast<rlim_t>(open + kDescriptorsNeeded);
    if (limit.rlim_cur >= wanted)
        return;
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= wanted) {
        rlimit raised = limit;
        raised.rlim_cur = wanted;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            return;
    }
    endWithLine(cannotStart() + " too few file descriptors: " +
                std::to_string(static_cast<long>(limit.rlim_cur) - open) +
                " free under the limit of " + std::to_string(limit.rlim_cur) + ", " +
                std::to_string(kDescriptorsNeeded) + " needed\n");
}

// Address space the process holds now, in bytes: what a limit on it counts.
std::optional<rlim_t> addressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    if (!(statm >> pages))
        return std::nullopt;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Ends the start-up with the reason unless the address space left under its
// limit holds all that the toolkit takes on its way to a working window.
// Short of it the toolkit fails in ways that give no reason or never end: a
// crash, an abort, a window it cannot paint, or a wait for ever in its own
// clean-up of a connection it could not finish.
void checkAddressSpace() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return;
    const std::optional<rlim_t> used = addressSpaceInUse();
    if (!used)
        return;
    const rlim_t free = limit.rlim_cur > *used ? limit.rlim_cur - *used : 0;
    // Each thread takes the default stack size of address space at once.
    pthread_attr_t defaults{};
    std::size_t stack = 0;
    if (pthread_getattr_default_np(&defaults) == 0) {
        pthread_attr_getstacksize(&defaults, &stack);
        pthread_attr_destroy(&defaults);
    }
    const rlim_t needed = kAddressSpaceWithoutStacks + kThreadsAtMost * static_cast<rlim_t>(stack);
    if (free >= needed)
        return;
    endWithLine(cannotStart() + " too little address space: " + std::to_string(free / 1024) +
                " KB free under the limit of " + std::to_string(limit.rlim_cur / 1024) + " KB, " +
                std::to_string(needed / 1024) + " KB needed\n");
}

} // namespace

DisplayOpening::DisplayOpening() : previous_(qInstallMessageHandler(keepBack)) {
    checkDescriptors();
    checkAddressSpace();
    previousFilter = QLoggingCategory::installFilter(keepLoaderMessages);
}

DisplayOpening::~DisplayOpening() {
    // A platform that starts without a screen can show no window: the
    // toolkit would abort at the first one.
    if (QGuiApplication::instance() && !QGuiApplication::primaryScreen())
        endWithTheReason(QStringLiteral("The window system has no screen."));
    QLoggingCategory::installFilter(previousFilter);
    watchedHandler = previous_;
    watching = true;
    qInstallMessageHandler(watchThreads);
    for (const KeptMessage &kept : keptMessages()) {
        if (enabledByUs(part(kept.category)))
            continue;
        const QMessageLogContext context(part(kept.file), kept.line, part(kept.function),
                                         part(kept.category));
        qt_message_output(kept.type, context, kept.text);
    }
    keptMessages().clear();
    // The loop's first round comes once the main window is built and shown.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            application,
            [] {
                watching = false;
                qInstallMessageHandler(watchedHandler);
            },
            Qt::QueuedConnection);
    }
}

} // namespace rose
