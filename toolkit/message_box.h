// The application-modal prompt used by the error report.
#pragma once

#include <QString>

namespace rose {

enum class MessageAnswer { OK = 1, Cancel = 2 };

// Shows `text` (a carriage return starts a new line) with the error icon and
// the buttons OK and Cancel, OK being the default and Cancel the answer to
// Escape and the close box. Every form is disabled while it is open; the
// active window and the focused control get their focus back afterwards.
MessageAnswer errorPrompt(const QString &text, const QString &title);

} // namespace rose
