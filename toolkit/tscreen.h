// The screen object: knows every form and the active one.
#pragma once

#include <vector>

namespace rose {

// The backend's form class.
class TForm;

class TScreen {
public:
    static TScreen &instance();

    void addForm(TForm *form);
    void removeForm(TForm *form);
    const std::vector<TForm *> &forms() const { return forms_; }
    // The form whose window is active, if it is one of ours (the backend's).
    TForm *activeForm() const;

private:
    std::vector<TForm *> forms_;
};

} // namespace rose
