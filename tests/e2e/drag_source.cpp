// A drag source in a process of its own, as a text editor is: its window
// "drag-source" drags its text offering a copy or a move, asks for a move,
// and deletes its text when the drag ends as a move. Usage: drag_source LENGTH
// (the text is LENGTH times "4"); it runs until it is ended.
//
// It prints, one line each, for the test that drives it:
//   started                                  the drag began
//   status WINDOW accepted 0|1 action NAME   a drop target's answer (XdndStatus)
//   ended ACTION kept LENGTH                 how the drag ended, and what is left
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

void report(const std::string &line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Every answer of a drop target, as it arrives: the drop target's own words,
// whatever the toolkit of this program makes of them.
class StatusWatch : public QAbstractNativeEventFilter {
public:
    explicit StatusWatch(xcb_connection_t *connection)
        : status_(atom(connection, "XdndStatus")), move_(atom(connection, "XdndActionMove")),
          copy_(atom(connection, "XdndActionCopy")) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
        if (client->type != status_)
            return false;
        const std::uint32_t action = client->data.data32[4];
        const char *name = action == move_ ? "move" : action == copy_ ? "copy" : "none";
        report("status " + std::to_string(client->data.data32[0]) + " accepted " +
               std::to_string(client->data.data32[1] & 1) + " action " + name);
        return false;
    }

private:
    xcb_atom_t status_;
    xcb_atom_t move_;
    xcb_atom_t copy_;
};

const char *actionName(Qt::DropAction action) {
    switch (action) {
    case Qt::MoveAction:
    case Qt::TargetMoveAction:
        return "move";
    case Qt::CopyAction:
        return "copy";
    case Qt::LinkAction:
        return "link";
    default:
        return "none";
    }
}

class Source : public QLabel {
public:
    explicit Source(QString text) : text_(std::move(text)) {
        setText(QStringLiteral("drag me"));
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
        setStyleSheet(QStringLiteral("background: #ffd700; color: black"));
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { pressedAt_ = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent *event) override {
        if (dragged_ || !(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - pressedAt_).manhattanLength() <
                QApplication::startDragDistance())
            return;
        dragged_ = true;
        auto *offered = new QMimeData;
        offered->setText(text_);
        auto *drag = new QDrag(this);
        drag->setMimeData(offered);
        report("started");
        const Qt::DropAction ended = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        // A moved text is the drop target's now.
        if (ended == Qt::MoveAction || ended == Qt::TargetMoveAction)
            text_.clear();
        report(std::string("ended ") + actionName(ended) + " kept " + std::to_string(text_.size()));
        // It stays, as an editor does: the drop target asks for the text only
        // after the drag has ended here.
    }

private:
    QString text_;
    QPoint pressedAt_;
    bool dragged_ = false;
};

} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drag_source LENGTH\n");
        return 2;
    }
    auto *x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "drag_source needs an X display\n");
        return 2;
    }
    StatusWatch watch(x11->connection());
    application.installNativeEventFilter(&watch);
    Source source(QString(std::stoi(argv[1]), QLatin1Char('4')));
    source.setWindowTitle(QStringLiteral("drag-source"));
    source.setGeometry(100, 100, 300, 120);
    source.show();
    return application.exec();
}
