// The error report's lines in the log: a message that holds line breaks and
// other control characters can't start a line of its own.
#include "app/tapplication.h"
#include "core/debug_log.h"
#include "core/exceptions.h"
#include "tests/support/application_access.h"
#include "tests/support/exercise.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rose;

// Types control characters into the length field, clicks the compute button and compares the log
// from its first byte, so the log must go to a fresh directory and nothing may be logged ahead of
// the report.
class ErrorReportLogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        debugLog().setFileName(dir_.filePath(QStringLiteral("rose.log")).toStdString());
        application_ = std::make_unique<TApplication>();
        form_ = test::createExerciseForm(*application_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }

    void controlCharactersInAMessageAreEscaped() {
        form_->lengthField()->setText(
            QStringLiteral("1\nTApplication.HandleException FORGED\r\v\f\\"));
        // The error event stands in for the dialog: the log lines come first either way.
        TApplicationTestAccess::errorReport(*Application).OnException = [](TObject *,
                                                                           const Exception &) {};
        QTest::mouseClick(form_->computeButton(), Qt::LeftButton);
        // Reset before the checks, so a failing one, which returns at once, leaves no handler
        // behind.
        TApplicationTestAccess::errorReport(*Application).OnException = nullptr;
        QFile file(dir_.filePath(QStringLiteral("rose.log")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray log = file.readAll();
        // Each control character becomes a backslash, u and four hex digits: the line feed, 10, is
        // written as 000A. A typed backslash is doubled, so it can't be read as the start of such
        // an escape.
        QVERIFY2(log.startsWith("TApplication.HandleException \"1\\u000ATApplication."
                                "HandleException FORGED\\u000D\\u000B\\u000C\\\\\" is an "
                                "invalid float\n  Stack trace:\n"),
                 log.left(200).constData());
        // An unindented line other than the first would have come out of the message; blank lines
        // and indented trace lines pass.
        for (const QByteArray &line : log.split('\n'))
            QVERIFY2(line.isEmpty() || line.startsWith(' ') || line == log.left(log.indexOf('\n')),
                     line.constData());
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<TApplication> application_;
    TForm1 *form_ = nullptr;
};

QTEST_MAIN(ErrorReportLogTest)
#include "error_report_log_test.moc"
