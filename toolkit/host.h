// What the component layer needs from the application object that hosts it.
// The application installs itself; the controls reach it only through here.
#pragma once

#include "toolkit/toolkit_types.h"

namespace rose {

class TCustomForm;

class TFormHost {
public:
    virtual ~TFormHost() = default;
    // The main form, which error prompts belong to when no form is active.
    virtual TCustomForm *mainForm() const = 0;
    // Ends the event loop: the main form has been closed.
    virtual void requestTermination() = 0;
    // Reports the error being handled (std::current_exception) on behalf of `sender`.
    virtual void reportCurrentError(TObject *sender) = 0;
};

TFormHost *formHost();
void setFormHost(TFormHost *host);

// A request to close the whole application (its task-bar entry, the session
// ending): it goes to the main form, as if that were closed.
void closeApplication();

} // namespace rose
