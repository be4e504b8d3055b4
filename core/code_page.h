// The single-byte "ANSI" code page of the program: Windows-1250 (Central
// European), the character set the Slovak captions are made for. Used where
// bytes must be taken as, or reduced to, single-byte characters.
#pragma once

#include <string>
#include <string_view>

namespace rose {

// Each byte taken as a Windows-1250 character, written as UTF-8. Bytes the
// code page leaves undefined map to the C1 control of the same value.
std::string ansiToUtf8(std::string_view bytes);

// UTF-8 text reduced to Windows-1250 bytes; a character the code page lacks,
// or a malformed sequence, becomes "?".
std::string utf8ToAnsi(std::string_view text);

} // namespace rose
