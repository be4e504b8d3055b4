// The application-modal prompt used by the error report, shown by the backend.
#pragma once

#include <string>

namespace rose {

enum class PromptAnswer { OK = 1, Cancel = 2 };

// Shows `message`, shortened where it would not fit on the screen, followed by
// `rest` (a carriage return starts a new line), with the error icon and the
// buttons OK then Cancel, OK being the default and Cancel the answer to
// Escape and the close box. The dialog belongs to the active form (else the
// main window) and is centred on that window's screen (rules/prompt_place.h). Every
// form is disabled while it is open; the active window and the focused
// control get their focus back.
PromptAnswer errorPrompt(const std::string &message, const std::string &rest,
                         const std::string &title);

// A plain message box titled "Error" with an OK button that says `lead`
// followed by a file's full `path`, shown on one line with its controls
// escaped and shortened in its middle where the box would not fit on the
// screen (rules/path_in_box.h).
void errorBox(const std::string &lead, const std::string &path);

} // namespace rose
