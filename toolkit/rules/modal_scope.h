// What an application-modal prompt takes away while it is open, and which
// window it belongs to, decided once for every backend. A backend names its
// windows (Window: a handle that can tell whether the window still exists)
// and provides the native calls.
#pragma once

#include <utility>
#include <vector>

namespace rose {

// The window a prompt belongs to: the active form, else the main form (else
// whatever the backend falls back on, when both are missing).
template <typename Form> Form *promptOwner(Form *activeForm, Form *mainForm) {
    return activeForm ? activeForm : mainForm;
}

// Backend provides:
//   std::vector<Window> forms();             every form of the application
//   bool exists(const Window &);             the window or control is still there
//   bool enabled(const Window &);            setEnabled(Window, bool) enables or disables it
//   Window activeWindow(), focusedControl(); activate(Window), focus(Window)
// While the scope lives every form that was enabled is disabled; when it ends
// they are enabled again, and the window that was active and the control that
// had the focus get them back, where they still exist.
template <typename Backend> class ModalScope {
public:
    using Window = decltype(std::declval<Backend &>().activeWindow());

    explicit ModalScope(Backend backend)
        : backend_(std::move(backend)), active_(backend_.activeWindow()),
          focus_(backend_.focusedControl()) {
        for (const Window &form : backend_.forms()) {
            if (backend_.enabled(form)) {
                disabled_.push_back(form);
                backend_.setEnabled(form, false);
            }
        }
    }
    ~ModalScope() {
        for (const Window &form : disabled_) {
            if (backend_.exists(form))
                backend_.setEnabled(form, true);
        }
        if (backend_.exists(active_))
            backend_.activate(active_);
        if (backend_.exists(focus_))
            backend_.focus(focus_);
    }
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;

private:
    Backend backend_;
    Window active_;
    Window focus_;
    std::vector<Window> disabled_;
};

} // namespace rose
