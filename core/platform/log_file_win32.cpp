#include "core/platform/platform.h"

#include "core/platform/utf16.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

namespace rose::platform {
namespace {

// A name in the system's pipe namespace: a missing one is a pipe without a
// reader, not a missing folder.
bool isPipeName(const std::wstring &path) {
    if (path.size() < 9 || path[0] != L'\\' || path[1] != L'\\' ||
        (path[2] != L'.' && path[2] != L'?') || path[3] != L'\\' || path[8] != L'\\')
        return false;
    std::wstring word = path.substr(4, 4);
    for (auto &c : word)
        c = static_cast<wchar_t>(std::towlower(c));
    return word == L"pipe";
}

} // namespace

FileHandle openForAppend(const std::string &path, OpenError &error) {
    // Append access alone: the system puts every write at the end of the file,
    // whoever else writes to it. Others may read, write and delete meanwhile.
    // A named pipe takes writes only with write access (its append bit means
    // something else there). Overlapped, so that a write to a full pipe can be
    // given up (appendToFile).
    const std::wstring name = utf8ToUtf16(path);
    const DWORD access = isPipeName(name) ? GENERIC_WRITE : FILE_APPEND_DATA;
    const HANDLE file =
        CreateFileW(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // A missing drive is a missing folder too; each system names it its own way.
        const DWORD why = GetLastError();
        const bool missing = why == ERROR_PATH_NOT_FOUND || why == ERROR_FILE_NOT_FOUND ||
                             why == ERROR_INVALID_DRIVE;
        error = missing && !isPipeName(name) ? OpenError::MissingFolder : OpenError::Other;
        return kNoFile;
    }
    // Some other pipe (a FIFO, under wine): waiting on a write to it needs
    // write access as well. The pipe is open already, so opening it again
    // waits for nothing.
    if (access != GENERIC_WRITE && GetFileType(file) == FILE_TYPE_PIPE) {
        const HANDLE writable = CreateFileW(
            name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
        if (writable != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            error = OpenError::None;
            return reinterpret_cast<FileHandle>(writable);
        }
    }
    error = OpenError::None;
    return reinterpret_cast<FileHandle>(file);
}

std::size_t appendToFile(FileHandle file, std::string_view bytes, int quietMilliseconds) {
    const auto handle = reinterpret_cast<HANDLE>(file);
    // To a pipe in small pieces that it takes whole: a piece given up has
    // written nothing, so the count stays true, and a reader that takes a little
    // at a time lets the next piece in soon (each piece is progress).
    const std::size_t piece = GetFileType(handle) == FILE_TYPE_PIPE ? 512 : 0x40000000;
    OVERLAPPED request{};
    request.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!request.hEvent)
        return 0;
    ULONGLONG lastProgress = GetTickCount64() - static_cast<ULONGLONG>(quietMilliseconds);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // The offset "end of file"; a pipe ignores it.
        request.Offset = 0xFFFFFFFF;
        request.OffsetHigh = 0xFFFFFFFF;
        ResetEvent(request.hEvent);
        const DWORD chunk = static_cast<DWORD>(std::min(piece, bytes.size() - done));
        if (!WriteFile(handle, bytes.data() + done, chunk, nullptr, &request)) {
            if (GetLastError() != ERROR_IO_PENDING)
                break;
            const ULONGLONG waited = GetTickCount64() - lastProgress;
            const auto left = waited >= kStalledPipeMilliseconds
                                  ? DWORD{0}
                                  : static_cast<DWORD>(kStalledPipeMilliseconds - waited);
            if (WaitForSingleObject(request.hEvent, left) != WAIT_OBJECT_0)
                CancelIoEx(handle, &request);
        }
        DWORD n = 0;
        const BOOL ok = GetOverlappedResult(handle, &request, &n, TRUE);
        done += n;
        if (!ok || n == 0)
            break;
        lastProgress = GetTickCount64();
    }
    CloseHandle(request.hEvent);
    return done;
}

bool appendMayWait(FileHandle file) {
    return GetFileType(reinterpret_cast<HANDLE>(file)) != FILE_TYPE_DISK;
}

bool waitUntilTaken(FileHandle, int) {
    // A pipe's writer here can't learn what its reader has not taken yet: what
    // the pipe took counts as delivered.
    return true;
}

void closeFile(FileHandle file) {
    CloseHandle(reinterpret_cast<HANDLE>(file));
}

std::string_view lineEnding() {
    return "\r\n";
}

} // namespace rose::platform
