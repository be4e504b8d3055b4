// Pasting into the field by every way in: a paste ends at a NUL, so what the
// field shows is what is read, its line breaks become spaces, and a paste
// past the field's limit is refused whole.
#include "app/tapplication.h"
#include "tests/support/exercise.h"
#include "tests/support/paste_rows.h"
#include "toolkit/qt/field_paste.h"
#include "toolkit/rules/field_policy.h"
#include "ui/tform1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

using namespace rose;

// Pastes into the field of a real form by keyboard, context menu and drop, then checks the text
// left there, the computed result or the undo steps. One application and one form serve the whole
// run, and the field is emptied and focused again before each test function or data row. Tests put
// their text on the system clipboard, prepare the field, and then call the ways in from pastes()
// one after another. Because those rounds share one field, each has to set its own starting text.
class FieldPasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        application_ = std::make_unique<TApplication>();
        form_ = test::createExerciseForm(*application_);
        form_->show();
        form_->activateWindow();
        // Key events and focus need an active window; a failure in initTestCase keeps the test
        // functions from running.
        QVERIFY(QTest::qWaitForWindowActive(form_));
    }
    void init() {
        form_->lengthField()->clear();
        form_->lengthField()->setFocus();
    }

    // Every way in over the rows the Win32 program reads too.
    void everyPathTakesThePasteRule_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("overAll");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        // Values are streamed in the order the columns were added, and their types have to match.
        for (const test::PasteRow &row : test::pasteRows())
            QTest::newRow(row.name)
                << QString::fromStdU16String(row.before) << row.overAll
                << QString::fromStdU16String(row.pasted) << QString::fromStdU16String(row.after);
    }
    void everyPathTakesThePasteRule() {
        QFETCH(QString, before);
        QFETCH(bool, overAll);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QGuiApplication::clipboard()->setText(pasted);
        const auto ways = pastes();
        for (std::size_t way = 0; way < ways.size(); ++way) {
            // setText leaves the cursor at the end with nothing selected, so a paste appends
            // unless overAll selects the text to be replaced.
            form_->lengthField()->setText(before);
            if (overAll)
                form_->lengthField()->selectAll();
            ways[way]();
            QVERIFY2(form_->lengthField()->text() == after,
                     qPrintable(QStringLiteral("paste %1 left %2 characters")
                                    .arg(way)
                                    .arg(form_->lengthField()->text().size())));
        }
        // The drop below inserts at a position instead of replacing a selection, so rows that
        // select everything stop here.
        if (overAll)
            return;
        // A drop at the end of the text counts the same way.
        QMimeData data;
        data.setText(pasted);
        form_->lengthField()->setText(before);
        // Just inside the right edge at mid-height, to aim behind the text, where setText also
        // left the cursor for the other ways.
        const QPointF end(form_->lengthField()->width() - 3, form_->lengthField()->height() / 2);
        // The event keeps only a pointer to data, which therefore has to outlive it.
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop_(form_->lengthField(), &drop);
        QVERIFY2(form_->lengthField()->text() == after,
                 qPrintable(QStringLiteral("the drop left %1 characters")
                                .arg(form_->lengthField()->text().size())));
    }

    void whatIsShownIsWhatIsRead() {
        QGuiApplication::clipboard()->setText(QStringLiteral("12") + QChar(0) +
                                              QStringLiteral("34"));
        QTest::keyClick(form_->lengthField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form_->lengthField()->text(), QStringLiteral("12"));
        QTest::mouseClick(form_->computeButton(), Qt::LeftButton);
        // Checks the value that was read: 12 gives 3, and a tail kept out of sight behind the 12
        // would not.
        QCOMPARE(form_->resultLine()->caption(), QStringLiteral("Strana záhonu ma dĺžku3m."));
    }

    // A paste is one undo step of its own: Ctrl+Z takes back the typing after
    // it, then the paste, leaving what was typed before; then that typing.
    void undoTakesBackThePasteOnly_data() {
        QTest::addColumn<qsizetype>("pasted");
        QTest::addColumn<bool>("selectB");
        QTest::newRow("short") << qsizetype{3} << false;
        QTest::newRow("replacing a selection") << qsizetype{3} << true;
        // With the three characters typed first, this paste brings the field to exactly
        // kFieldPasteLimit.
        QTest::newRow("up to the limit") << static_cast<qsizetype>(kFieldPasteLimit - 3) << false;
    }
    void undoTakesBackThePasteOnly() {
        QFETCH(qsizetype, pasted);
        QFETCH(bool, selectB);
        QGuiApplication::clipboard()->setText(QString(pasted, QLatin1Char('X')));
        const auto ways = pastes();
        // The long row runs only the first way, Ctrl+V; the short rows run them all.
        for (std::size_t way = 0; way < (pasted > 3 ? 1 : ways.size()); ++way) {
            form_->lengthField()->clear();
            QTest::keyClicks(form_->lengthField(), QStringLiteral("abc"));
            if (selectB)
                form_->lengthField()->setSelection(1, 1);
            ways[way]();
            // Three pasted characters give abcXXX, 6 long, or aXXXc, 5 long, when the selected b
            // is replaced.
            QCOMPARE(form_->lengthField()->text().size(), pasted + (selectB ? 2 : 3));
            // Typing after the paste is a step of its own as well.
            QTest::keyClicks(form_->lengthField(), QStringLiteral("de"));
            QTest::keyClick(form_->lengthField(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(form_->lengthField()->text().size(), pasted + (selectB ? 2 : 3));
            // This one step has to remove the paste and also bring back a replaced b.
            QTest::keyClick(form_->lengthField(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(form_->lengthField()->text() == QStringLiteral("abc"),
                     qPrintable(QStringLiteral("paste %1 left %2 characters")
                                    .arg(way)
                                    .arg(form_->lengthField()->text().size())));
            QTest::keyClick(form_->lengthField(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(form_->lengthField()->text(), QString());
        }
    }

private:
    // Straight to the field, as a drag in progress would deliver it.
    static void drop_(QObject *field, QDropEvent *event) { field->event(event); }

    // Ctrl+V, Shift+Insert and the context menu's Paste.
    std::vector<std::function<void()>> pastes() {
        // Order matters: failure messages give the index (0 is Ctrl+V), and the long undo row uses
        // only the first entry. Each callable acts on the clipboard and selection as they are when
        // it is called.
        TEdit *edit = form_->lengthField();
        return {[edit] { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); },
                [edit] { QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); },
                [edit] {
                    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                            edit->mapToGlobal(QPoint(5, 5)));
                    QApplication::sendEvent(edit, &event);
                    // The event has been handled once sendEvent returns, so the menu is already a
                    // child of the field, under the object name Qt gives it.
                    auto *menu = edit->findChild<QMenu *>(QStringLiteral("qt_edit_menu"));
                    // A failure here returns from the lambda only; it is recorded, and the calling
                    // test goes on.
                    QVERIFY(menu);
                    QAction *paste = nullptr;
                    // Action texts may carry the shortcut after a tab, so only the part before it
                    // is compared, with Qt's own translated label.
                    for (QAction *action : menu->actions())
                        if (action->text().section(QLatin1Char('\t'), 0, 0) ==
                            QLineEdit::tr("&Paste"))
                            paste = action;
                    QVERIFY(paste);
                    paste->trigger();
                    // Deleted at once, so that the next lookup cannot find this menu again.
                    delete menu;
                }};
    }

    std::unique_ptr<TApplication> application_;
    // Set in initTestCase and never deleted by this class.
    TForm1 *form_ = nullptr;
};

QTEST_MAIN(FieldPasteTest)
#include "field_paste_test.moc"
