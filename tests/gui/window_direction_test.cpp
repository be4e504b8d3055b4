// The reading direction comes from the user's language: an Arabic locale makes
// the application and its window right-to-left, without moving any control.
#include "app/tapplication.h"
#include "ui/tform1.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace rose;

class WindowDirectionTest : public QObject {
    Q_OBJECT

private slots:
    void slovakIsLeftToRight() { QCOMPARE(directionIn(QStringLiteral("sk_SK")), Qt::LeftToRight); }
    void arabicIsRightToLeft() { QCOMPARE(directionIn(QStringLiteral("ar_SA")), Qt::RightToLeft); }

    void rightToLeftWindowKeepsItsLayout() {
        if (!useLocale(QStringLiteral("ar_SA")))
            QSKIP("no Arabic locale could be made");
        TApplication application;
        restoreLocale();
        application.Initialize();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        RequireDerivedFormResource = true;
        TForm1 *form = nullptr;
        application.CreateForm(form);
        QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(form->Button1->geometry(), QRect(320, 272, 112, 41));
        QCOMPARE(form->Label1->pos(), QPoint(168, 48));
        QCOMPARE(form->Edit1->pos(), QPoint(600, 184));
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
                 &form, form.Label1, form.Label2, form.Label3, form.Edit1, form.Button1})
            QCOMPARE(control->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(form.Edit1->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute),
                 Qt::AlignRight | Qt::AlignAbsolute);
        QCOMPARE(form.Button1->geometry(), QRect(320, 272, 112, 41));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        for (QWidget *control : std::initializer_list<QWidget *>{
                 &form, form.Label1, form.Label2, form.Label3, form.Edit1, form.Button1})
            QTRY_COMPARE(control->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(form.Edit1->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute),
                 Qt::AlignLeft | Qt::AlignAbsolute);
    }

private:
    // Makes locale `name` with localedef into a private folder and selects it.
    bool useLocale(const QString &name) {
        if (!locales_.isValid())
            return false;
        const QString path = locales_.filePath(name + QStringLiteral(".UTF-8"));
        if (QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), name, QStringLiteral("-f"),
                               QStringLiteral("UTF-8"), path}) != 0 &&
            !QFile::exists(path))
            return false;
        qputenv("LOCPATH", locales_.path().toLocal8Bit());
        qputenv("LC_ALL", (name + QStringLiteral(".UTF-8")).toLocal8Bit());
        return true;
    }
    static void restoreLocale() {
        qunsetenv("LC_ALL");
        qunsetenv("LOCPATH");
    }

    // The direction a new application object takes in locale `name`.
    Qt::LayoutDirection directionIn(const QString &name) {
        if (!useLocale(name))
            return Qt::LayoutDirectionAuto;
        const Qt::LayoutDirection direction = TApplication().BiDiMode == TextDirection::RightToLeft
                                                  ? Qt::RightToLeft
                                                  : Qt::LeftToRight;
        restoreLocale();
        return direction;
    }

    QTemporaryDir locales_;
};

QTEST_MAIN(WindowDirectionTest)
#include "window_direction_test.moc"
