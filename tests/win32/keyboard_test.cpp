// Keys and clicks through the system's input queue: focus moves, activation
// of the button, and the field's selection.
#include "form_fixture.h"

#include "tests/support/keyboard_rows.h"

#include <string>
#include <vector>

namespace rose::test {
namespace {

// Drives the form with real key and mouse input and checks the focus, the field's selection, the
// button's style and its clicks. The fixture puts its own handler on the button, which counts
// clicks and keeps the sender. Tests start with the focus on the button, so focusField needs a
// single Tab to reach the field. Input takes effect only once messages are delivered, so press and
// click pump before a test reads any result.
class Keyboard : public Form1Window {
protected:
    void SetUp() override {
        // The base builds the form, so it has to run before the button is reached. The handler may
        // capture the fixture because TearDown destroys the form first.
        Form1Window::SetUp();
        form->computeButton()->SetOnClick([this](TObject *sender) {
            ++clicks;
            lastSender = sender;
        });
    }
    HWND button() const { return form->computeButton()->Handle(); }
    HWND field() const { return form->lengthField()->Handle(); }
    bool emphasised() const {
        // The low four bits hold the button's type as one number, not as separate flags, so they
        // are compared whole.
        return (GetWindowLongW(button(), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON;
    }
    std::pair<DWORD, DWORD> selection() const {
        DWORD start = 0;
        DWORD end = 0;
        // The two pointers receive full 32-bit positions. The end is the position after the last
        // selected character, so an equal pair is a bare caret.
        SendMessageW(field(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    void focusField() {
        press(VK_TAB);
        // A failed ASSERT leaves only this helper; the calling test still goes on.
        ASSERT_EQ(focus(), field());
    }
    // A left click at (x, y) of the form's client area.
    void click(int x, int y) {
        POINT at{x, y};
        // SetCursorPos takes screen coordinates, while callers give client ones.
        ClientToScreen(form->Handle(), &at);
        SetCursorPos(at.x, at.y);
        pump(30);
        INPUT inputs[2]{};
        inputs[0].type = inputs[1].type = INPUT_MOUSE;
        inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        // Press and release are sent apart so that the selection can be read while the mouse
        // button is still down.
        SendInput(1, &inputs[0], sizeof(INPUT));
        pump(60);
        pressedSelection = selection();
        SendInput(1, &inputs[1], sizeof(INPUT));
        pump(60);
    }

    int clicks = 0;
    TObject *lastSender = nullptr;
    std::pair<DWORD, DWORD> pressedSelection;
};

TEST_F(Keyboard, FirstShowingFocusesTheButtonWithTheDefaultEmphasis) {
    EXPECT_EQ(focus(), button());
    EXPECT_TRUE(emphasised());
    EXPECT_EQ(form->lengthField()->Text(), "");
}

TEST_F(Keyboard, LaterShowingsLeaveTheFocusWhereItWas) {
    focusField();
    ShowWindow(form->Handle(), SW_HIDE);
    pump(30);
    form->ShowAndActivate();
    ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == form->Handle(); }));
    pump(50);
    EXPECT_EQ(focus(), field());
}

class Keys : public Keyboard, public testing::WithParamInterface<KeyRow> {
protected:
    HWND place(Place where) const { return where == Place::Field ? field() : button(); }
    static WORD virtualKey(Key key) {
        switch (key) {
        case Key::Tab:
            return VK_TAB;
        case Key::Left:
            return VK_LEFT;
        case Key::Right:
            return VK_RIGHT;
        case Key::Up:
            return VK_UP;
        case Key::Down:
            return VK_DOWN;
        case Key::Enter:
        // Both Enter keys share one virtual key; the test tells them apart by the extended-key
        // flag.
        case Key::KeypadEnter:
            return VK_RETURN;
        case Key::Space:
            return VK_SPACE;
        case Key::Escape:
            return VK_ESCAPE;
        }
        return 0;
    }
};

// The rows every program runs (tests/support/keyboard_rows.h).
TEST_P(Keys, MoveTheFocusOrRunTheButtonAsTheTableSays) {
    const KeyRow &row = GetParam();
    if (row.from == Place::Field)
        focusField();
    ASSERT_EQ(focus(), place(row.from));
    std::vector<WORD> held;
    if (row.shift)
        held.push_back(VK_SHIFT);
    if (row.control)
        held.push_back(VK_CONTROL);
    if (row.alt)
        held.push_back(VK_MENU);
    // Ten is enough: three modifiers down, the key down and up, and three modifiers up make eight.
    INPUT inputs[10]{};
    UINT count = 0;
    for (const WORD modifier : held)
        inputs[count++] = keyInput(modifier, false);
    inputs[count++] = keyInput(virtualKey(row.key), false);
    inputs[count++] = keyInput(virtualKey(row.key), true);
    if (row.key == Key::KeypadEnter) {
        // The last two entries are the key's press and release only until the modifier releases
        // are added, so this must come before that loop.
        inputs[count - 2].ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
        inputs[count - 1].ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    }
    for (const WORD modifier : held)
        inputs[count++] = keyInput(modifier, true);
    // One call inserts the whole sequence, so no other input can fall between its events.
    SendInput(count, inputs, sizeof(INPUT));
    pump(150);
    EXPECT_EQ(focus(), place(row.to));
    EXPECT_EQ(clicks, row.clicks);
    if (row.clicks) {
        EXPECT_EQ(lastSender, form->computeButton());
    }
    EXPECT_EQ(emphasised(), row.to == Place::Button);
}

INSTANTIATE_TEST_SUITE_P(Table, Keys, testing::ValuesIn(kKeyRows),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(Keyboard, ArrowsInTheFieldMoveTheCaret) {
    // Up and Down move it as Left and Right do; Shift extends the selection.
    const struct {
        WORD key;
        bool shift;
        std::pair<DWORD, DWORD> selection;
    } cases[] = {
        {VK_LEFT, false, {1, 1}}, {VK_RIGHT, false, {3, 3}}, {VK_UP, false, {1, 1}},
        {VK_DOWN, false, {3, 3}}, {VK_UP, true, {1, 2}},     {VK_DOWN, true, {2, 3}},
    };
    form->lengthField()->SetText("1234");
    focusField();
    for (const auto &c : cases) {
        // Home drops the selection left by entering the field or by the case before. Two steps
        // right put the caret at 2, so Left gives {1, 1} and Shift with Down gives {2, 3}.
        press(VK_HOME);
        press(VK_RIGHT);
        press(VK_RIGHT);
        if (c.shift)
            press(c.key, {VK_SHIFT});
        else
            press(c.key);
        EXPECT_EQ(selection(), c.selection) << c.key << (c.shift ? " with Shift" : "");
        EXPECT_EQ(focus(), field());
    }
}

TEST_F(Keyboard, TheProgramFocusingTheFieldSelectsItsText) {
    // With the button disabled, the field is the first control that can take the focus.
    form->lengthField()->SetText("12,5");
    EnableWindow(button(), FALSE);
    // With no focus anywhere, the field is entered by the program's call and not by a key or a
    // click.
    SetFocus(nullptr);
    pump(30);
    ASSERT_EQ(selection(), std::make_pair(DWORD{0}, DWORD{0}));
    form->focusFirstControl();
    pump(30);
    EXPECT_EQ(focus(), field());
    EXPECT_EQ(selection(), std::make_pair(DWORD{0}, DWORD{4}));
}

TEST_F(Keyboard, EnterInTheFieldRunsNothingAndSelectsItsText) {
    focusField();
    press('1');
    press('2');
    EXPECT_EQ(form->lengthField()->Text(), "12");
    EXPECT_EQ(selection(), std::make_pair(DWORD{2}, DWORD{2}));
    press(VK_RETURN);
    EXPECT_EQ(clicks, 0);
    // Enter turns the caret at {2, 2} into a selection of both characters, while the button's
    // handler stays unrun.
    EXPECT_EQ(selection(), std::make_pair(DWORD{0}, DWORD{2}));
    EXPECT_EQ(focus(), field());
}

TEST_F(Keyboard, EnteringTheFieldByKeySelectsItsText) {
    form->lengthField()->SetText("10,5");
    focusField();
    EXPECT_EQ(selection(), std::make_pair(DWORD{0}, DWORD{4}));
    // The digit replaces the text because all four characters are selected; with a bare caret it
    // would be inserted.
    press('7');
    EXPECT_EQ(form->lengthField()->Text(), "7");
}

TEST_F(Keyboard, CtrlASelectsAll) {
    form->lengthField()->SetText("abc");
    focusField();
    // End drops the selection that entering the field made; otherwise Ctrl+A would have nothing to
    // prove.
    press(VK_END);
    EXPECT_EQ(selection(), std::make_pair(DWORD{3}, DWORD{3}));
    press('A', {VK_CONTROL});
    EXPECT_EQ(selection(), std::make_pair(DWORD{0}, DWORD{3}));
    press(VK_END);
    press('A', {VK_CONTROL, VK_SHIFT});
    EXPECT_EQ(selection(), std::make_pair(DWORD{0}, DWORD{3}));
    EXPECT_EQ(form->lengthField()->Text(), "abc");
}

TEST_F(Keyboard, ClickIntoTheFieldSelectsAllOnReleaseThenPlacesTheCaret) {
    form->lengthField()->SetText("12345");
    click(600 + 5, 184 + 5);
    EXPECT_EQ(focus(), field());
    // While the mouse button is down the five characters are not yet all selected; that comes with
    // the release.
    EXPECT_NE(pressedSelection, std::make_pair(DWORD{0}, DWORD{5}));
    EXPECT_EQ(selection(), std::make_pair(DWORD{0}, DWORD{5}));
    // Later clicks place the caret as usual (one that is not a double-click).
    pump(static_cast<int>(GetDoubleClickTime()) + 100);
    click(600 + 5, 184 + 5);
    EXPECT_EQ(selection().first, selection().second);
}

TEST_F(Keyboard, ClickOnTheButtonActivatesItOnce) {
    click(320 + 56, 272 + 20);
    // The press and the release together must count as a single click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lastSender, form->computeButton());
}

} // namespace
} // namespace rose::test
