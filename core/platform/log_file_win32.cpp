#include "core/platform/platform.h"

#include "core/platform/utf16.h"

#include <windows.h>

namespace rose::platform {

FileHandle openForAppend(const std::string &path, OpenError &error) {
    // Append access alone: the system puts every write at the end of the file,
    // whoever else writes to it. Others may read, write and delete meanwhile.
    const HANDLE file = CreateFileW(utf8ToUtf16(path).c_str(), FILE_APPEND_DATA,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error =
            GetLastError() == ERROR_PATH_NOT_FOUND ? OpenError::MissingFolder : OpenError::Other;
        return kNoFile;
    }
    error = OpenError::None;
    return reinterpret_cast<FileHandle>(file);
}

std::size_t appendToFile(FileHandle file, std::string_view bytes) {
    const auto handle = reinterpret_cast<HANDLE>(file);
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        const DWORD chunk =
            bytes.size() - done > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size() - done);
        if (!WriteFile(handle, bytes.data() + done, chunk, &n, nullptr) || n == 0)
            break;
        done += n;
    }
    return done;
}

void closeFile(FileHandle file) {
    CloseHandle(reinterpret_cast<HANDLE>(file));
}

} // namespace rose::platform
