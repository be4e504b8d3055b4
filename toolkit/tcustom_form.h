// A top-level window built from its layout record, a resource named after its
// class. Reading and applying the record is written once, here; each backend's
// TForm supplies the window and makes the controls.
#pragma once

#include "toolkit/backend_services.h"
#include "toolkit/component_interfaces.h"
#include "toolkit/rules/key_rule.h"
#include "toolkit/rules/window_fit.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rose {

struct ControlRecord;
struct FaceChoice;
struct PictureRecord;

// When on, a form class other than TForm itself must find a layout record of its own.
extern bool RequireDerivedFormResource;

class TCustomForm {
public:
    // `services` outlives the form: a backend's TForm passes backendServices().
    explicit TCustomForm(const BackendServices &services) : services_(services) {}
    virtual ~TCustomForm() = default;
    TCustomForm(const TCustomForm &) = delete;
    TCustomForm &operator=(const TCustomForm &) = delete;

    // The class name that selects the layout record ("TForm1" -> "TFORM1").
    virtual std::string ClassName() const { return "TForm"; }

    // Second construction phase, once the most derived class is complete:
    // reads the class's layout record and applies it. Throws EResNotFound when
    // the record is missing and RequireDerivedFormResource is on, EReadError
    // when it can't be read.
    void loadLayout();

    // The control the layout record named `name`, or nullptr.
    IControl *FindComponent(const std::string &name) const;

    // The platform window exists from here on, hidden until shown.
    virtual void HandleNeeded() = 0;
    // Shows the window, brings it to the front and activates it.
    virtual void ShowAndActivate() = 0;

    // The user or the system asks the window to close: closing the main form
    // ends the program, any other form only hides (it stays until shutdown).
    void closeRequested();
    // Focuses the first control in tab order that can take the focus.
    void focusFirstControl();
    // A key going to `focused`, one of the form's controls (or nullptr). The
    // form moves the focus and activates the button itself and then answers
    // KeyAction::Ignore; what is left to the control comes back: Native,
    // CaretBackward, CaretForward or SelectAll.
    KeyAction handleKey(IControl *focused, KeyStroke stroke);

    // A label of the form has sized itself to `bounds` for a new caption:
    // once the window is shown, it widens to hold the label where its screen
    // allows, and cuts the label plainly where it does not (holdLabel); and
    // what the user sees moves to show it, unless it shows already.
    void labelResized(ILabel &label, const Bounds &bounds);

protected:
    void publish(const std::string &name, TNotifyEvent handler);
    // Called after the layout record has been applied, to bind the fields.
    virtual void loaded() {}
    // The backend calls this whenever the window is shown: the first showing
    // gives the focus to the first control that can take it.
    void windowShown();

    // What the rules above ask of the backend's window.
    virtual void HideWindow() = 0;
    // Whether `control` is enabled, visible and takes the focus at all (and,
    // with `tabStopsOnly`, from Tab).
    virtual bool CanTakeFocus(IControl *control, bool tabStopsOnly) const = 0;
    // Moves the focus to `control`; a field selects its text by `cause`.
    virtual void GiveFocus(IControl *control, FocusCause cause) = 0;
    // The client area's width, the widest it may be with the whole window on
    // its screen's free area, and a wider one, the window kept on that area.
    virtual int ClientWidth() const = 0;
    virtual int WidestClientWidth() const = 0;
    virtual void SetClientWidth(int width) = 0;
    // Where the client area's rectangle `bounds` stands in what the user
    // sees: `view`, what is in sight, and `target`, that rectangle, in one
    // system of coordinates of the backend's choosing.
    struct InSight {
        ScreenRect view;
        ScreenRect target;
    };
    virtual InSight Sighted(const Bounds &bounds) const = 0;
    // Moves what is in sight by `step`, in the coordinates Sighted gave.
    virtual void ScrollView(ScrollStep step) = 0;

    // What applying a layout record asks of the backend's window.
    virtual void SetName(const std::string &name) = 0;
    virtual void SetCaption(const std::string &caption) = 0;
    // The colour of the client area, painted by the form itself.
    virtual void SetColor(Rgb color) = 0;
    // Puts the window's outer corner at (left, top) around a client area of the
    // given size, or as near as keeps the window on its screen (placeForm).
    virtual void SetDesignedPlace(int left, int top, int clientWidth, int clientHeight) = 0;
    // New controls on the form, created in record order, which is also their
    // painting order.
    virtual ILabel *NewLabel() = 0;
    virtual IEdit *NewEdit() = 0;
    virtual IButton *NewButton() = 0;
    virtual IImage *NewImage() = 0;
    // The controls that are windows of their own (they have a tab order), in
    // tab order; they stand above everything the form draws itself.
    virtual void SetTabOrder(const std::vector<IControl *> &controls) = 0;

private:
    void applyLayout(const std::string &record);
    // Event handlers that layout records may bind by method name.
    const TNotifyEvent *publishedMethod(const std::string &name) const;
    // A control as made for a record's class: the interface of its kind is set.
    struct NewControl {
        IControl *control = nullptr;
        ILabel *label = nullptr;
        IEdit *edit = nullptr;
        IButton *button = nullptr;
        IImage *image = nullptr;
    };
    // A new control of the record's class `className`; EReadError for another class.
    NewControl newControl(const std::string &className);
    // The record's properties of one control, fonts as `faces` chose them.
    void applyProperties(const ControlRecord &entry, const NewControl &made,
                         const std::map<std::string, FaceChoice> &faces);
    std::string pictureData(const PictureRecord &picture) const;
    void moveFocus(IControl *from, bool forward, bool tabStopsOnly);

    const BackendServices &services_;
    std::map<std::string, TNotifyEvent> published_;
    std::map<std::string, IControl *> components_;
    std::vector<IControl *> tabOrder_;
    bool shownBefore_ = false;
};

// The control named `name` of `form`, of type T; throws EReadError when missing.
template <typename T> T *componentField(const TCustomForm &form, const std::string &name);

} // namespace rose

#include "core/exceptions.h"

template <typename T> T *rose::componentField(const TCustomForm &form, const std::string &name) {
    auto *control = dynamic_cast<T *>(form.FindComponent(name));
    if (!control)
        throw EReadError("Field " + name + " not found in the layout record");
    return control;
}
