// Closing a window: the main form's close ends the program (the window stays
// until shutdown), any other form only hides.
#include "tests/support/recording_host.h"
#include "ui/tform1.h"

#include <QTest>

using namespace rose;

class FormCloseTest : public QObject {
    Q_OBJECT

private slots:
    void closingTheMainFormEndsTheProgramAnyOtherHides() {
        test::RecordingHost host;
        setFormHost(&host);
        TForm1 main;
        main.loadLayout();
        host.main = &main;
        TForm other;
        main.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));

        other.close();
        QVERIFY(!other.isVisible());
        QCOMPARE(host.terminations, 0);

        main.close();
        QVERIFY(main.isVisible());
        QCOMPARE(host.terminations, 1);
        setFormHost(nullptr);
    }
};

QTEST_MAIN(FormCloseTest)
#include "form_close_test.moc"
