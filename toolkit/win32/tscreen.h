// The screen object: knows every form and the active one.
#pragma once

#include <windows.h>

#include <vector>

namespace rose {

class TForm;

class TScreen {
public:
    static TScreen &instance();

    void addForm(TForm *form);
    void removeForm(TForm *form);
    const std::vector<TForm *> &forms() const { return forms_; }
    // The form whose window is active, if it is one of ours.
    TForm *activeForm() const;
    // The form whose window is `window` or holds it, if it is one of ours.
    TForm *formOf(HWND window) const;

private:
    std::vector<TForm *> forms_;
};

} // namespace rose
