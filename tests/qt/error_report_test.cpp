// The command and the error report inside the running application object:
// captions, the dialog's content and answers, focus and state after OK, the log.
#include "app/process_exit.h"
#include "app/tapplication.h"
#include "core/debug_log.h"
#include "core/exceptions.h"
#include "tests/support/application_access.h"
#include "tests/support/bidi_rows.h"
#include "tests/support/blank_rows.h"
#include "tests/support/exercise.h"
#include "tests/support/modal_dialog.h"
#include "toolkit/error_prompt.h"
#include "toolkit/guarded.h"
#include "toolkit/rules/prompt_shaper.h"
#include "ui/tform1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace rose;
using rose::test::clickRole;
using rose::test::DialogWatch;

namespace {

// Types texts into one shared form, clicks its compute button and checks the caption, the log and
// the dialog's text, place, buttons and owner. An open dialog holds up the click, so watch() is
// armed first, and answerWith() records the box in a SeenDialog, lets the test inspect it and
// presses a button so that the click returns. Errors that end the process are tested in a second
// one: runChild() starts this program again with ROSE_CHILD set, main() then runs
// ErrorReportChild, which inherits the same setup, and the parent judges its exit code, output and
// log.
struct SeenDialog {
    bool shown = false;
    QString title;
    QString text;
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The default is the failing value for the check that the form is disabled, so that check
    // needs a box that was really seen.
    bool formEnabled = true;
};

// The shown text without the direction marks that start its lines.
QString unmarked(QString text) {
    // Removes U+200E and U+200F wherever they stand, not just at line starts. The parameter is a
    // copy, so the caller's string keeps its marks for the tests that check them.
    return text.remove(QChar(0x200E)).remove(QChar(0x200F));
}

// The message part of a shown text: everything before the blank line.
QString shownMessage(const QString &text) {
    // The marks have to go first: in the raw text one stands between the blank line and "Press
    // OK", and the separator would not match. The separator includes those words because a user's
    // text can hold blank lines too.
    return unmarked(text).section(QStringLiteral("\n\nPress OK"), 0, 0);
}

// The two sentences after the message, however they are broken into lines.
QString shownSentences(const QString &text) {
    // Field -1 is what follows the last blank line, so blank lines inside the message don't
    // matter.
    QString sentences = unmarked(text).section(QStringLiteral("\n\n"), -1);
    // A line that kept its blank before the break would give two blanks once the break is
    // replaced; the second replacement makes them one again.
    return sentences.replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QStringLiteral("  "), QStringLiteral(" "));
}

// An application style that orders dialog buttons as one desktop does.
class DesktopOrder : public QProxyStyle {
public:
    explicit DesktopOrder(int layout) : layout_(layout) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        // Just the button layout is overridden; every other hint still comes from the base style,
        // so the dialog looks as usual.
        if (hint == SH_DialogButtonLayout)
            return layout_;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int layout_;
};

// Written with single blanks and no breaks, the form that shownSentences() brings the dialog's
// sentences into.
const QString kSentences = QStringLiteral(
    "Press OK to ignore and risk data corruption. Press Cancel to kill the program.");

} // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(logDir_.isValid());
        // A child process has a temporary directory of its own that the parent knows nothing
        // about, so the parent hands it the log path through the environment. In a normal run the
        // variable is empty and the log goes to logDir_.
        const QString childLog = qEnvironmentVariable("ROSE_CHILD_LOG");
        debugLog().setFileName(
            (childLog.isEmpty() ? logDir_.filePath(QStringLiteral("rose.log")) : childLog)
                .toStdString());
        application_ = std::make_unique<TApplication>();
        form_ = test::createExerciseForm(*application_);
        form_->show();
        form_->activateWindow();
        // The focus tests need an active window, since Qt reports no focus widget while none of
        // the program's windows is active.
        QVERIFY(QTest::qWaitForWindowActive(form_));
    }
    void cleanup() {
        // Runs after each test and each data row, failed ones included. The watcher's callback
        // refers to locals of the finished test, so it is dropped before the next line runs the
        // event loop.
        watcher_.reset();
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void captions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        // The expected number is a quarter of the text, written without trailing zeros: 20 / 4 is
        // shown as 5, not 5.0.
        QTest::newRow("20") << "20"
                            << "5";
        QTest::newRow("10") << "10"
                            << "2.5";
        QTest::newRow("12.5") << "12.5"
                              << "3.125";
        QTest::newRow("1e-323") << "1e-323"
                                << "0";
    }
    void captions() {
        QFETCH(QString, text);
        QFETCH(QString, number);
        form_->lengthField()->setText(text);
        QTest::mouseClick(form_->computeButton(), Qt::LeftButton);
        QCOMPARE(form_->resultLine()->caption(),
                 QStringLiteral("Strana záhonu ma dĺžku") + number + QStringLiteral("m."));
        // The label must have been resized for its new caption; a size left over from the previous
        // row would differ from the measured one.
        QCOMPARE(form_->resultLine()->size(), form_->resultLine()->measuredSize());
    }

    void badInputShowsTheDialogAndOkKeepsEverything() {
        // Puts a known result on the form first, 0.25 for a length of 1, so that the comparison
        // after the error has something definite to find unchanged.
        form_->lengthField()->setText(QStringLiteral("1"));
        QTest::mouseClick(form_->computeButton(), Qt::LeftButton);
        const QString before = form_->resultLine()->caption();
        form_->lengthField()->setText(QStringLiteral("abc"));
        form_->computeButton()->setFocus();
        const SeenDialog seen = answerWith(QMessageBox::AcceptRole, [&] {
            QTest::keyClick(form_->computeButton(), Qt::Key_Return);
        });
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("error_report_test"));
        // Each line that holds text starts with U+200E, while the blank line between message and
        // sentences has no mark.
        QCOMPARE(seen.text,
                 QStringLiteral("\u200E\"abc\" is an invalid float.\n\n\u200EPress OK to "
                                "ignore and risk data corruption.\n\u200EPress Cancel to kill "
                                "the program."));
        QCOMPARE(seen.buttons, QStringList({QStringLiteral("&OK"), QStringLiteral("Cancel")}));
        QCOMPARE(seen.defaultButton, QStringLiteral("&OK"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY(!seen.formEnabled);
        // Back to the unchanged window, with the focus where it was.
        QCOMPARE(form_->resultLine()->caption(), before);
        QCOMPARE(form_->lengthField()->text(), QStringLiteral("abc"));
        QVERIFY(form_->isEnabled());
        // Closing the box gives the focus back by way of window events, so the check is repeated
        // until it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form_->computeButton()));
        // The same click again gives the same dialog.
        const SeenDialog again = answerWith(QMessageBox::AcceptRole, [&] {
            QTest::mouseClick(form_->computeButton(), Qt::LeftButton);
        });
        QCOMPARE(again.text, seen.text);
    }

    void messages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "\"\" is an invalid float.";
        QTest::newRow("overflow") << "1e400"
                                  << "Floating point overflow.";
        QTest::newRow("overflow before trailing") << "1e400x"
                                                  << "Floating point overflow.";
        QTest::newRow("blanks") << "   "
                                << "\"   \" is an invalid float.";
        QTest::newRow("format directives") << "%s%n%x{}"
                                           << "\"%s%n%x{}\" is an invalid float.";
        // The expected text is the six-character escape for U+0000 followed by the typed 5. The
        // NUL is added as a QChar because a C string literal would end at it.
        QTest::newRow("NUL, shown as the log writes it")
            << QString(QChar(0)) + "5" << QString("\"\\u00005\" is an invalid float.");
        QTest::newRow("256 digits, shown whole on several lines")
            << QString(256, QLatin1Char('1'))
            << "\"" + QString(256, QLatin1Char('1')) + "\" is an invalid float.";
    }
    void messages() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        form_->lengthField()->setText(text);
        const SeenDialog seen = answerWith(QMessageBox::AcceptRole, [&] {
            QTest::mouseClick(form_->computeButton(), Qt::LeftButton);
        });
        QVERIFY(seen.shown);
        // The 256 digits are broken over several lines with no blank between them, so taking the
        // breaks out joins them into the original run.
        QCOMPARE(shownMessage(seen.text).remove(QLatin1Char('\n')), message);
    }

    void hugePasteStaysUsable() {
        form_->lengthField()->setText(QString(1 << 20, QLatin1Char('7')));
        QSize dialogSize;
        const SeenDialog seen = answerWith(
            QMessageBox::AcceptRole,
            [&] { QTest::mouseClick(form_->computeButton(), Qt::LeftButton); },
            [&](QMessageBox *box) { dialogSize = box->size(); });
        // Has to come before the size check: without a box, dialogSize stays at its default of -1
        // by -1 and would pass the limits.
        QVERIFY(seen.shown);
        QVERIFY2(
            dialogSize.width() <= 1920 && dialogSize.height() <= 1080,
            qPrintable(QStringLiteral("%1x%2").arg(dialogSize.width()).arg(dialogSize.height())));
        // The log keeps the whole message. (The last report is read in place:
        // a search for a megabyte of 7s through the earlier reports' runs of
        // 7s takes minutes.)
        const QByteArray log = logText();
        const QByteArray head = "TApplication.HandleException \"";
        // The closing quote, the fixed words and the line feed are part of the comparison, so a
        // log entry cut anywhere inside the 1,048,576 digits fails. The log's message has no full
        // stop, unlike the dialog's.
        const QByteArray message = QByteArray(1 << 20, '7') + "\" is an invalid float\n";
        const qsizetype at = log.lastIndexOf(head);
        QVERIFY(at >= 0);
        QVERIFY(log.mid(at + head.size(), message.size()) == message);
    }

    void logHasTheReportWithAStackTrace() {
        form_->lengthField()->setText(QStringLiteral("log me"));
        answerWith(QMessageBox::AcceptRole,
                   [&] { QTest::mouseClick(form_->computeButton(), Qt::LeftButton); });
        const QByteArray log = logText();
        // The log file is shared by the whole run; the search goes backwards to reach the newest
        // matching report.
        const qsizetype at = log.lastIndexOf(
            "TApplication.HandleException \"log me\" is an invalid float\n  Stack trace:\n");
        QVERIFY(at >= 0);
        // Either the function's name or a line starting with two blanks and a dollar sign counts
        // as a trace entry, so the test doesn't depend on function names being available. Both
        // searches start at this report, not at an older one.
        QVERIFY(log.indexOf("readDecimal", at) > at || log.indexOf("  $", at) > at);
    }

    void abortIsSilent() {
        const QByteArray logBefore = logText();
        bool dialog = false;
        watch([&](QMessageBox *box) {
            dialog = true;
            // OK: Cancel would end this run with exit code 0.
            clickRole(box, QMessageBox::AcceptRole);
        });
        guarded([] { throw EAbort("Operation aborted"); });
        // Gives the event loop time to run, so that a dialog opened after guarded() returned would
        // be caught as well.
        QTest::qWait(20);
        QVERIFY(!dialog);
        QCOMPARE(logText(), logBefore);
    }

    void strangeObjectIsLoggedNotShown() {
        bool dialog = false;
        watch([&](QMessageBox *box) {
            dialog = true;
            // OK: Cancel would end this run with exit code 0.
            clickRole(box, QMessageBox::AcceptRole);
        });
        // An int is no exception object and carries no message, so the log line is checked only up
        // to its fixed words.
        guarded([] { throw 42; });
        QTest::qWait(20);
        QVERIFY(!dialog);
        QVERIFY(logText().contains("TApplication.HandleException Strange Exception "));
    }

    void errorEventReplacesTheDialog() {
        std::string seenMessage;
        TApplicationTestAccess::errorReport(*Application).OnException =
            [&](TObject *, const Exception &e) { seenMessage = e.message(); };
        bool dialog = false;
        watch([&](QMessageBox *box) {
            dialog = true;
            // OK: Cancel would end this run with exit code 0.
            clickRole(box, QMessageBox::AcceptRole);
        });
        form_->lengthField()->setText(QStringLiteral("x"));
        QTest::mouseClick(form_->computeButton(), Qt::LeftButton);
        // The handler refers to the local seenMessage. It is removed before the checks because a
        // failing check leaves the function at once.
        TApplicationTestAccess::errorReport(*Application).OnException = nullptr;
        QVERIFY(!dialog);
        QCOMPARE(seenMessage, std::string("\"x\" is an invalid float"));
    }

    void longAndStrangeTextsFitAndKeepTheProgramsWords_data() {
        QTest::addColumn<QString>("text");
        // True means the message is expected uncut, apart from line breaks and removed controls;
        // false means it must have been shortened with an ellipsis.
        QTest::addColumn<bool>("whole");
        QTest::newRow("one character") << "x" << true;
        QTest::newRow("1 MB without a space") << QString(1 << 20, QLatin1Char('7')) << false;
        QTest::newRow("150 without a space") << QString(150, QLatin1Char('W')) << true;
        QTest::newRow("190 without a space") << QString(190, QLatin1Char('m')) << true;
        // Needs too many lines rather than too much width, so it tests the limit on the number of
        // lines.
        QTest::newRow("many line breaks") << QString(5000, QLatin1Char('\n')) + "end" << false;
        // The rose takes two UTF-16 units, so 3000 of them are 6000 units, and a cut at an
        // arbitrary unit could split one in half.
        QTest::newRow("emoji") << QString::fromUtf8("🌹").repeated(3000) << false;
        QString words;
        for (int i = 0; i < 60; ++i)
            words += QStringLiteral("word%1 ").arg(i);
        QTest::newRow("60 words") << words.trimmed() << true;
        // The digits after each row's text give the reordering characters something to act on, as
        // numbers are placed by the direction of the text around them.
        for (const test::BidiRow &row : test::kBidiRows)
            QTest::newRow(row.name) << QString::fromUtf8(row.utf8) + QStringLiteral("12") << true;
        QTest::newRow("isolates and embeddings")
            << QStringLiteral("\u2067x\u202By\u202Dz\u2066") << true;
        QTest::newRow("Arabic") << QStringLiteral("\u0645\u0631\u062D\u0628\u0627") << true;
        QTest::newRow("Braille blank lines")
            << QString::fromStdString(test::blankLinesText()) << false;
    }
    void longAndStrangeTextsFitAndKeepTheProgramsWords() {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        form_->lengthField()->setText(text);
        // The screen of the window the dialog belongs to.
        const QScreen *own = form_->screen();
        const QRect screen = own->geometry();
        // These are filled while the box is open and checked after it has been answered, since the
        // box can't be asked any more by then.
        QRect frame;
        QStringList buttonsOutside;
        int widestLine = 0;
        int labelWidth = 0;
        int lineSpacing = 0;
        const SeenDialog seen = answerWith(
            QMessageBox::AcceptRole,
            [&] { QTest::mouseClick(form_->computeButton(), Qt::LeftButton); },
            [&](QMessageBox *box) {
                frame = box->frameGeometry();
                // The origin of a button mapped to global coordinates gives its top left corner;
                // the whole rectangle has to lie on the screen, so a button cut off at an edge is
                // listed too.
                for (QAbstractButton *button : box->buttons())
                    if (!screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())) ||
                        !button->isVisible())
                        buttonsOutside << button->text();
                // This is the object name that QMessageBox itself gives the label with its main
                // text, so the lookup depends on Qt keeping it.
                const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                labelWidth = label->contentsRect().width();
                lineSpacing = label->fontMetrics().lineSpacing();
                // No line is wider than the label, so the label wraps none again.
                for (QString line : box->text().split(QLatin1Char('\n'))) {
                    // Blanks at the end of a line show nothing and don't make the label wrap, so
                    // they are left out of the measured width.
                    while (line.endsWith(QLatin1Char(' ')))
                        line.chop(1);
                    widestLine = std::max(widestLine, label->fontMetrics().horizontalAdvance(line));
                }
            });
        QVERIFY(seen.shown);
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("dialog at %1,%2 %3x%4")
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())));
        QVERIFY2(buttonsOutside.isEmpty(), qPrintable(buttonsOutside.join(u' ')));
        QVERIFY2(widestLine <= labelWidth,
                 qPrintable(QStringLiteral("%1 > %2").arg(widestLine).arg(labelWidth)));
        // The program's own words close the message and follow it, whole
        // (broken, if at all, where a space was).
        QVERIFY2(shownMessage(seen.text)
                     .replace(QLatin1Char('\n'), QLatin1Char(' '))
                     .endsWith(QStringLiteral("is an invalid float.")),
                 qPrintable(seen.text));
        // The two sentences must be complete even where the message above them was shortened.
        QCOMPARE(shownSentences(seen.text), kSentences);
        // Fails if the shortening cut a surrogate pair in two, as it could in the emoji row.
        QVERIFY(seen.text.isValidUtf16());
        // Each line of the message starts left to right, whatever the user's
        // text, and no other bidirectional control is left to reorder it.
        const QStringList lines = seen.text.split(u'\n');
        for (const QString &line : lines) {
            QVERIFY(line.isEmpty() || line.startsWith(QChar(0x200E)));
            // Nor does a blank character pose as an empty line or a gap.
            for (qsizetype at = 1; at < line.size(); ++at)
                QVERIFY2(!test::isBidiControl(line[at].unicode()) &&
                             !test::isBlank(line[at].unicode()),
                         qPrintable(QStringLiteral("U+%1 is shown")
                                        .arg(line[at].unicode(), 4, 16, QLatin1Char('0'))));
        }
        // No more lines than are read; a shortened text takes all the lines
        // the screen leaves it.
        QVERIFY2(lines.size() <= kPromptMaxLines, qPrintable(QString::number(lines.size())));
        // A shortened text must have used the room there was: either it reached the line limit, or
        // one more line spacing would make the frame taller than the screen less its margin at top
        // and bottom.
        if (!whole)
            QVERIFY2(lines.size() == kPromptMaxLines ||
                         frame.height() + lineSpacing > screen.height() - 2 * kPromptScreenMargin,
                     qPrintable(QStringLiteral("%1 lines in %2 px, %3 more would fit")
                                    .arg(lines.size())
                                    .arg(frame.height())
                                    .arg(lineSpacing)));
        QString shown = shownMessage(seen.text);
        const QString full =
            QStringLiteral("\"") + text + QStringLiteral("\" is an invalid float.");
        // Whole where there is room: a small screen at a high dpi shortens more.
        if (whole && own->logicalDotsPerInch() < 100) {
            // The dialog removes bidirectional controls, so they are taken out of the expected
            // text too. Blanks and breaks are then ignored on both sides, because a blank
            // disappears where a line is broken.
            QString expected = full;
            expected.removeIf([](QChar c) { return test::isBidiControl(c.unicode()); });
            // Lines end with their text: the spaces where they break go.
            QCOMPARE(shown.remove(u'\n').remove(u' '), expected.remove(u' '));
        } else if (!whole) {
            QVERIFY(shown.contains(QChar(0x2026)));
        }
        // An upper bound for every row, so even the megabyte of digits comes down to a text that
        // is quick to lay out.
        QVERIFY(shown.size() < 2000);
        // The first character of the full message is its opening quote. If the start was cut away,
        // an ellipsis has to stand there instead.
        QVERIFY(shown.startsWith(full.left(1)) || shown.startsWith(QChar(0x2026)));
    }

    void dialogIsCentredByItsFinalSize_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "abc";
        // These 330 characters need several lines, so the box gets its final size only once the
        // text is broken; placing it by an earlier size would leave it off centre.
        QTest::newRow("wrapped") << QStringLiteral("many words ").repeated(30);
    }
    void dialogIsCentredByItsFinalSize() {
        QFETCH(QString, text);
        form_->lengthField()->setText(text);
        QRect outer;
        answerWith(
            QMessageBox::AcceptRole,
            [&] { QTest::mouseClick(form_->computeButton(), Qt::LeftButton); },
            [&](QMessageBox *box) { outer = box->frameGeometry(); });
        // On the screen of the window it belongs to, centred on its free area
        // with its frame and title bar.
        const QScreen *screen = form_->screen();
        const QPoint centre = screen->availableGeometry().center();
        // Whole pixels can't centre every size exactly, so one pixel of difference is accepted. On
        // a free area 1920 wide starting at 0 the centre is 959; a box 401 wide placed at 760 has
        // its centre at 960 and passes.
        QVERIFY2(std::abs(outer.center().x() - centre.x()) <= 1 &&
                     std::abs(outer.center().y() - centre.y()) <= 1,
                 qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5")
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(outer.x())
                                .arg(outer.y())
                                .arg(screen->name())));
    }

    void okStandsLeftOfCancelOnEveryDesktop_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("Windows") << int(QDialogButtonBox::WinLayout);
        QTest::newRow("GNOME") << int(QDialogButtonBox::GnomeLayout);
        QTest::newRow("KDE") << int(QDialogButtonBox::KdeLayout);
        QTest::newRow("macOS") << int(QDialogButtonBox::MacLayout);
    }
    void okStandsLeftOfCancelOnEveryDesktop() {
        QFETCH(int, layout);
        // The name is kept and not the pointer, because setStyle() deletes the old style object
        // and takes ownership of the new one.
        const QString name = QApplication::style()->name();
        QApplication::setStyle(new DesktopOrder(layout));
        form_->lengthField()->setText(QStringLiteral("x"));
        // -1 means the button was not found; the check after the dialog rejects it before the two
        // positions are compared.
        int okX = -1;
        int cancelX = -1;
        answerWith(
            QMessageBox::AcceptRole,
            [&] { QTest::mouseClick(form_->computeButton(), Qt::LeftButton); },
            [&](QMessageBox *box) {
                // The conditional picks the variable to assign: the button with the accept role
                // sets okX, and the other one sets cancelX.
                for (QAbstractButton *button : box->buttons())
                    (box->buttonRole(button) == QMessageBox::AcceptRole ? okX : cancelX) =
                        button->mapToGlobal(QPoint()).x();
            });
        // Restored before the first check, so that a failure doesn't leave the changed button
        // order to the tests that follow.
        QApplication::setStyle(name);
        QVERIFY(okX >= 0 && cancelX >= 0);
        QVERIFY2(okX < cancelX,
                 qPrintable(QStringLiteral("OK at %1, Cancel at %2").arg(okX).arg(cancelX)));
    }

    // Under a right-to-left language the whole text reads right to left, and
    // the buttons keep the order a right-to-left desktop gives them: mirrored.
    void rightToLeftDialogReadsRightToLeftThroughout() {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        form_->lengthField()->setText(QStringLiteral("abc"));
        int okX = -1;
        int cancelX = -1;
        const SeenDialog seen = answerWith(
            QMessageBox::AcceptRole,
            [&] { QTest::mouseClick(form_->computeButton(), Qt::LeftButton); },
            [&](QMessageBox *box) {
                for (QAbstractButton *button : box->buttons())
                    (box->buttonRole(button) == QMessageBox::AcceptRole ? okX : cancelX) =
                        button->mapToGlobal(QPoint()).x();
            });
        // Set back before the checks, since a failing one returns at once and the other tests
        // expect left-to-right marks.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(seen.shown);
        // In this direction the mark is U+200F in place of U+200E, and blank lines again carry
        // none.
        for (const QString &line : seen.text.split(u'\n'))
            QVERIFY2(line.isEmpty() || line.startsWith(QChar(0x200F)), qPrintable(line));
        QCOMPARE(shownSentences(seen.text), kSentences);
        // The reverse of the left-to-right order: OK now stands to the right of Cancel.
        QVERIFY2(okX > cancelX,
                 qPrintable(QStringLiteral("OK at %1, Cancel at %2").arg(okX).arg(cancelX)));
    }

    void dialogBelongsToTheMainWindowAndStaysEnabled() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        form_->lengthField()->setText(QStringLiteral("x"));
        QWindow *owner = nullptr;
        bool enabled = false;
        answerWith(
            QMessageBox::AcceptRole,
            [&] { QTest::mouseClick(form_->computeButton(), Qt::LeftButton); },
            [&](QMessageBox *box) {
                // Read while the box is open, because its native window and the link to the owner
                // window exist then.
                owner = box->windowHandle()->transientParent();
                // The form is disabled while the dialog is up. This makes sure the box isn't
                // disabled along with it, as its buttons would then take no clicks.
                enabled = box->isEnabled();
            });
        QCOMPARE(owner, form_->windowHandle());
        QVERIFY(enabled);
        QTRY_VERIFY(form_->isActiveWindow());
    }

    void dialogBelongsToTheActiveFormElseTheMainWindow() {
        TForm other;
        other.setGeometry(40, 40, 200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QWindow *owner = nullptr;
        // Calls the prompt directly, without a click or an exception, so whichever window was
        // activated last is still the active one when the box opens.
        const auto prompt = [] { errorPrompt("m.", "", "rose-bed"); };
        const auto ownerOf = [&](QMessageBox *box) {
            owner = box->windowHandle()->transientParent();
        };
        QVERIFY(answerWith(QMessageBox::AcceptRole, prompt, ownerOf).shown);
        QCOMPARE(owner, other.windowHandle());

        // A plain QWidget and no TForm, so although it is the active window the dialog must choose
        // the main window as its owner.
        QWidget stranger;
        stranger.setGeometry(10, 10, 100, 50);
        stranger.show();
        stranger.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&stranger));
        // Cleared so that the next comparison can't be answered by what the first dialog left
        // behind.
        owner = nullptr;
        QVERIFY(answerWith(QMessageBox::AcceptRole, prompt, ownerOf).shown);
        QCOMPARE(owner, form_->windowHandle());
        // The window that was active gets the activation back, though no form of ours.
        QTRY_VERIFY(stranger.isActiveWindow());
    }

    void focusReturnsToTheFieldAfterOk() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        form_->lengthField()->setText(QStringLiteral("12"));
        form_->lengthField()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form_->lengthField()));
        const SeenDialog seen = answerWith(QMessageBox::AcceptRole, [] {
            // The error is thrown directly and not by a click on the button, which could move the
            // focus away from the field before the dialog opens.
            guarded([] { throw EConvertError("from a handler while the field has the focus"); });
        });
        QVERIFY(seen.shown);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form_->lengthField()));
        form_->computeButton()->setFocus(Qt::TabFocusReason);
    }

    void secondErrorWhileTheDialogIsOpenEndsWithZero() {
        const QString log = logDir_.filePath(QStringLiteral("second.log"));
        QProcess *child = runChild("childSecondError", log);
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        // QTest prints its "Totals:" line when a run is complete. Exit code 0 alone would not tell
        // an ended process from a run that simply passed, so the line has to be missing.
        QVERIFY2(!child->readAllStandardOutput().contains("Totals:"), "the child ran to its end");
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The first error is logged with its message; the second is logged by a fixed sentence
        // with a stack trace of its own.
        QVERIFY2(text.contains("TApplication.HandleException \"first\" is an invalid float\n") &&
                     text.contains("TApplication.HandleException: there was another exception "
                                   "during showing the first exception\n  Stack trace:\n"),
                 text.constData());
    }
    void errorAfterTerminateIsLoggedAndPrintedNotShown() {
        const QString log = logDir_.filePath(QStringLiteral("late.log"));
        QProcess *child = runChild("childErrorAfterTerminate", log);
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        // The printed message ends with a full stop, while the log line checked below has none.
        // The exit code above also covers the child's own check that no dialog came up, as a
        // failed check makes it nonzero.
        QVERIFY(child->readAllStandardError().contains("late error."));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(
            file.readAll().contains("TApplication.HandleException late error\n  Stack trace:\n"));
    }

protected:
    using Watcher = std::function<void(QMessageBox *)>;

    // Calls `onDialog` with the first modal message box that comes up.
    void watch(Watcher onDialog) {
        // Replaces any earlier watch, so one callback at most is armed at a time. It must be set
        // before the action that opens the box, because that action doesn't return until the box
        // is answered.
        watcher_ = std::make_unique<DialogWatch>(std::move(onDialog), DialogWatch::Times::Once, 5);
    }

    // Records the box, runs the optional inspection and then presses the button with the given
    // role. If no box appears, the result keeps its defaults, with shown false, so callers that
    // rely on the other values check shown first.
    SeenDialog answerWith(QMessageBox::ButtonRole role, const std::function<void()> &action,
                          const Watcher &inspect = {}) {
        SeenDialog seen;
        watch([&](QMessageBox *box) {
            seen.shown = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.formEnabled = form_->isEnabled();
            if (box->defaultButton())
                seen.defaultButton = box->defaultButton()->text();
            for (QAbstractButton *button : box->buttons())
                seen.buttons << button->text();
            // Runs before the button is pressed, while the box still has its place on the screen.
            // An empty std::function counts as false and is skipped.
            if (inspect)
                inspect(box);
            clickRole(box, role);
        });
        action();
        return seen;
    }

    // Runs this test program again with only `function`, which ends the process.
    QProcess *runChild(const char *function, const QString &log) {
        // The test object is the parent and deletes the process object at the end, so callers read
        // its output and exit code without having to delete it.
        auto *child = new QProcess(this);
        // Starts from this process's own environment, so the child keeps what it needs to reach
        // the display; just the two variables are added.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ROSE_CHILD"), QStringLiteral("1"));
        environment.insert(QStringLiteral("ROSE_CHILD_LOG"), log);
        child->setProcessEnvironment(environment);
        // QTest takes the function name on the command line and runs that one test with the usual
        // setup around it.
        child->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
        // One that hangs (say, on a second dialog) is killed: that is a crash, never a pass.
        if (!child->waitForFinished(30000)) {
            child->kill();
            // Waits again after the kill, so that the exit status is final when the caller reads
            // it.
            child->waitForFinished();
        }
        return child;
    }

    QByteArray logText() const {
        QFile file(logDir_.filePath(QStringLiteral("rose.log")));
        // A file that can't be opened gives an empty array, in which the searches for a report
        // then find nothing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared first and so destroyed last: the directory with the log outlives the application
    // object and the watcher.
    QTemporaryDir logDir_;
    std::unique_ptr<TApplication> application_;
    TForm1 *form_ = nullptr;
    std::unique_ptr<DialogWatch> watcher_;
};

// What runChild runs in a process of its own: each ends the process.
class ErrorReportChild : public ErrorReportTest {
    Q_OBJECT

private slots:
    void childSecondError() {
        // The callback runs while the first box is still open, so the second error arises during
        // the display of the first. It presses no button, because the process is expected to end
        // inside guarded().
        watch([](QMessageBox *) { guarded([] { throw EConvertError("second"); }); });
        form_->lengthField()->setText(QStringLiteral("first"));
        QTest::mouseClick(form_->computeButton(), Qt::LeftButton);
        // Reached only if the click came back. The failure then gives a nonzero exit code, which
        // the parent rejects.
        QFAIL("the process should have ended");
    }

    void childErrorAfterTerminate() {
        bool dialog = false;
        watch([&](QMessageBox *box) {
            dialog = true;
            // An unexpected box is answered with OK so that the child goes on to its own failing
            // check and doesn't hang until the parent's 30 seconds are over.
            clickRole(box, QMessageBox::AcceptRole);
        });
        // Termination has to be requested before the error is thrown, as that order is the case
        // under test.
        Application->requestTermination();
        guarded([] { throw EConvertError("late error"); });
        QTest::qWait(50);
        QVERIFY(!dialog);
    }
};

// The child's functions are no test of the parent's run: the program runs them
// only as a child, one at a time.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // QTEST_MAIN sets this attribute too; a main() written by hand has to do it itself to get the
    // same text sizes on each screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Only the presence of the variable counts, not its value.
    if (qEnvironmentVariableIsSet("ROSE_CHILD")) {
        ErrorReportChild child;
        // The arguments still hold the function name from runChild(), which keeps the inherited
        // tests from running in the child as well.
        return QTest::qExec(&child, argc, argv);
    }
    ErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "error_report_test.moc"
