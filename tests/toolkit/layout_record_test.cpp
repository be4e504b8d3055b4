// The layout record is read and applied once, for every backend: the designed
// record's values, the errors of a bad record, and what a form is asked to do.
#include "core/exceptions.h"
#include "tests/support/recording_host.h"
#include "toolkit/host.h"
#include "toolkit/layout_record.h"
#include "toolkit/tcustom_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

using namespace rose;

namespace {

// Feeds layout records as JSON text to parseLayoutRecord and to forms derived from TCustomForm,
// and checks the values read, the error messages and the calls a record causes. RecordingForm and
// its controls write what is asked of them into one shared log, so the order of its lines is the
// order of the calls. Resources, installed faces and character widths are globals that
// TestServices reads at each call and FormFromRecord clears before each of its tests. A test fills
// them first, then calls loadLayout, and ShowAndActivate too where focus or label fitting is
// checked.
std::map<std::string, std::string> gResources;
// The fonts of this machine: the families installed, and how wide one
// character of each is at its natural width, per pixel of height.
std::set<std::string> gInstalled;
std::map<std::string, double> gCharacterWidth;

// The whole file is read as bytes, with no newline translation. A file that can't be opened gives
// an empty string, not an exception.
std::string designedRecord() {
    std::ifstream file(ROSE_DESIGNED_RECORD, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The platform of this test: the resources and fonts above.
struct TestServices final : BackendServices {
    std::optional<std::string> resourceAt(const std::string &path) const override {
        const auto found = gResources.find(path);
        if (found == gResources.end())
            return std::nullopt;
        return found->second;
    }
    bool faceInstalled(const std::string &family) const override {
        return gInstalled.contains(family);
    }
    // The width is bytes times height times the face's factor, scaled by the stretch in percent
    // and rounded down: ten letters at height -10 and 0.5 make 50, at 198 percent 99. The size
    // counts UTF-8 bytes, so a letter such as ť counts twice. A family with no entry measures 0.
    int textWidth(const std::string &text, const FontRequest &font) const override {
        return static_cast<int>(std::floor(static_cast<double>(text.size()) *
                                           std::abs(font.height) * gCharacterWidth[font.name] *
                                           font.stretch / 100));
    }
};
// One instance can serve every form because it holds no state; its answers change with the
// globals, even between two loads of the same form.
const TestServices gServices;

} // namespace

// A bad part gives an empty path, not an exception. The rows try an empty folder, an empty name,
// and a slash inside either of them.
TEST(ResourcePath, TheFolderIsPartOfTheNameAndAnEmptyOrNestedPartNamesNothing) {
    EXPECT_EQ(resourcePath("forms", "TFORM1"), "forms/TFORM1");
    EXPECT_EQ(resourcePath("images", "roses.jpg"), "images/roses.jpg");
    for (const auto &[folder, name] : {std::pair<std::string_view, std::string_view>{"", "x"},
                                       {"forms", ""},
                                       {"a/b", "c"},
                                       {"forms", "../TFORM1"}})
        EXPECT_EQ(resourcePath(folder, name), "") << folder << " " << name;
}

TEST(LayoutRecord, DesignedRecordHoldsTheWindow) {
    const FormRecord form = parseLayoutRecord(designedRecord());
    EXPECT_EQ(form.className, "TForm1");
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ((std::vector{form.left, form.top, form.clientWidth, form.clientHeight}),
              (std::vector{1126, 123, 763, 741}));
    EXPECT_EQ(form.caption, "Záhon");
    EXPECT_EQ(form.color, clFuchsia);

    std::vector<std::string> names;
    for (const ControlRecord &control : form.controls)
        names.push_back(control.className + " " + control.name);
    EXPECT_EQ(names, (std::vector<std::string>{"TLabel Label1", "TLabel Label2", "TLabel Label3",
                                               "TButton Button1", "TLabel Label4", "TEdit Edit1",
                                               "TImage Image1"}));

    const ControlRecord &label1 = form.controls[0];
    EXPECT_EQ(label1.bounds, (Bounds{168, 48, 446, 68}));
    EXPECT_EQ(label1.caption, "ZÁHON RUŽÍ");
    EXPECT_EQ(label1.font, (FontRequest{"Bank Gothic Lt AT", -64, clWhite, 238, FontPitch::Variable,
                                        FontQuality::Draft}));
    const ControlRecord &button = form.controls[3];
    EXPECT_EQ(button.font->color, clOlive);
    EXPECT_EQ(button.tabOrder, 0);
    EXPECT_EQ(button.onClick, "Button1Click");
    // A property left out of the record stays unset, which is not the same as an empty caption;
    // the fourth label has no caption at all.
    EXPECT_FALSE(form.controls[4].caption.has_value());
    EXPECT_EQ(form.controls[5].tabOrder, 1);
    EXPECT_FALSE(form.controls[5].font.has_value());
    EXPECT_EQ(form.controls[6].picture->kind, "TJpegImage");
    EXPECT_EQ(form.controls[2].caption, "Aka dlhá je strana záhonu?");
}

struct BadRecord {
    const char *name;
    const char *record;
    const char *message;
};

class LayoutRecordErrors : public testing::TestWithParam<BadRecord> {};

// The message is compared whole. Only EReadError is caught, so another type of exception fails the
// test by escaping, and a record accepted by mistake reaches FAIL.
TEST_P(LayoutRecordErrors, AreReadErrorsNamingTheFault) {
    try {
        parseLayoutRecord(GetParam().record);
        FAIL() << "no error";
    } catch (const EReadError &e) {
        EXPECT_EQ(e.message(), GetParam().message);
    }
}

// An unknown property is named by its full path, Font.Style for one inside a font, and an unknown
// colour or pitch by its value. HugePosition is 1000 times 2^32: cut to its low 32 bits it would
// be 0 and pass for a position, so the range has to be checked before narrowing.
INSTANTIATE_TEST_SUITE_P(
    Rows, LayoutRecordErrors,
    testing::Values(
        BadRecord{"NotJson", "{\"Left\": 1",
                  "Invalid stream format: the layout record is not a JSON object"},
        BadRecord{"NotAnObject", "[1, 2]",
                  "Invalid stream format: the layout record is not a JSON object"},
        BadRecord{"UnknownProperty", "{\"Colour\": \"clFuchsia\"}",
                  "Property Colour does not exist"},
        BadRecord{"UnknownColour", "{\"Color\": \"clPink\"}", "Invalid property value: clPink"},
        BadRecord{"NumberAsText", "{\"Left\": \"1126\"}", "Invalid property value: Left"},
        BadRecord{"FractionalPosition", "{\"Top\": 12.5}", "Invalid property value: Top"},
        BadRecord{"HugePosition", "{\"Top\": 4294967296000}", "Invalid property value: Top"},
        BadRecord{"UnknownControlProperty",
                  "{\"Controls\": [{\"Class\": \"TLabel\", \"Hint\": \"x\"}]}",
                  "Property Hint does not exist"},
        BadRecord{"UnknownFontProperty",
                  "{\"Controls\": [{\"Class\": \"TLabel\", \"Font\": {\"Style\": 1}}]}",
                  "Property Font.Style does not exist"},
        BadRecord{"UnknownPitch",
                  "{\"Controls\": [{\"Class\": \"TLabel\", \"Font\": {\"Pitch\": \"fpWide\"}}]}",
                  "Invalid property value: fpWide"},
        BadRecord{"ControlNotAnObject", "{\"Controls\": [7]}",
                  "Invalid stream format: a control is not an object"}),
    [](const testing::TestParamInfo<BadRecord> &row) { return std::string(row.param.name); });

// A form of no toolkit: it writes down what the record asks of it.
class RecordingForm : public TCustomForm {
public:
    // One class plays all four kinds, so a test can reach any control through `controls` whatever
    // the form asked for. Lines about a property are indented under the line with the control's
    // kind and name.
    struct Control : ILabel, IEdit, IButton, IImage {
        Control(std::vector<std::string> &log, std::string kind)
            : log_(log), kind_(std::move(kind)) {}
        void SetName(const std::string &name) override { log_.push_back(kind_ + " " + name); }
        void SetBounds(const Bounds &b) override {
            log_.push_back("  bounds " + std::to_string(b.left) + "," + std::to_string(b.top) +
                           " " + std::to_string(b.width) + "x" + std::to_string(b.height));
        }
        std::string Caption() const override { return caption_; }
        void SetCaption(const std::string &caption) override {
            caption_ = caption;
            log_.push_back("  caption " + caption);
        }
        void SetCutWidth(int width) override { log_.push_back("  cut " + std::to_string(width)); }
        // The stretch is written only when it isn't 100, so a face used as it is logs just its
        // name.
        void SetFont(const FontRequest &font) override {
            log_.push_back("  font " + font.name +
                           (font.stretch == 100 ? "" : " " + std::to_string(font.stretch) + "%"));
        }
        std::string Text() const override { return {}; }
        void SetText(const std::string &text) override { log_.push_back("  text " + text); }
        void SetAccessibleName(const std::string &) override {}
        void SetOnClick(TNotifyEvent handler) override {
            log_.push_back("  onclick");
            onClick = std::move(handler);
        }
        void SetPicture(const std::string &jpeg) override {
            log_.push_back("  picture " + std::to_string(jpeg.size()) + " bytes");
        }
        void Click() override {}
        TNotifyEvent onClick;

    private:
        std::vector<std::string> &log_;
        std::string kind_;
        std::string caption_;
    };

    // The class name picks the record: TWindow is looked up as forms/TWINDOW. Clicked is published
    // here, before any loadLayout, because the record's OnClick is resolved by name while loading.
    explicit RecordingForm(std::string className)
        : TCustomForm(gServices), className_(std::move(className)) {
        publish("Clicked", [this](TObject *) { log.push_back("clicked"); });
    }
    std::string ClassName() const override { return className_; }
    void HandleNeeded() override {}
    void ShowAndActivate() override { windowShown(); }

    // Controls that can take the focus, by their place in `controls`.
    std::vector<bool> focusable;

    std::vector<std::string> log;
    // A control's place here is its number in the log, #0 for the first one made. Declared after
    // `log`, so the controls are destroyed before the log they refer to.
    std::vector<std::unique_ptr<Control>> controls;

protected:
    void SetName(const std::string &name) override { log.push_back("form " + name); }
    void SetCaption(const std::string &caption) override { log.push_back("caption " + caption); }
    // Only the green part is written, so clFuchsia logs as 0.
    void SetColor(Rgb color) override { log.push_back("color " + std::to_string(color.green)); }
    void SetDesignedPlace(int left, int top, int width, int height) override {
        log.push_back("place " + std::to_string(left) + "," + std::to_string(top) + " " +
                      std::to_string(width) + "x" + std::to_string(height));
    }
    ILabel *NewLabel() override { return add("label"); }
    IEdit *NewEdit() override { return add("edit"); }
    IButton *NewButton() override { return add("button"); }
    IImage *NewImage() override { return add("image"); }
    void SetTabOrder(const std::vector<IControl *> &order) override {
        std::string line = "tab order";
        for (IControl *control : order)
            for (const auto &known : controls)
                if (static_cast<IButton *>(known.get()) == dynamic_cast<IButton *>(control))
                    line += " #" + std::to_string(&known - controls.data());
        log.push_back(line);
    }
    void HideWindow() override { log.push_back("hide"); }
    // A control with no entry in `focusable` can't take the focus, so in a form where a test sets
    // none, no control can.
    bool CanTakeFocus(IControl *control, bool) const override {
        const std::size_t at = indexOf(control);
        return at < focusable.size() && focusable[at];
    }
    void GiveFocus(IControl *control, FocusCause) override {
        log.push_back("focus #" + std::to_string(indexOf(control)));
    }
    int ClientWidth() const override { return clientWidth; }
    int WidestClientWidth() const override { return widestClient; }
    // Stored as well as logged, so the next label is fitted against the widened window.
    void SetClientWidth(int width) override {
        clientWidth = width;
        log.push_back("client width " + std::to_string(width));
    }
    // What is in sight, in the client area's coordinates.
    InSight Sighted(const Bounds &b) const override {
        return {view, {b.left, b.top, b.width, b.height}};
    }
    // The view really moves, so a label brought into sight is still in sight at the next call.
    void ScrollView(ScrollStep step) override {
        view.left += step.across;
        view.top += step.down;
        log.push_back("scroll " + std::to_string(step.across) + "," + std::to_string(step.down));
    }

public:
    int clientWidth = 763;
    int widestClient = 1900;
    // Everything in sight, unless a test says otherwise.
    ScreenRect view{0, 0, 10000, 10000};

private:
    // The form may hold a control through another of its four interfaces, where the address can
    // differ. The dynamic_cast crosses over to the IButton part, so both sides compare the same
    // one. A control not found gives controls.size(), which CanTakeFocus answers with false.
    std::size_t indexOf(IControl *control) const {
        for (std::size_t at = 0; at < controls.size(); ++at)
            if (static_cast<IButton *>(controls[at].get()) == dynamic_cast<IButton *>(control))
                return at;
        return controls.size();
    }
    // The vector owns the control through a pointer, so the address given to the form stays valid
    // when the vector grows. Loading twice adds a second set after the first.
    Control *add(const std::string &kind) {
        controls.push_back(std::make_unique<Control>(log, kind));
        return controls.back().get();
    }
    std::string className_;
};

class FormFromRecord : public testing::Test {
protected:
    void SetUp() override {
        gResources.clear();
        gInstalled.clear();
        gCharacterWidth.clear();
        // With this on, a derived form without a record is an error. The flag is global and
        // outlives the test, so TearDown turns it off again.
        RequireDerivedFormResource = true;
    }
    void TearDown() override { RequireDerivedFormResource = false; }
};

TEST_F(FormFromRecord, AppliesTheRecordInOrderAndBindsHandlersByName) {
    gResources["forms/TWINDOW"] = R"({"Name": "Window", "Left": 5, "Top": 6, "ClientWidth": 70,
        "ClientHeight": 80, "Caption": "Okno", "Color": "clFuchsia", "Controls": [
        {"Class": "TEdit", "Name": "Field", "Left": 1, "Top": 2, "Width": 3, "Height": 4,
         "TabOrder": 2, "Text": "10"},
        {"Class": "TButton", "Name": "Go", "Caption": "Spusť", "TabOrder": 1, "OnClick": "Clicked"},
        {"Class": "TImage", "Name": "Photo", "Picture": {"Kind": "TJpegImage", "Data": "p.jpg"}},
        {"Class": "TLabel", "Name": "Text", "Caption": "ahoj",
         "Font": {"Name": "Face", "Height": -21, "Color": "clWhite"}}]})";
    gResources["images/p.jpg"] = "JPEG";
    RecordingForm form("TWindow");
    form.loadLayout();
    // The form's own properties come first, then each control in the record's order with its
    // bounds last, and the tab order once all exist. Bounds left out are applied as zeros. The
    // button has TabOrder 1 and the field 2, giving #1 #0; the image and the label have none and
    // don't appear.
    EXPECT_EQ(form.log, (std::vector<std::string>{
                            "form Window", "caption Okno", "color 0", "place 5,6 70x80",
                            "edit Field", "  text 10", "  bounds 1,2 3x4", "button Go",
                            "  caption Spusť", "  onclick", "  bounds 0,0 0x0", "image Photo",
                            "  picture 4 bytes", "  bounds 0,0 0x0", "label Text", "  font Face",
                            "  caption ahoj", "  bounds 0,0 0x0", "tab order #1 #0"}));
    EXPECT_EQ(form.FindComponent("Go"), static_cast<IButton *>(form.controls[1].get()));
    EXPECT_EQ(form.FindComponent("Nothing"), nullptr);
    form.log.clear();
    form.controls[1]->onClick(nullptr);
    EXPECT_EQ(form.log, std::vector<std::string>{"clicked"});
}

TEST_F(FormFromRecord, AMissingFaceIsReplacedAlikeForLabelsAndButtons) {
    // The captions' designed widths: one pixel less than their labels.
    gResources["forms/TWINDOW"] = R"({"Controls": [
        {"Class": "TLabel", "Name": "Title", "Width": 100, "Caption": "abcdefghij",
         "Font": {"Name": "Face", "Height": -10}},
        {"Class": "TButton", "Name": "Go", "Caption": "Spusť",
         "Font": {"Name": "Face", "Height": -10}},
        {"Class": "TLabel", "Name": "Other", "Width": 100, "Caption": "abcdefghij",
         "Font": {"Name": "Other face", "Height": -10}}]})";
    // Face isn't installed, so Liberation Sans stands in for it. The title's ten letters measure
    // 50 in it at their natural width and were designed to fill 99, and 99 * 100 / 50 gives the
    // stretch of 198. The button names no width, yet gets the same stretch for the same missing
    // face. Other face is installed and is left alone, though at 0.3 its caption is narrower
    // still.
    gInstalled = {"Other face", "Liberation Sans"};
    gCharacterWidth = {{"Other face", 0.3}, {"Liberation Sans", 0.5}};
    RecordingForm form("TWindow");
    form.loadLayout();
    auto fonts = [&form] {
        std::vector<std::string> lines;
        std::ranges::copy_if(form.log, std::back_inserter(lines),
                             [](const std::string &line) { return line.starts_with("  font"); });
        return lines;
    };
    EXPECT_EQ(fonts(),
              (std::vector<std::string>{"  font Liberation Sans 198%",
                                        "  font Liberation Sans 198%", "  font Other face"}));

    // Once the face is installed, it is used as it is.
    gInstalled.insert("Face");
    form.log.clear();
    // The second load asks again which faces are installed; the replacement isn't remembered from
    // the first.
    form.loadLayout();
    EXPECT_EQ(fonts(),
              (std::vector<std::string>{"  font Face", "  font Face", "  font Other face"}));
}

TEST_F(FormFromRecord, MissingRecordIsAnErrorOnlyForADerivedClassWhenRequired) {
    RecordingForm derived("TWindow");
    try {
        derived.loadLayout();
        FAIL() << "no error";
    } catch (const EResNotFound &e) {
        EXPECT_EQ(e.message(), "Form resource TWindow not found. For resourceless forms CreateNew "
                               "constructor must be used. See the global variable "
                               "RequireDerivedFormResource.");
    }
    // TForm itself may do without a record even while the flag is on; the derived class above may
    // not.
    RecordingForm plain("TForm");
    EXPECT_NO_THROW(plain.loadLayout());
    RequireDerivedFormResource = false;
    EXPECT_NO_THROW(derived.loadLayout());
    // The log covers both loads: the one that failed asked nothing of the form either.
    EXPECT_TRUE(derived.log.empty());
}

struct BadForm {
    const char *name;
    const char *control;
    const char *message;
};

// FormFromRecord already is a testing::Test, so the parameter comes in through the bare interface;
// TestWithParam would add a second Test base.
class FormRecordErrors : public FormFromRecord, public testing::WithParamInterface<BadForm> {};

TEST_P(FormRecordErrors, AreReadErrors) {
    gResources["forms/TWINDOW"] = std::string(R"({"Controls": [)") + GetParam().control + "]}";
    RecordingForm form("TWindow");
    try {
        form.loadLayout();
        FAIL() << "no error";
    } catch (const EReadError &e) {
        EXPECT_EQ(e.message(), GetParam().message);
    }
}

// No picture is stored for any row, yet the wrong kind and the picture on a button are reported as
// such, not as missing data. Clicked is a published handler; a label refuses it all the same, with
// the message an unknown name gets.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormRecordErrors,
    testing::Values(
        BadForm{"UnknownClass", R"({"Class": "TMemo"})", "Class TMemo not found"},
        BadForm{"CaptionOfAField", R"({"Class": "TEdit", "Caption": "x"})",
                "Property Caption does not exist"},
        BadForm{"TextOfALabel", R"({"Class": "TLabel", "Text": "x"})",
                "Property Text does not exist"},
        BadForm{"FontOfAPicture", R"({"Class": "TImage", "Font": {}})",
                "Property Font does not exist"},
        BadForm{"PictureOfAButton",
                R"({"Class": "TButton", "Picture": {"Kind": "TJpegImage", "Data": "p.jpg"}})",
                "Property Picture does not exist"},
        BadForm{"UnknownHandler", R"({"Class": "TButton", "OnClick": "Button9Click"})",
                "Invalid property value: OnClick = Button9Click"},
        BadForm{"HandlerOfALabel", R"({"Class": "TLabel", "OnClick": "Clicked"})",
                "Invalid property value: OnClick = Clicked"},
        BadForm{"MissingPicture",
                R"({"Class": "TImage", "Picture": {"Kind": "TJpegImage", "Data": "none.jpg"}})",
                "Picture data missing: none.jpg"},
        BadForm{"UnknownPictureKind",
                R"({"Class": "TImage", "Picture": {"Kind": "TBitmap", "Data": "p.jpg"}})",
                "Unknown picture kind"}),
    [](const testing::TestParamInfo<BadForm> &row) { return std::string(row.param.name); });

namespace {

// Three controls in tab order (the record lists them in another).
constexpr const char *kThreeInTabOrder = R"({"Controls": [
    {"Class": "TButton", "Name": "C", "TabOrder": 2},
    {"Class": "TEdit", "Name": "A", "TabOrder": 0},
    {"Class": "TButton", "Name": "B", "TabOrder": 1}]})";

TEST_F(FormFromRecord, FirstShowingFocusesTheFirstControlInTabOrderThatCanTakeIt) {
    gResources["forms/TWINDOW"] = kThreeInTabOrder;
    RecordingForm form("TWindow");
    form.loadLayout();
    form.focusable = {true, false, true}; // C, A, B: A can't
    form.log.clear();
    form.ShowAndActivate();
    // The record creates C, A and B as 0, 1 and 2; in tab order they are A, B, C. A can't take the
    // focus, so it goes to B, which is #2.
    EXPECT_EQ(form.log, std::vector<std::string>{"focus #2"});
    // Later showings leave the focus where the user put it.
    form.ShowAndActivate();
    EXPECT_EQ(form.log, std::vector<std::string>{"focus #2"});
    // None can take it: none is given it.
    RecordingForm none("TWindow");
    none.loadLayout();
    none.focusable = {false, false, false};
    none.log.clear();
    none.ShowAndActivate();
    EXPECT_TRUE(none.log.empty());
}

// A label that outgrows the shown window widens it, and is cut where the
// screen ends; before the window is shown, nothing is fitted.
TEST_F(FormFromRecord, ALabelThatOutgrowsTheShownWindowWidensItOrIsCut) {
    gResources["forms/TWINDOW"] = kThreeInTabOrder;
    RecordingForm form("TWindow");
    form.loadLayout();
    // The record has no label, but a Control is an ILabel whatever it was made as, so the first
    // button serves as one.
    RecordingForm::Control &label = *form.controls[0];
    form.log.clear();
    form.labelResized(label, {184, 664, 700, 30});
    EXPECT_TRUE(form.log.empty());
    form.ShowAndActivate();
    form.log.clear();
    // Fits: nothing changes.
    form.labelResized(label, {184, 664, 579, 30});
    // Runs past: the window widens by what the label needs and a margin.
    form.labelResized(label, {184, 664, 700, 30});
    // Runs past the screen too: the window takes what the screen allows, the label is cut.
    form.widestClient = 1000;
    form.labelResized(label, {184, 664, 900, 30});
    // 184 + 579 is just 763, so the first label logs nothing. The second ends at 884 and needs a
    // margin of 8, hence 892. The third would need 1092 but the screen allows 1000, which leaves
    // 1000 - 184 - 8 = 808 for the label.
    EXPECT_EQ(form.log, (std::vector<std::string>{"client width " + std::to_string(892),
                                                  "client width 1000", "  cut 808"}));
}

// A new caption out of sight brings it into sight, the least way; one in
// sight moves nothing.
TEST_F(FormFromRecord, ALabelOutOfSightIsBroughtIntoIt) {
    gResources["forms/TWINDOW"] = kThreeInTabOrder;
    RecordingForm form("TWindow");
    form.loadLayout();
    RecordingForm::Control &label = *form.controls[0];
    form.ShowAndActivate();
    form.view = {0, 0, 763, 575};
    form.log.clear();
    form.labelResized(label, {184, 664, 300, 25});
    form.labelResized(label, {184, 664, 200, 25});
    form.view = {0, 200, 763, 300};
    form.labelResized(label, {184, 100, 200, 25});
    // The first label ends at 664 + 25 = 689, 114 below the view's end at 575. That scroll makes
    // the view 114 to 689, so the second label is in sight and logs nothing. In the view set next,
    // which starts at 200, a label at 100 is 100 too high, hence -100.
    EXPECT_EQ(form.log, (std::vector<std::string>{"scroll 0,114", "scroll 0,-100"}));
}

TEST_F(FormFromRecord, ClosingTheMainFormEndsTheProgramAndAnyOtherOnlyHides) {
    test::RecordingHost host;
    // The host is a local and its address is kept globally, so it has to be taken back before the
    // test ends; the call with nullptr below does that.
    setFormHost(&host);
    RecordingForm main("TForm");
    RecordingForm other("TForm");
    host.main = &main;
    other.closeRequested();
    EXPECT_EQ(other.log, std::vector<std::string>{"hide"});
    EXPECT_EQ(host.terminations, 0);
    main.closeRequested();
    // The main form isn't hidden: closing it only asks the host to terminate.
    EXPECT_TRUE(main.log.empty());
    EXPECT_EQ(host.terminations, 1);
    // Closing the application goes to the main form.
    closeApplication();
    EXPECT_EQ(host.terminations, 2);
    EXPECT_TRUE(main.log.empty());
    host.main = nullptr;
    closeApplication();
    // Without a main form, closing the application still ends the program through the host.
    EXPECT_EQ(host.terminations, 3);
    setFormHost(nullptr);
    // With no application every form only hides.
    main.closeRequested();
    // The form that ended the program above now hides, since being the main form is the host's to
    // say.
    EXPECT_EQ(main.log, std::vector<std::string>{"hide"});
}

} // namespace
