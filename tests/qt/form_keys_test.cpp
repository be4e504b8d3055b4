// Focus and keys: tab order, arrows, Enter and Space on the button, the field's select-all rules.
#include "tests/support/keyboard_rows.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace rose;

// Drives a shown form with simulated keys and mouse clicks, then checks where the focus lands,
// what the length field has selected and how often the button fired. QtTest runs init() before and
// cleanup() after each test function, and for each data row too, so no case inherits focus, text
// or clicks from another. A slot ending in _data fills the table that the slot of the same name
// reads with QFETCH. The private helpers turn the shared key rows into Qt keys and count pixels on
// the real screen.
class FormKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<TForm1>();
        form_->loadLayout();
        // The counter belongs to the test object, which outlives each form, so without this reset
        // clicks would carry over into the next case.
        activations_ = 0;
        form_->computeButton()->SetOnClick([this](TObject *sender) {
            // A failed comparison leaves the lambda before the increment, so a wrong sender also
            // shows up as a missing activation.
            QCOMPARE(sender, static_cast<TObject *>(form_->computeButton()));
            ++activations_;
        });
        form_->show();
        form_->activateWindow();
        // QApplication::focusWidget() reports a control only in the active window, so the focus
        // checks need this wait. If it fails, QtTest skips the test function.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void initialFocusIsTheDefaultButton() {
        QCOMPARE(QApplication::focusWidget(), form_->computeButton());
        QVERIFY(form_->computeButton()->isDefault());
        QCOMPARE(form_->lengthField()->text(), QString());
    }

    void firstShowingFocusesTheButton() {
        // Before the window is activated: the form chose the focus itself.
        TForm1 form;
        form.loadLayout();
        form.show();
        // This asks the form for its own remembered focus child, which is set even while the
        // window is inactive; QApplication::focusWidget() would not do here.
        QCOMPARE(form.focusWidget(), static_cast<QWidget *>(form.computeButton()));
    }

    void laterShowingsLeaveTheFocusWhereItWas() {
        // The focus first moves off the button, so a form that chose its initial control again on
        // the second showing would be caught.
        QTest::keyClick(form_->computeButton(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form_->lengthField()));
        form_->hide();
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(form_->focusWidget(), static_cast<QWidget *>(form_->lengthField()));
    }

    void arrowsInTheFieldMoveTheCaret_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("caret");
        // The caret starts at 2 in "abcd", so Left and Up must give 1, Right and Down 3.
        QTest::newRow("Left") << int(Qt::Key_Left) << 1;
        QTest::newRow("Right") << int(Qt::Key_Right) << 3;
        QTest::newRow("Up") << int(Qt::Key_Up) << 1;
        QTest::newRow("Down") << int(Qt::Key_Down) << 3;
    }
    void arrowsInTheFieldMoveTheCaret() {
        QFETCH(int, key);
        QFETCH(int, caret);
        form_->lengthField()->setText(QStringLiteral("abcd"));
        QTest::keyClick(form_->computeButton(), Qt::Key_Tab);
        // Tabbing in selected the whole text. The caret goes to the middle so that a step in
        // either direction is visible.
        form_->lengthField()->setCursorPosition(2);
        QTest::keyClick(form_->lengthField(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form_->lengthField()));
        QCOMPARE(form_->lengthField()->cursorPosition(), caret);
        QVERIFY(!form_->lengthField()->hasSelectedText());
    }

    void selectionShowsOnlyWhileTheFieldHasTheFocus() {
        TEdit *field = form_->lengthField();
        field->setText(QStringLiteral("12345678"));
        QTest::keyClick(form_->computeButton(), Qt::Key_Tab);
        QVERIFY(field->hasSelectedText());
        // The expected colours come from the application's palette for this control, not from
        // field->palette(), so a change the field makes to its own palette cannot shift the
        // expectation.
        const QPalette platform = QApplication::palette(field);
        const QColor active = platform.color(QPalette::Active, QPalette::Highlight);
        const QColor inactive = platform.color(QPalette::Inactive, QPalette::Highlight);
        // If the inactive highlight equalled the field's ground, counting its pixels below would
        // count plain background and say nothing about the selection.
        QVERIFY(inactive != platform.color(QPalette::Inactive, QPalette::Base));
        // Painting follows from the event loop; the wait lets it reach the screen before the
        // pixels are read.
        QTest::qWait(50);
        QVERIFY(pixelsOf(field, active) > 20);

        QWidget other;
        other.setGeometry(10, 10, 200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::qWait(50);
        QVERIFY(!field->hasFocus());
        QCOMPARE(pixelsOf(field, inactive), 0);
        QCOMPARE(pixelsOf(field, active), 0);
        // The selection itself survives the loss of focus; only its drawing disappears.
        QVERIFY(field->hasSelectedText());

        other.hide();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::qWait(50);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
        QVERIFY(pixelsOf(field, active) > 20);
    }

    // The rows every program runs (tests/support/keyboard_rows.h).
    void keys_data() {
        QTest::addColumn<int>("row");
        // The table holds just the row's index, which keys() uses to look the record up again.
        for (std::size_t at = 0; at < test::kKeyRows.size(); ++at)
            QTest::newRow(test::kKeyRows[at].name) << int(at);
    }

    void keys() {
        QFETCH(int, row);
        const test::KeyRow &key = test::kKeyRows[static_cast<std::size_t>(row)];
        const auto place = [&](test::Place where) {
            return where == test::Place::Field ? static_cast<QWidget *>(form_->lengthField())
                                               : form_->computeButton();
        };
        // init() leaves the focus on the button, so only rows that start in the field need a Tab
        // first.
        if (key.from == test::Place::Field)
            QTest::keyClick(form_.get(), Qt::Key_Tab);
        // Checking the start separately keeps a wrong starting place from being mistaken for a
        // wrong move.
        QCOMPARE(QApplication::focusWidget(), place(key.from));
        Qt::KeyboardModifiers modifiers;
        if (key.shift)
            modifiers |= Qt::ShiftModifier;
        if (key.control)
            modifiers |= Qt::ControlModifier;
        if (key.alt)
            modifiers |= Qt::AltModifier;
        QTest::keyClick(QApplication::focusWidget(), qtKey(key.key, key.shift), modifiers);
        QCOMPARE(QApplication::focusWidget(), place(key.to));
        QCOMPARE(activations_, key.clicks);
        // The button is the default only while it has the focus, so this must change along with
        // key.to.
        QCOMPARE(form_->computeButton()->isDefault(), key.to == test::Place::Button);
    }

    void mouseClickActivatesOnce() {
        QTest::mouseClick(form_->computeButton(), Qt::LeftButton);
        QCOMPARE(activations_, 1);
        // Clicks on labels, the picture and the background do nothing.
        QTest::mouseClick(form_->heading(), Qt::LeftButton);
        QTest::mouseClick(form_->photograph(), Qt::LeftButton);
        QTest::mouseClick(form_.get(), Qt::LeftButton, {}, QPoint(5, 5));
        // Still 1, from the button click above: the counter is not reset between the clicks.
        QCOMPARE(activations_, 1);
        QCOMPARE(QApplication::focusWidget(), form_->computeButton());
    }

    void tabbingIntoTheFieldSelectsAll() {
        form_->lengthField()->setText(QStringLiteral("12.5"));
        QTest::keyClick(form_->computeButton(), Qt::Key_Tab);
        QCOMPARE(form_->lengthField()->selectedText(), QStringLiteral("12.5"));
        // Typing replaces it.
        QTest::keyClicks(form_->lengthField(), QStringLiteral("20"));
        QCOMPARE(form_->lengthField()->text(), QStringLiteral("20"));
        // An arrow key from the button selects it too.
        QTest::keyClick(form_->lengthField(), Qt::Key_Tab);
        // The Tab before this took the focus back to the button, so Left has to bring it into the
        // field again.
        QTest::keyClick(form_->computeButton(), Qt::Key_Left);
        QCOMPARE(form_->lengthField()->selectedText(), QStringLiteral("20"));
    }

    void theProgramFocusingTheFieldSelectsItsText() {
        // With the button disabled, the field is the first control that can take the focus.
        form_->lengthField()->setText(QStringLiteral("12.5"));
        form_->computeButton()->setEnabled(false);
        // Disabling the focused button makes Qt pass the focus on, possibly to the field. Dropping
        // focus and selection here means both must come from focusFirstControl().
        form_->lengthField()->clearFocus();
        form_->lengthField()->deselect();
        form_->focusFirstControl();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form_->lengthField()));
        QCOMPARE(form_->lengthField()->selectedText(), QStringLiteral("12.5"));
    }

    void ctrlASelectsAllWithOrWithoutShift() {
        form_->lengthField()->setText(QStringLiteral("abc"));
        QTest::keyClick(form_->computeButton(), Qt::Key_Tab);
        for (const Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                                 Qt::ControlModifier | Qt::ShiftModifier}) {
            // End drops the selection left by the Tab or by the previous round, so the text found
            // selected afterwards is due to this key alone.
            QTest::keyClick(form_->lengthField(), Qt::Key_End);
            QVERIFY(!form_->lengthField()->hasSelectedText());
            QTest::keyClick(form_->lengthField(), Qt::Key_A, held);
            QCOMPARE(form_->lengthField()->selectedText(), QStringLiteral("abc"));
        }
        // With Alt it is not ours to answer.
        QTest::keyClick(form_->lengthField(), Qt::Key_End);
        QTest::keyClick(form_->lengthField(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!form_->lengthField()->hasSelectedText());
    }

    void enterReleasedInTheFieldSelectsAll() {
        form_->lengthField()->setText(QStringLiteral("abc"));
        QTest::keyClick(form_->computeButton(), Qt::Key_Tab);
        QTest::keyClick(form_->lengthField(), Qt::Key_End);
        QVERIFY(!form_->lengthField()->hasSelectedText());
        // Press and release are sent apart because the selection must appear only on release; a
        // single keyClick could not tell the two.
        QTest::keyPress(form_->lengthField(), Qt::Key_Return);
        QVERIFY(!form_->lengthField()->hasSelectedText());
        QTest::keyRelease(form_->lengthField(), Qt::Key_Return);
        QCOMPARE(form_->lengthField()->selectedText(), QStringLiteral("abc"));
        QCOMPARE(activations_, 0);
    }

    void focusingClickSelectsAllOnReleaseLaterClicksPlaceTheCaret() {
        form_->lengthField()->setText(QStringLiteral("100.75"));
        QTest::mousePress(form_->lengthField(), Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(QApplication::focusWidget(), form_->lengthField());
        QVERIFY(!form_->lengthField()->hasSelectedText());
        QTest::mouseRelease(form_->lengthField(), Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(form_->lengthField()->selectedText(), QStringLiteral("100.75"));
        // The field already has the focus now, so the same click at the same point must leave
        // nothing selected.
        QTest::mouseClick(form_->lengthField(), Qt::LeftButton, {}, QPoint(10, 5));
        QVERIFY(!form_->lengthField()->hasSelectedText());
        QCOMPARE(activations_, 0);
    }

private:
    // The key as Qt's keyboard reports it (Shift+Tab comes as Backtab).
    static Qt::Key qtKey(test::Key key, bool shift) {
        // There is no default case, so a compiler can warn when test::Key gains a value that is
        // not mapped here.
        switch (key) {
        case test::Key::Tab:
            return shift ? Qt::Key_Backtab : Qt::Key_Tab;
        case test::Key::Left:
            return Qt::Key_Left;
        case test::Key::Right:
            return Qt::Key_Right;
        case test::Key::Up:
            return Qt::Key_Up;
        case test::Key::Down:
            return Qt::Key_Down;
        case test::Key::Enter:
            return Qt::Key_Return;
        // Qt calls the main key Key_Return and the keypad's Key_Enter, so the names cross over
        // here.
        case test::Key::KeypadEnter:
            return Qt::Key_Enter;
        case test::Key::Space:
            return Qt::Key_Space;
        case test::Key::Escape:
            return Qt::Key_Escape;
        }
        return Qt::Key_unknown;
    }

    // Pixels of `colour` in the control as the screen shows it.
    int pixelsOf(QWidget *control, const QColor &colour) const {
        // grabWindow() takes its offset from the window's corner, so the control's corner is
        // mapped into the form first.
        const QPoint at = control->mapTo(form_.get(), QPoint());
        const QImage shot =
            QGuiApplication::primaryScreen()
                ->grabWindow(form_->winId(), at.x(), at.y(), control->width(), control->height())
                .toImage();
        int count = 0;
        // Only exact matches count, each adding 1; blended edge pixels of letters are left out.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                count += shot.pixelColor(x, y) == colour;
        return count;
    }

    std::unique_ptr<TForm1> form_;
    int activations_ = 0;
};

// Supplies main() with the QApplication that the widgets need before any form is built.
QTEST_MAIN(FormKeysTest)
#include "form_keys_test.moc"
