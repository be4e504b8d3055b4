// The command and the error report inside the running application object:
// captions, the dialog's content and answers, focus and state after OK, the log.
#include "app/process_exit.h"
#include "app/tapplication.h"
#include "core/debug_log.h"
#include "core/exceptions.h"
#include "ui/tform1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace rose;

namespace {

// Drives one form inside a TApplication through its edit field and button, and checks the result
// caption, the error dialog and the log file. A dialog holds up the click that caused it until it
// is answered, so watch() starts a timer before the action; the timer finds the open box, and
// answerWith() copies it into a SeenDialog and presses a button to let the click return. The form,
// application object and log are made once in initTestCase() and shared, so texts and log lines of
// earlier tests are still there in later ones.
struct SeenDialog {
    bool shown = false;
    QString title;
    QString text;
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Starts as true, so a dialog that never came up can't pass for one that disabled the form.
    bool formEnabled = true;
};

} // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(logDir_.isValid());
        debugLog().setFileName(logDir_.filePath(QStringLiteral("rose.log")).toStdString());
        application_ = std::make_unique<TApplication>();
        RequireDerivedFormResource = true;
        Application->Initialize();
        Application->CreateForm(form_);
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
    }
    void cleanup() {
        // The timer's callback holds references to locals of the test that just ended, so it has
        // to go before QTRY_VERIFY runs the event loop again.
        watcher_.reset();
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void captions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        QTest::newRow("20") << "20"
                            << "5";
        QTest::newRow("10") << "10"
                            << "2.5";
        QTest::newRow("12.5") << "12.5"
                              << "3.125";
        // As a double, 1e-323 is twice the smallest positive value, about 4.94e-324. A quarter of
        // it is half that value, a tie that rounds to 0; the other rows show plain quarters, such
        // as 12.5 / 4 = 3.125.
        QTest::newRow("1e-323") << "1e-323"
                                << "0";
    }
    void captions() {
        QFETCH(QString, text);
        QFETCH(QString, number);
        form_->Edit1->setText(text);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->Label4->caption(),
                 QStringLiteral("Strana záhonu ma dĺžku") + number + QStringLiteral("m."));
        QCOMPARE(form_->Label4->size(), form_->Label4->measuredSize());
    }

    void badInputShowsTheDialogAndOkKeepsEverything() {
        // A valid length first puts a known result in Label4 (1 / 4 = 0.25), so the later
        // comparison doesn't depend on which test ran before.
        form_->Edit1->setText(QStringLiteral("1"));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        const QString before = form_->Label4->caption();
        form_->Edit1->setText(QStringLiteral("abc"));
        form_->Button1->setFocus();
        const SeenDialog seen = answerWith(
            QMessageBox::AcceptRole, [&] { QTest::keyClick(form_->Button1, Qt::Key_Return); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("error_report_test"));
        QCOMPARE(seen.text, QStringLiteral("\"abc\" is an invalid float.\n\nPress OK to ignore and "
                                           "risk data corruption.\nPress Cancel to kill the "
                                           "program."));
        QCOMPARE(seen.buttons, QStringList({QStringLiteral("&OK"), QStringLiteral("Cancel")}));
        QCOMPARE(seen.defaultButton, QStringLiteral("&OK"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY(!seen.formEnabled);
        // Back to the unchanged window, with the focus where it was.
        QCOMPARE(form_->Label4->caption(), before);
        QCOMPARE(form_->Edit1->text(), QStringLiteral("abc"));
        QVERIFY(form_->isEnabled());
        // The focus comes back through window events after the box closes, so this check retries
        // instead of looking once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form_->Button1));
        QCOMPARE(Application->IdleLock, 0);
        QVERIFY(!Application->HandlingException);
        // The same click again gives the same dialog.
        const SeenDialog again = answerWith(
            QMessageBox::AcceptRole, [&] { QTest::mouseClick(form_->Button1, Qt::LeftButton); });
        QCOMPARE(again.text, seen.text);
    }

    void messages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "\"\" is an invalid float.";
        QTest::newRow("overflow") << "1e400"
                                  << "Floating point overflow.";
        // This text is both out of range and malformed; the row fixes that the overflow is what
        // gets reported.
        QTest::newRow("overflow before trailing") << "1e400x"
                                                  << "Floating point overflow.";
        QTest::newRow("blanks") << "   "
                                << "\"   \" is an invalid float.";
        QTest::newRow("format directives") << "%s%n%x{}"
                                           << "\"%s%n%x{}\" is an invalid float.";
        QTest::newRow("NUL") << QString(QChar(0)) + "5"
                             << QString("\"") + QChar(0) + "5\" is an invalid float.";
        // The shown line is cut after 200 characters, the opening quote and 199 digits, and an
        // ellipsis stands for the rest.
        QTest::newRow("256 digits")
            << QString(256, QLatin1Char('1')) << "\"" + QString(199, QLatin1Char('1')) + "…";
    }
    void messages() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        form_->Edit1->setText(text);
        const SeenDialog seen = answerWith(
            QMessageBox::AcceptRole, [&] { QTest::mouseClick(form_->Button1, Qt::LeftButton); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text.section(QLatin1Char('\n'), 0, 0), message);
    }

    void hugePasteStaysUsable() {
        form_->Edit1->setText(QString(1 << 20, QLatin1Char('7')));
        QSize dialogSize;
        const SeenDialog seen = answerWith(
            QMessageBox::AcceptRole, [&] { QTest::mouseClick(form_->Button1, Qt::LeftButton); },
            [&](QMessageBox *box) { dialogSize = box->size(); });
        // Checked before the size: if no box came up, dialogSize would still be its invalid
        // default, -1 by -1, which is within the limits below.
        QVERIFY(seen.shown);
        QVERIFY2(
            dialogSize.width() <= 1920 && dialogSize.height() <= 1080,
            qPrintable(QStringLiteral("%1x%2").arg(dialogSize.width()).arg(dialogSize.height())));
        // The log keeps the whole message.
        QVERIFY(logText().contains(QString(1 << 20, QLatin1Char('7')).toUtf8()));
    }

    void logHasTheReportWithAStackTrace() {
        form_->Edit1->setText(QStringLiteral("log me"));
        answerWith(QMessageBox::AcceptRole,
                   [&] { QTest::mouseClick(form_->Button1, Qt::LeftButton); });
        const QByteArray log = logText();
        // Searching from the end finds this test's report, as the log also holds those of earlier
        // tests.
        const qsizetype at = log.lastIndexOf(
            "TApplication.HandleException \"log me\" is an invalid float\n  Stack trace:\n");
        QVERIFY(at >= 0);
        QVERIFY(log.indexOf("readDecimal", at) > at || log.indexOf("  $", at) > at);
    }

    void abortIsSilent() {
        const QByteArray logBefore = logText();
        bool dialog = false;
        watch([&](QMessageBox *box) {
            dialog = true;
            box->reject();
        });
        guarded([] { throw EAbort("Operation aborted"); });
        // Runs the event loop for several of the watcher's 5 ms ticks, so a dialog opened late
        // would be noticed too.
        QTest::qWait(20);
        QVERIFY(!dialog);
        QCOMPARE(logText(), logBefore);
    }

    void strangeObjectIsLoggedNotShown() {
        bool dialog = false;
        watch([&](QMessageBox *box) {
            dialog = true;
            box->reject();
        });
        guarded([] { throw 42; });
        QTest::qWait(20);
        QVERIFY(!dialog);
        QVERIFY(logText().contains("TApplication.HandleException Strange Exception "));
    }

    void errorEventReplacesTheDialog() {
        std::string seenMessage;
        Application->OnException = [&](QObject *, const Exception &e) {
            seenMessage = e.message();
        };
        bool dialog = false;
        watch([&](QMessageBox *box) {
            dialog = true;
            box->reject();
        });
        form_->Edit1->setText(QStringLiteral("x"));
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        // Cleared before the checks, since a failing check returns at once and would leave the
        // application calling a lambda whose seenMessage is gone.
        Application->OnException = nullptr;
        QVERIFY(!dialog);
        QCOMPARE(seenMessage, std::string("\"x\" is an invalid float"));
    }

private:
    using Watcher = std::function<void(QMessageBox *)>;

    // Calls `onDialog` with the first modal message box that comes up.
    void watch(Watcher onDialog) {
        watcher_ = std::make_unique<QTimer>();
        watcher_->setInterval(5);
        connect(watcher_.get(), &QTimer::timeout, this, [this, onDialog] {
            // The cast gives null when no modal widget is open or it is not a message box; the
            // timer then tries again 5 ms later.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // Stopped before the callback, because code in it can run the event loop and would
                // otherwise be called again for the same box.
                watcher_->stop();
                onDialog(box);
            }
        });
        watcher_->start();
    }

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
            if (inspect)
                inspect(box);
            for (QAbstractButton *button : box->buttons())
                if (box->buttonRole(button) == role)
                    button->click();
        });
        // The action comes back after the box has been answered, so seen is complete by then;
        // without a dialog it keeps its defaults.
        action();
        return seen;
    }

    QByteArray logText() const {
        QFile file(logDir_.filePath(QStringLiteral("rose.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members are destroyed in reverse order: the watcher first, then the application, and the
    // directory with the log last.
    QTemporaryDir logDir_;
    std::unique_ptr<TApplication> application_;
    TForm1 *form_ = nullptr;
    std::unique_ptr<QTimer> watcher_;
};

QTEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"
