// The box about a log file that failed: on the screen whole, with a long path
// shortened in its middle so the file's name still shows, every line of its
// text inside the box; centred, and left to right in a right-to-left
// application (its words and the path read in their own order).
#include "tests/support/modal_dialog.h"
#include "toolkit/error_prompt.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <string>

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void fitsTheScreenWithTheFileName_data() {
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("whole");
        QString deep = QStringLiteral("/tmp");
        while (deep.size() < 3000)
            deep += QStringLiteral("/folder-") + QString(40, QLatin1Char('d'));
        QTest::newRow("short") << "Cannot open file: "
                               << "/tmp/rose.log" << true;
        QTest::newRow("3000 characters")
            << "Cannot open file: " << deep + QStringLiteral("/rose.log") << false;
        QTest::newRow("one long name")
            << "Cannot write to file: "
            << "/tmp/" + QString(3000, QLatin1Char('n')) + ".log" << false;
    }
    void fitsTheScreenWithTheFileName() {
        QFETCH(QString, lead);
        QFETCH(QString, path);
        QFETCH(bool, whole);
        QString shown;
        QRect frame;
        QStringList clipped;
        rose::test::DialogWatch watch([&](QMessageBox *box) {
            shown = box->text();
            frame = box->frameGeometry();
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            if (label) {
                const QFontMetrics metrics(label->font());
                for (const QString &line : shown.split(QLatin1Char('\n')))
                    if (metrics.horizontalAdvance(line) > label->contentsRect().width())
                        clipped << line;
            }
            box->grab().save(QStringLiteral("error-box-%1.png")
                                 .arg(QTest::currentDataTag())
                                 .replace(QLatin1Char(' '), QLatin1Char('-')));
            box->accept();
        });
        rose::errorBox(lead.toStdString(), path.toStdString());
        QVERIFY2(!shown.isEmpty(), "no box");
        QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(frame),
                 qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("clipped: ") + clipped.join('|')));
        QVERIFY(shown.startsWith(lead));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2((frame.center() - screen.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box centred at %1,%2")
                                .arg(frame.center().x())
                                .arg(frame.center().y())));
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')));
        if (whole) {
            QCOMPARE(shown, lead + path);
        } else {
            QVERIFY(shown.contains(QChar(0x2026)));
            // The file's name whole, or as much of its end as fits.
            QVERIFY2(shown.endsWith(name) || name.endsWith(shown.section(QChar(0x2026), -1)),
                     qPrintable(shown));
            QVERIFY(shown.endsWith(QStringLiteral(".log")));
        }
    }

    // A path's controls are named by their escapes, the bidirectional ones
    // too, so the box names the real file; a path too long is cut between
    // its characters, never inside an escape.
    void namesEveryCharacterAndCutsNoEscape_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown"); // the whole path as the box shows it
        QTest::newRow("override") << QStringLiteral("/tmp/report\u202Egol.exe")
                                  << QStringLiteral("/tmp/report\\u202Egol.exe");
        QTest::newRow("escapes in a long name")
            << QStringLiteral("/tmp/") + QStringLiteral("\x1B[31mRED").repeated(300) +
                   QStringLiteral(".log")
            << QStringLiteral("/tmp/") + QStringLiteral("\\u001B[31mRED").repeated(300) +
                   QStringLiteral(".log");
        QTest::newRow("escapes in a long folder")
            << QStringLiteral("/tmp/") + QStringLiteral("\x1B\u202E").repeated(300) +
                   QStringLiteral("/rose.log")
            << QStringLiteral("/tmp/") + QStringLiteral("\\u001B\\u202E").repeated(300) +
                   QStringLiteral("/rose.log");
    }
    void namesEveryCharacterAndCutsNoEscape() {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        const QString lead = QStringLiteral("Cannot write to file: ");
        QString text;
        rose::test::DialogWatch watch([&](QMessageBox *box) {
            text = box->text();
            box->accept();
        });
        rose::errorBox(lead.toStdString(), path.toStdString());
        QVERIFY2(text.startsWith(lead), qPrintable(text));
        text.remove(0, lead.size());
        // Where a character of the path starts in what the box shows of it.
        QList<qsizetype> starts;
        static const QRegularExpression character(QStringLiteral("\\\\u[0-9A-F]{4}|."));
        for (const QRegularExpressionMatch &match : character.globalMatch(shown))
            starts << match.capturedStart();
        starts << shown.size();
        const qsizetype ellipsis = text.indexOf(QChar(0x2026));
        if (ellipsis < 0) {
            QCOMPARE(text, shown);
            return;
        }
        // The start of the path and its end, each cut where a character starts.
        const QString head = text.left(ellipsis);
        const QString tail = text.mid(ellipsis + 1);
        QVERIFY2(shown.startsWith(head) && starts.contains(head.size()), qPrintable(text));
        QVERIFY2(shown.endsWith(tail) && starts.contains(shown.size() - tail.size()),
                 qPrintable(text));
        QVERIFY(tail.endsWith(QStringLiteral(".log")));
    }

    void readsLeftToRightInARightToLeftApplication() {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        Qt::LayoutDirection direction = Qt::RightToLeft;
        rose::test::DialogWatch watch([&](QMessageBox *box) {
            direction = box->layoutDirection();
            box->accept();
        });
        rose::errorBox("Cannot open file: ", "/tmp/rose.log");
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(direction, Qt::LeftToRight);
    }
};

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
