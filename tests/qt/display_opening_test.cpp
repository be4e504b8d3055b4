// Messages held back while the display is opened go out afterwards as the
// toolkit wrote them: a message without a category gains no prefix.
#include "app/qt/display_opening.h"

#include <QTest>

#include <optional>

namespace {

QStringList &replayed() {
    static QStringList lines;
    return lines;
}

void record(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    replayed() << qFormatLogMessage(type, context, text);
}

} // namespace

class DisplayOpeningTest : public QObject {
    Q_OBJECT

private slots:
    void heldBackMessagesGoOutUnchanged() {
        qSetMessagePattern(QStringLiteral("%{if-category}%{category}: %{endif}%{message}"));
        const QtMessageHandler before = qInstallMessageHandler(record);
        {
            std::optional<rose::DisplayOpening> opening(std::in_place);
            // As the toolkit sends some: no category, file or function.
            qt_message_output(QtWarningMsg, QMessageLogContext(), QStringLiteral("plain"));
            QMessageLogger(nullptr, 0, nullptr, "qt.qpa.test").warning("categorised");
            QVERIFY(replayed().isEmpty());
        }
        qInstallMessageHandler(before);
        QCOMPARE(replayed(), QStringList({QStringLiteral("plain"),
                                          QStringLiteral("qt.qpa.test: categorised")}));
    }
};

QTEST_APPLESS_MAIN(DisplayOpeningTest)
#include "display_opening_test.moc"
