// The key rule over a form of no toolkit with a button and a field, as the
// program's window has them: the same rows the Qt and Win32 windows answer.
#include "tests/support/keyboard_rows.h"
#include "toolkit/tcustom_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rose::test {
namespace {

// Plays key strokes against a form made of stub controls and checks where the focus goes, what
// gets clicked and which KeyAction comes back. TwoControlForm builds its controls from a JSON
// record that its own Services hands out, then keeps the focused control in a plain member, which
// GiveFocus writes and the tests also set by hand. handleKey is told which control has the stroke;
// a move of the focus comes back through GiveFocus, and an activation ends in the published Run
// handler, which counts it.
struct Button : IButton {
    void SetName(const std::string &) override {}
    void SetBounds(const Bounds &) override {}
    void SetCaption(const std::string &) override {}
    void SetFont(const FontRequest &) override {}
    void SetOnClick(TNotifyEvent handler) override { onClick = std::move(handler); }
    void Click() override { onClick(nullptr); }
    TNotifyEvent onClick;
};

struct Field : IEdit {
    void SetName(const std::string &) override {}
    void SetBounds(const Bounds &) override {}
    std::string Text() const override { return {}; }
    void SetText(const std::string &) override {}
    void SetAccessibleName(const std::string &) override {}
};

// The field comes first in the record but second in tab order, so the
// focus moves follow the tab order, not the record's.
class TwoControlForm : public TCustomForm {
public:
    // `more` adds controls after them in tab order.
    explicit TwoControlForm(std::string more = "")
        : TCustomForm(services_), more_(std::move(more)) {
        // resourceAt dereferences this pointer, so it has to be set before loadLayout asks for the
        // record.
        services_.more = &more_;
        // The record names Run as the button's OnClick and loadLayout looks that name up, so it
        // must be published first.
        publish("Run", [this](TObject *) { ++clicks; });
        loadLayout();
    }
    std::string ClassName() const override { return "TKeyForm"; }
    void HandleNeeded() override {}
    // Showing gives the first focus, which arrives in GiveFocus with the cause Program.
    void ShowAndActivate() override { windowShown(); }

    IControl *focus = nullptr;
    std::vector<FocusCause> causes;
    int clicks = 0;

protected:
    void SetName(const std::string &) override {}
    void SetCaption(const std::string &) override {}
    void SetColor(Rgb) override {}
    void SetDesignedPlace(int, int, int, int) override {}
    ILabel *NewLabel() override { return nullptr; }
    IEdit *NewEdit() override { return make<Field>(); }
    IButton *NewButton() override { return make<Button>(); }
    IImage *NewImage() override { return nullptr; }
    void SetTabOrder(const std::vector<IControl *> &) override {}
    void HideWindow() override {}
    // No control refuses the focus, so the tab order alone decides where a move lands.
    bool CanTakeFocus(IControl *, bool) const override { return true; }
    int ClientWidth() const override { return 0; }
    int WidestClientWidth() const override { return 0; }
    void SetClientWidth(int) override {}
    InSight Sighted(const Bounds &) const override { return {}; }
    void ScrollView(ScrollStep) override {}
    void GiveFocus(IControl *control, FocusCause cause) override {
        focus = control;
        causes.push_back(cause);
    }

private:
    // The form's only resource is its record.
    struct Services final : BackendServices {
        const std::string *more = nullptr;
        // Any path under forms/ gets the same record, so the class name plays no part in finding
        // it; other paths have no resource.
        std::optional<std::string> resourceAt(const std::string &path) const override {
            if (!path.starts_with("forms/"))
                return std::nullopt;
            // The text of `more` goes in just before the array closes, so unless it is empty it
            // has to begin with a comma, as the third button's does.
            return R"({"Name": "KeyForm", "Controls": [
                {"Class": "TEdit", "Name": "Field", "TabOrder": 1},
                {"Class": "TButton", "Name": "Button", "TabOrder": 0, "OnClick": "Run"})" +
                   *more + "]}";
        }
        bool faceInstalled(const std::string &) const override { return true; }
        int textWidth(const std::string &, const FontRequest &) const override { return 0; }
    };

    // The form gets a bare pointer, taken before the move empties the unique_ptr; owned_ keeps the
    // control alive as long as the form.
    template <typename Control> Control *make() {
        auto control = std::make_unique<Control>();
        Control *made = control.get();
        owned_.push_back(std::move(control));
        return made;
    }
    Services services_;
    std::vector<std::unique_ptr<IControl>> owned_;
    std::string more_;
};

// Both Enter keys become one name here, so the rule can't tell them apart.
KeyName keyName(Key key) {
    switch (key) {
    case Key::Tab:
        return KeyName::Tab;
    case Key::Left:
        return KeyName::Left;
    case Key::Right:
        return KeyName::Right;
    case Key::Up:
        return KeyName::Up;
    case Key::Down:
        return KeyName::Down;
    case Key::Enter:
    case Key::KeypadEnter:
        return KeyName::Enter;
    case Key::Space:
        return KeyName::Space;
    case Key::Escape:
        return KeyName::Escape;
    }
    return KeyName::Other;
}

class KeyRule : public testing::TestWithParam<KeyRow> {};

// Each row is a full stroke, a press and then a release, starting from the control the row names;
// focus and clicks are checked only after both.
TEST_P(KeyRule, MovesTheFocusAndActivatesAsTheWindowsDo) {
    const KeyRow &row = GetParam();
    TwoControlForm form;
    IControl *button = form.FindComponent("Button");
    IControl *field = form.FindComponent("Field");
    form.ShowAndActivate();
    ASSERT_EQ(form.focus, button) << "the first showing focuses the first tab stop";
    IControl *from = row.from == Place::Button ? button : field;
    form.focus = from;
    KeyStroke stroke{keyName(row.key), row.shift, row.control, row.alt};
    const KeyAction press = form.handleKey(from, stroke);
    stroke.phase = KeyPhase::Release;
    // The release goes to whatever has the focus by now: after Tab from the button it arrives at
    // the field.
    form.handleKey(form.focus, stroke);
    EXPECT_EQ(form.focus, row.to == Place::Button ? button : field);
    // Space reaches the native button, which activates on its release.
    const bool nativeSpace = row.key == Key::Space && row.from == Place::Button;
    // No native button stands behind this form, so Space on the button counts no click here even
    // where the row expects one.
    EXPECT_EQ(form.clicks, nativeSpace ? 0 : row.clicks);
    if (nativeSpace) {
        EXPECT_EQ(press, KeyAction::Native);
    } else if (row.clicks > 0 || row.to != row.from) {
        // A row that neither clicks nor moves the focus has its press action left unchecked.
        EXPECT_EQ(press, KeyAction::Ignore) << "the control must not see a key the form used";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, KeyRule, testing::ValuesIn(kKeyRows),
                         [](const auto &row) { return std::string(row.param.name); });

// What the form leaves to the field: the caret, and selecting the whole text.
TEST(KeyRuleField, LeavesCaretAndSelectionToTheField) {
    struct Case {
        KeyStroke stroke;
        KeyAction action;
    };
    // After the key come shift, control and alt, then a member left at its default, the phase and
    // repeat: V with false, true is Ctrl+V, Insert with true is Shift+Insert. A further modifier
    // can turn a rule off, as Alt does for Ctrl+A, while Shift leaves Ctrl+A selecting.
    const Case cases[] = {
        {{KeyName::Up}, KeyAction::CaretBackward},
        {{KeyName::Down, true}, KeyAction::CaretForward},
        {{KeyName::Up, false, true}, KeyAction::Native},
        {{KeyName::Down, false, false, true}, KeyAction::Native},
        {{KeyName::Left}, KeyAction::Native},
        {{KeyName::A, false, true}, KeyAction::SelectAll},
        {{KeyName::A, true, true}, KeyAction::SelectAll},
        {{KeyName::A, false, true, true}, KeyAction::Native},
        {{KeyName::A}, KeyAction::Native},
        {{KeyName::V, false, true}, KeyAction::Paste},
        {{KeyName::V, true, true}, KeyAction::Native},
        {{KeyName::V, false, true, true}, KeyAction::Native},
        {{KeyName::Insert, true}, KeyAction::Paste},
        {{KeyName::Insert, false, true}, KeyAction::Native},
        {{KeyName::Insert, true, false, true}, KeyAction::Native},
        {{KeyName::Tab, false, true}, KeyAction::Native},
        {{KeyName::Enter, false, false, false, {}, KeyPhase::Release}, KeyAction::SelectAll},
        {{KeyName::Enter, false, false, false, {}, KeyPhase::Release, true}, KeyAction::Native},
        {{KeyName::Space, false, false, false, {}, KeyPhase::Release}, KeyAction::Native},
    };
    TwoControlForm form;
    IControl *field = form.FindComponent("Field");
    for (const Case &c : cases) {
        // The field is passed as the stroke's control, so the form needs neither showing nor a
        // focus first.
        EXPECT_EQ(form.handleKey(field, c.stroke), c.action)
            << "key " << static_cast<int>(c.stroke.key) << " shift " << c.stroke.shift
            << " control " << c.stroke.control << " alt " << c.stroke.alt << " release "
            << (c.stroke.phase == KeyPhase::Release) << " repeat " << c.stroke.repeat;
    }
    EXPECT_EQ(form.clicks, 0);
}

// The button is activated by Enter only while it has the focus, and it
// shows the emphasis exactly then.
TEST(KeyRuleButton, EnterReleasedOnTheButtonSelectsNothing) {
    TwoControlForm form;
    IControl *button = form.FindComponent("Button");
    // The same release on the field answers SelectAll; the control passed in makes the difference.
    EXPECT_EQ(form.handleKey(button, {KeyName::Enter, false, false, false, {}, KeyPhase::Release}),
              KeyAction::Native);
    EXPECT_TRUE(showsDefaultEmphasis(FocusedKind::Button));
    EXPECT_FALSE(showsDefaultEmphasis(FocusedKind::Field));
    EXPECT_FALSE(showsDefaultEmphasis(FocusedKind::Other));
}

TEST(SelectionRule, KeyboardAndProgramSelectAllAClickOnReleaseAReturnKeeps) {
    EXPECT_EQ(entrySelection(FocusCause::Keyboard), EntrySelection::All);
    EXPECT_EQ(entrySelection(FocusCause::Program), EntrySelection::All);
    EXPECT_EQ(entrySelection(FocusCause::Click), EntrySelection::AllOnRelease);
    EXPECT_EQ(entrySelection(FocusCause::Return), EntrySelection::Keep);
}

// With three controls a move backward is told from one forward.
TEST(KeyRuleFocus, ShiftTabAndLeftOrUpGoBackward) {
    TwoControlForm form(R"(, {"Class": "TButton", "Name": "Third", "TabOrder": 2})");
    IControl *button = form.FindComponent("Button");
    IControl *field = form.FindComponent("Field");
    IControl *third = form.FindComponent("Third");
    // Third is last in tab order, so forward wraps round to the button at 0 and backward goes to
    // the field at 1.
    const struct {
        KeyStroke stroke;
        IControl *to;
    } cases[] = {
        {{KeyName::Tab}, button},  {{KeyName::Tab, true}, field}, {{KeyName::Right}, button},
        {{KeyName::Down}, button}, {{KeyName::Left}, field},      {{KeyName::Up}, field},
    };
    for (const auto &c : cases) {
        // Every case starts again from the third control, since the one before has moved the
        // focus.
        form.focus = third;
        form.handleKey(third, c.stroke);
        EXPECT_EQ(form.focus, c.to)
            << "key " << static_cast<int>(c.stroke.key) << " shift " << c.stroke.shift;
    }
}

TEST(KeyRuleFocus, TheFirstShowingAndKeyMovesTellTheFieldWhy) {
    TwoControlForm form;
    form.ShowAndActivate();
    // The showing has put the focus on the button at tab order 0, so Tab leads to the field at 1.
    form.handleKey(form.focus, {KeyName::Tab});
    EXPECT_EQ(form.focus, form.FindComponent("Field"));
    EXPECT_EQ(form.causes, (std::vector{FocusCause::Program, FocusCause::Keyboard}));
}

} // namespace
} // namespace rose::test
