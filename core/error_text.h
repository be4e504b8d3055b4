// The texts of the unhandled-error report.
#pragma once

#include <string>
#include <string_view>

namespace rose {

// True when `text` holds a lead byte 0xC0..0xF7 that lacks the continuation
// bytes it announces. Lone continuation bytes and 0xF8..0xFF pass.
bool hasInvalidUtf8(std::string_view text);

// The message as the dialog shows it: taken as text in the system's ANSI code
// page (Windows-1250 where the system has none) when it is
// not valid UTF-8, and ended with "." unless empty or already so ended.
std::string prepareErrorMessage(std::string_view message);

// What the dialog's text holds after the prepared message: two carriage
// returns, then the two sentences that offer the choice, separated by one.
std::string errorDialogSentences();

} // namespace rose
