// The operating system's services that core/ needs, one function each. Every
// function has a POSIX file and a Win32 file beside this header, and the
// build picks one of the two; the logic that uses them lives in core/ once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rose::platform {

// The characters that end the folder part of a path: "/" on POSIX, "\" and
// the drive colon ":" on Windows.
std::string_view folderSeparators();

// The full path of the running executable in UTF-8; empty if unknown.
std::string executablePath();

// Stores up to `capacity` return addresses of the calling thread's stack,
// the innermost first and this function's own frame left out; returns how
// many were stored.
std::size_t captureStackFrames(void **frames, std::size_t capacity);

// What the platform can tell about a code address (module, offset, name);
// empty when it can tell nothing.
std::string describeCodeAddress(void *address);

// Sets the processor's floating-point control: round to nearest, subnormal
// numbers kept (no flush to zero), every exception masked.
void setFloatingPointControl();

// Bytes in the system's single-byte ("ANSI") code page, converted to UTF-8.
std::string ansiCodePageToUtf8(std::string_view bytes);

// The value of an environment variable whose name is given in UTF-8, in
// UTF-8; nullopt when it is not set.
std::optional<std::string> environmentVariable(std::string_view name);

} // namespace rose::platform
