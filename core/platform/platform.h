// The operating system's services that core/ needs, one function each. Every
// function has a POSIX file and a Win32 file beside this header, and the
// build picks one of the two; the logic that uses them lives in core/ once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rose::platform {

// The characters that end the folder part of a path: "/" on POSIX, "\" and
// the drive colon ":" on Windows.
std::string_view folderSeparators();

// The program's arguments after its own name, in UTF-8 (main()'s argc and
// argv, where the system gives them so).
std::vector<std::string> commandLineArguments(int argc, char **argv);

// `path` (UTF-8) made absolute against the current folder, in UTF-8;
// nullopt when the system can't.
std::optional<std::string> absolutePath(const std::string &path);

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

// A file opened for appending; kNoFile when none is open.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

// Why a file could not be opened: its folder does not exist (the case the log
// passes over in silence), or anything else.
enum class OpenError { None, MissingFolder, Other };

// Opens the file named by a full UTF-8 path for appending, creating it when
// missing, without ever waiting (for a pipe's reader, say): a pipe that nobody
// reads fails to open.
FileHandle openForAppend(const std::string &path, OpenError &error);

// How long an append waits for a full pipe to take more bytes. While the
// reader keeps taking them (room freed, or the pipe's unread bytes going down)
// the append goes on; once nothing has moved for this long it gives up, and
// the rest counts as lost.
inline constexpr int kStalledPipeMilliseconds = 1500;

// Whether an append to the file may have to wait for someone else (a pipe's
// reader, a terminal, a socket): anything but a file on a disk.
bool appendMayWait(FileHandle file);

// Appends the bytes in one write where the system takes them whole; returns how
// many got written. A failing write never ends the process, and never waits
// longer than kStalledPipeMilliseconds without progress, counting the
// `quietMilliseconds` that nothing had moved already when it was called.
std::size_t appendToFile(FileHandle file, std::string_view bytes, int quietMilliseconds = 0);

// Waits until the reader of a pipe has taken every byte written to it, so that
// nothing of the log is left in the pipe when the process ends: true once none
// is left (at once for anything but a pipe), false once the count left has not
// gone down for kStalledPipeMilliseconds, counting `quietMilliseconds`.
bool waitUntilTaken(FileHandle file, int quietMilliseconds = 0);

void closeFile(FileHandle file);

// Runs `beforeEnd` on a thread of its own once the system asks the process to
// end (SIGTERM, SIGHUP or SIGINT on POSIX, unless the process started with it
// ignored; the console's Ctrl+C, close, log-off and shutdown events on
// Windows), then lets the request end the process as it would have (on POSIX
// by the same signal: exit code 128 + its number). A second request meanwhile
// ends it at once. Called before the process starts any other thread, which
// then leaves the requests to that one. False when the system's own handling
// stays: no thread could be had, or there are no such requests.
bool onEndRequest(std::function<void()> beforeEnd);

// The line ending of the system's text files: "\n" on POSIX, "\r\n" on
// Windows, whose older Notepad shows a file of bare "\n" as one line.
std::string_view lineEnding();

} // namespace rose::platform
