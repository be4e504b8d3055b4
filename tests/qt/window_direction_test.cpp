// The reading direction comes from the user's language: an Arabic locale makes
// the application and its window right-to-left, without moving any control.
#include "app/tapplication.h"
#include "tests/support/application_access.h"
#include "ui/tform1.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <cstdlib>

using namespace rose;

class WindowDirectionTest : public QObject {
    Q_OBJECT

private slots:
    void slovakIsLeftToRight() {
        QVERIFY2(useLocale(QStringLiteral("sk_SK")), qPrintable(missing_));
        QCOMPARE(newApplicationsDirection(), Qt::LeftToRight);
    }
    void arabicIsRightToLeft() {
        QVERIFY2(useLocale(QStringLiteral("ar_SA")), qPrintable(missing_));
        QCOMPARE(newApplicationsDirection(), Qt::RightToLeft);
    }

    void rightToLeftWindowKeepsItsLayout() {
        QVERIFY2(useLocale(QStringLiteral("ar_SA")), qPrintable(missing_));
        TApplication application;
        restoreLocale();
        application.Initialize();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        RequireDerivedFormResource = true;
        TForm1 *form = nullptr;
        application.CreateForm(form);
        QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(form->computeButton()->geometry(), QRect(320, 272, 112, 41));
        QCOMPARE(form->heading()->pos(), QPoint(168, 48));
        QCOMPARE(form->lengthField()->pos(), QPoint(600, 184));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Every control reads by the one rule: right to left, text in the field at
    // its right edge, the button's caption centred; and it follows a change of
    // the application's direction.
    void everyControlReadsInTheApplicationsDirection() {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        TForm1 form;
        form.loadLayout();
        for (QWidget *control : std::initializer_list<QWidget *>{
                 &form, form.heading(), form.fenceSentence(), form.question(), form.lengthField(),
                 form.computeButton()})
            QCOMPARE(control->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(form.lengthField()->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute),
                 Qt::AlignRight | Qt::AlignAbsolute);
        QCOMPARE(form.computeButton()->geometry(), QRect(320, 272, 112, 41));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        for (QWidget *control : std::initializer_list<QWidget *>{
                 &form, form.heading(), form.fenceSentence(), form.question(), form.lengthField(),
                 form.computeButton()})
            QTRY_COMPARE(control->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(form.lengthField()->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute),
                 Qt::AlignLeft | Qt::AlignAbsolute);
    }

private:
    // Selects locale `name`, compiled for the tests by tests/make-locales.sh
    // into the folder ROSE_TEST_LOCALES names; else says what is missing.
    bool useLocale(const QString &name) {
        const QString folder = qEnvironmentVariable("ROSE_TEST_LOCALES");
        const QString locale = name + QStringLiteral(".UTF-8");
        if (folder.isEmpty() || !QFile::exists(QDir(folder).filePath(locale + "/LC_ADDRESS"))) {
            missing_ = QStringLiteral("the locale %1 is missing from ROSE_TEST_LOCALES (\"%2\"): "
                                      "tests/make-locales.sh makes it with localedef")
                           .arg(locale, folder);
            return false;
        }
        qputenv("LOCPATH", QFile::encodeName(folder));
        qputenv("LC_ALL", locale.toLocal8Bit());
        return true;
    }
    static void restoreLocale() {
        qunsetenv("LC_ALL");
        qunsetenv("LOCPATH");
    }

    // The direction a new application object takes in the locale selected.
    static Qt::LayoutDirection newApplicationsDirection() {
        const Qt::LayoutDirection direction =
            TApplicationTestAccess::direction(TApplication()) == TextDirection::RightToLeft
                ? Qt::RightToLeft
                : Qt::LeftToRight;
        restoreLocale();
        return direction;
    }

    QString missing_;
};

QTEST_MAIN(WindowDirectionTest)
#include "window_direction_test.moc"
