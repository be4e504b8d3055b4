/*
 * Builds a form from its layout record, then runs its focus, keys and closing. Loading parses the
 * record, chooses a face for each font, makes the controls one by one and keeps them by name and
 * in tab order, which the focus moves read. Handlers must be published before loading, since the
 * record binds them by name while it is applied. The first showing sets a flag that also lets
 * labels widen and scroll the window. Platform work is left to virtual methods and the services
 * object.
 */
#include "toolkit/tcustom_form.h"

#include "core/exceptions.h"
#include "toolkit/host.h"
#include "toolkit/layout_record.h"
#include "toolkit/rules/face_rule.h"
#include "toolkit/rules/form_rules.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

namespace rose {

bool RequireDerivedFormResource = false;

namespace {

std::string upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for most negative values, which
    // a plain char may hold.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The font each face of the record stands for: the face itself, or the
// substitute that keeps the labels' captions at the widths they were laid out with.
// `installed` and `width` are the platform's answers (BackendServices).
std::map<std::string, FaceChoice>
facesOf(const FormRecord &record, const std::function<bool(const std::string &)> &installed,
        const std::function<int(const std::string &, const FontRequest &)> &width) {
    std::map<std::string, FontRequest> asked;
    std::map<std::string, std::vector<DesignedText>> texts;
    // The native controls, drawn over the labels.
    std::vector<Bounds> controls;
    for (const ControlRecord &entry : record.controls) {
        if (entry.className != "TLabel")
            controls.push_back(entry.bounds);
    }
    for (const ControlRecord &entry : record.controls) {
        if (!entry.font)
            continue;
        // The first control with a face supplies the request for it; the height is replaced text
        // by text below.
        asked.try_emplace(entry.font->name, *entry.font);
        // A label is one pixel wider than its caption measured.
        if (entry.className == "TLabel" && entry.caption && !entry.caption->empty())
            texts[entry.font->name].push_back({*entry.caption, entry.font->height,
                                               entry.bounds.width - 1,
                                               coversOf(entry.bounds, controls)});
    }
    std::map<std::string, FaceChoice> faces;
    for (const auto &[face, font] : asked) {
        const FaceProbe probe{
            installed, [&width, &font = font](const DesignedText &text, const FaceChoice &choice) {
                // Each caption is measured at its own height, so a face used at heights 12 and 20
                // is judged by both.
                FontRequest request = font;
                request.name = choice.family;
                request.stretch = choice.stretch;
                request.height = text.height;
                return width(text.text, request);
            }};
        // A face that no captioned label uses gets an empty list here, but still an entry, which
        // applyProperties relies on.
        faces[face] = chooseFace(face, texts[face], probe);
    }
    return faces;
}

// Never returns, so callers may use the pointer they tested right after the call.
[[noreturn]] void noSuchProperty(const std::string &property) {
    throw EReadError("Property " + property + " does not exist");
}

} // namespace

void TCustomForm::loadLayout() {
    const std::string className = ClassName();
    const auto record = services_.resource("forms", upper(className));
    if (!record) {
        if (RequireDerivedFormResource && className != "TForm") {
            throw EResNotFound("Form resource " + className +
                               " not found. For resourceless forms CreateNew constructor must "
                               "be used. See the global variable RequireDerivedFormResource.");
        }
        // With the switch off, or for TForm itself, a missing record leaves the form as
        // constructed, and loaded() is not called.
        return;
    }
    applyLayout(*record);
    loaded();
}

void TCustomForm::applyLayout(const std::string &bytes) {
    const FormRecord record = parseLayoutRecord(bytes);
    SetName(record.name);
    SetCaption(record.caption);
    if (record.color)
        SetColor(*record.color);
    SetDesignedPlace(record.left, record.top, record.clientWidth, record.clientHeight);
    const std::map<std::string, FaceChoice> faces = facesOf(
        record, [this](const std::string &family) { return services_.faceInstalled(family); },
        [this](const std::string &text, const FontRequest &font) {
            return services_.textWidth(text, font);
        });
    std::vector<std::pair<int, IControl *>> tabs;
    for (const ControlRecord &entry : record.controls) {
        const NewControl made = newControl(entry.className);
        made.control->SetName(entry.name);
        // An unnamed control is made and placed but FindComponent can't reach it; of two with one
        // name, the later wins.
        if (!entry.name.empty())
            components_[entry.name] = made.control;
        applyProperties(entry, made, faces);
        // Bounds come after the properties, so the recorded place is the last one set, whatever
        // size a label took for its caption.
        made.control->SetBounds(entry.bounds);
        if (entry.tabOrder)
            tabs.emplace_back(*entry.tabOrder, made.control);
    }
    // Equal tab orders keep record order: A with 1, B with 0 and C with 1 come out as B, A, C.
    std::ranges::stable_sort(tabs, {}, &std::pair<int, IControl *>::first);
    tabOrder_.clear();
    for (const auto &tab : tabs)
        tabOrder_.push_back(tab.second);
    SetTabOrder(tabOrder_);
}

TCustomForm::NewControl TCustomForm::newControl(const std::string &className) {
    // The general pointer and one specific pointer are set to the same control; the others stay
    // null, and applyProperties tests them to learn which properties the control takes.
    NewControl made;
    if (className == "TLabel")
        made.control = made.label = NewLabel();
    else if (className == "TEdit")
        made.control = made.edit = NewEdit();
    else if (className == "TButton")
        made.control = made.button = NewButton();
    else if (className == "TImage")
        made.control = made.image = NewImage();
    else
        throw EReadError("Class " + className + " not found");
    return made;
}

void TCustomForm::applyProperties(const ControlRecord &entry, const NewControl &made,
                                  const std::map<std::string, FaceChoice> &faces) {
    auto [control, label, edit, button, image] = made;
    // The font first: a label measures its caption in the font it has.
    if (entry.font) {
        FontRequest font = *entry.font;
        // at() finds the face, since facesOf went over the fonts of the same record.
        const FaceChoice &choice = faces.at(font.name);
        font.name = choice.family;
        font.stretch = choice.stretch;
        if (label)
            label->SetFont(font);
        else if (button)
            button->SetFont(font);
        else
            noSuchProperty("Font");
    }
    if (entry.caption) {
        if (label)
            label->SetCaption(*entry.caption);
        else if (button)
            button->SetCaption(*entry.caption);
        else
            noSuchProperty("Caption");
    }
    if (entry.text) {
        if (!edit)
            noSuchProperty("Text");
        edit->SetText(*entry.text);
    }
    if (entry.picture) {
        if (!image)
            noSuchProperty("Picture");
        image->SetPicture(pictureData(*entry.picture));
    }
    if (entry.onClick) {
        const TNotifyEvent *handler = publishedMethod(*entry.onClick);
        // The control must be a button and the name a published one; either failing stops the
        // load.
        if (!button || !handler)
            throw EReadError("Invalid property value: OnClick = " + *entry.onClick);
        button->SetOnClick(*handler);
    }
}

void TCustomForm::closeRequested() {
    TFormHost *host = formHost();
    if (host && host->mainForm() == this)
        host->requestTermination();
    else
        HideWindow();
}

void TCustomForm::windowShown() {
    if (!shownBefore_) {
        // Set before the focus moves, so a showing reported again meanwhile would not move it
        // twice.
        shownBefore_ = true;
        focusFirstControl();
    }
}

void TCustomForm::labelResized(ILabel &label, const Bounds &bounds) {
    // Labels may size themselves while the record is applied; nothing is widened, cut or scrolled
    // for them until the first showing.
    if (!shownBefore_)
        return;
    const int clientWidth = ClientWidth();
    const LabelHold hold = holdLabel(bounds, clientWidth, WidestClientWidth());
    // The window only grows here: from 400, an answer of 450 is applied and 380 is not.
    if (hold.clientWidth > clientWidth)
        SetClientWidth(hold.clientWidth);
    if (hold.cut)
        label.SetCutWidth(hold.labelWidth);
    // A caption the program sets is its answer: the user must see it.
    const InSight sight = Sighted(
        {bounds.left, bounds.top, hold.cut ? hold.labelWidth : bounds.width, bounds.height});
    // Sighted was asked after the widening and the cut, so the step fits the window as it now
    // stands. A target at 90, 30 long, in a view from 0 to 100 gives a step of 20.
    if (const ScrollStep step = scrollToShow(sight.view, sight.target); step != ScrollStep{})
        ScrollView(step);
}

void TCustomForm::focusFirstControl() {
    if (IControl *control = firstFocus(
            tabOrder_, [this](IControl *candidate) { return CanTakeFocus(candidate, true); }))
        GiveFocus(control, FocusCause::Program);
}

void TCustomForm::moveFocus(IControl *from, bool forward, bool tabStopsOnly) {
    if (IControl *control = nextFocus(tabOrder_, from, forward, [&](IControl *candidate) {
            return CanTakeFocus(candidate, tabStopsOnly);
        }))
        GiveFocus(control, FocusCause::Keyboard);
}

KeyAction TCustomForm::handleKey(IControl *focused, KeyStroke stroke) {
    // With nothing focused both casts give null, so the key is judged as for Other.
    auto *button = dynamic_cast<IButton *>(focused);
    stroke.focused = button                           ? FocusedKind::Button
                     : dynamic_cast<IEdit *>(focused) ? FocusedKind::Field
                                                      : FocusedKind::Other;
    const KeyAction action = keyAction(stroke);
    switch (action) {
    case KeyAction::NextTabStop:
    case KeyAction::PreviousTabStop:
        moveFocus(focused, action == KeyAction::NextTabStop, true);
        return KeyAction::Ignore;
    case KeyAction::NextControl:
    case KeyAction::PreviousControl:
        // Unlike the two tab stop moves, these may also land on a control that Tab passes over.
        moveFocus(focused, action == KeyAction::NextControl, false);
        return KeyAction::Ignore;
    case KeyAction::Click:
        if (button)
            button->Click();
        return KeyAction::Ignore;
    default:
        return action;
    }
}

std::string TCustomForm::pictureData(const PictureRecord &picture) const {
    if (picture.kind != "TJpegImage")
        throw EReadError("Unknown picture kind");
    auto data = services_.resource("images", picture.data);
    if (!data)
        throw EReadError("Picture data missing: " + picture.data);
    return std::move(*data);
}

// The pointer leads into published_, where adding other names leaves it valid.
const TNotifyEvent *TCustomForm::publishedMethod(const std::string &name) const {
    const auto found = published_.find(name);
    return found == published_.end() ? nullptr : &found->second;
}

IControl *TCustomForm::FindComponent(const std::string &name) const {
    const auto found = components_.find(name);
    return found == components_.end() ? nullptr : found->second;
}

void TCustomForm::publish(const std::string &name, TNotifyEvent handler) {
    // Publishing a name again replaces its handler.
    published_[name] = std::move(handler);
}

} // namespace rose
