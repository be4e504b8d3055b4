// The Windows implementations of the platform services, run under wine here.
#include "core/app_title.h"
#include "core/debug_log.h"
#include "core/exceptions.h"
#include "core/platform/platform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace rose {
namespace {

// One report of one line.
void writeLine(rose::DebugLog &log, const std::string &line) {
    log.writeReport(std::span(&line, 1));
}

fs::path pathFromUtf8(std::string_view text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string utf8(const fs::path &path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string readFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowsStackTrace, ErrorObjectCarriesFramesWithModuleAndOffset) {
    try {
        throw EConvertError("x");
    } catch (const Exception &e) {
        const auto lines = e.stackTrace().lines();
        ASSERT_FALSE(lines.empty());
        std::printf("first frame:%s\n", lines.front().c_str());
        EXPECT_NE(lines.front().find("core_tests.exe+0x"), std::string::npos) << lines.front();
    }
}

// The walk's last frame may lack a return address: it is left out, and a null
// address is never taken for the executable's own module.
TEST(WindowsStackTrace, NoFrameWithoutAnAddress) {
    EXPECT_EQ(platform::describeCodeAddress(nullptr), "");
    void *frames[64] = {};
    const std::size_t count = platform::captureStackFrames(frames, 64);
    ASSERT_GT(count, 0u);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_NE(frames[i], nullptr) << "frame " << i << " of " << count;
}

TEST(WindowsEnvironment, VariableNamedInUtf8) {
    ASSERT_TRUE(SetEnvironmentVariableW(L"r\u00F4se*_debuglog", L"C:\\\u0160kola\\rose.log"));
    EXPECT_EQ(platform::environmentVariable("rôse*_debuglog"), "C:\\Škola\\rose.log");
    ASSERT_TRUE(SetEnvironmentVariableW(L"r\u00F4se*_debuglog", L""));
    EXPECT_EQ(platform::environmentVariable("rôse*_debuglog"), "");
    ASSERT_TRUE(SetEnvironmentVariableW(L"r\u00F4se*_debuglog", nullptr));
    EXPECT_EQ(platform::environmentVariable("rôse*_debuglog"), std::nullopt);
}

TEST(WindowsExecutablePath, RunningProgramIsFoundWithItsFolder) {
    const std::string path = platform::executablePath();
    EXPECT_TRUE(fs::exists(pathFromUtf8(path))) << path;
    EXPECT_EQ(titleFromExecutablePath(path), "core_tests");
    EXPECT_EQ(path.find('/'), std::string::npos) << "Windows reports backslashes: " << path;
    // The folder part ends at a backslash or at the drive's colon.
    EXPECT_EQ(titleFromExecutablePath("C:\\a.b\\rose.bed.exe"), "rose.bed");
    EXPECT_EQ(titleFromExecutablePath("C:rose-bed.exe"), "rose-bed");
}

// Run by ctest as a copy of this program, "rose-bed.exe" in a folder named
// "Škola"; left out of the run of the whole program.
TEST(WindowsExecutableInOwnProcess, TitleFromANonAsciiFolder) {
    const std::string path = platform::executablePath();
    std::printf("executable: %s\n", path.c_str());
    EXPECT_TRUE(path.ends_with("\\Škola\\rose-bed.exe")) << path;
    EXPECT_EQ(titleFromExecutablePath(path), "rose-bed");
}

// Run by ctest with the arguments "--debug-log=Škola\záhon.log" and "ľ"
// under the Slovak locale, whose code page lacks neither; left out of the run
// of the whole program.
TEST(WindowsArgumentsInOwnProcess, ReadInUtf8) {
    int argc = 0;
    char **argv = nullptr; // not used on Windows: the command line is read again
    const auto arguments = platform::commandLineArguments(argc, argv);
    ASSERT_GE(arguments.size(), 2u);
    EXPECT_EQ(arguments[arguments.size() - 2], "--debug-log=Škola\\záhon.log");
    EXPECT_EQ(arguments.back(), "ľ");
}

struct LogRow {
    const char *name;
    const char *folder; // made under a fresh temporary folder; empty: none made
    const char *file;   // the log's name under the temporary folder
    bool written;       // the lines reach the file
    bool openFailure;   // remembered for the report at the end
};

class WindowsLogFile : public testing::TestWithParam<LogRow> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("rose-log-" + std::to_string(GetCurrentProcessId()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(WindowsLogFile, OpenedByItsUtf8Name) {
    const LogRow &row = GetParam();
    if (*row.folder)
        fs::create_directories(dir_ / pathFromUtf8(row.folder));
    const std::string name = utf8(dir_) + "\\" + row.file;
    for (const char *line : {"first", "second"}) {
        DebugLog log; // a fresh open for each line: the second one appends
        log.setFileName(name);
        writeLine(log, line);
        EXPECT_EQ(log.openFailure().empty(), !row.openFailure) << log.openFailure();
    }
    if (row.written)
        EXPECT_EQ(readFile(pathFromUtf8(name)), "first\r\nsecond\r\n");
    else
        EXPECT_FALSE(fs::is_regular_file(pathFromUtf8(name)));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WindowsLogFile,
    testing::Values(LogRow{"NonAsciiFolder", "Škola", "Škola\\záhon.log", true, false},
                    LogRow{"MissingFolderIsSilent", "", "chýba\\rose.log", false, false},
                    LogRow{"FolderByItsName", "Škola\\taken", "Škola\\taken", false, true}),
    [](const testing::TestParamInfo<LogRow> &row) { return std::string(row.param.name); });

// A drive that does not exist is a missing folder: the lines are dropped
// without a word.
TEST(WindowsLogFileName, MissingDriveIsAMissingFolder) {
    const DWORD drives = GetLogicalDrives();
    char letter = 0;
    for (char c = 'Q'; c <= 'Y' && !letter; ++c) {
        if (!(drives & (1u << (c - 'A'))))
            letter = c;
    }
    ASSERT_NE(letter, 0) << "every drive letter is taken";
    DebugLog log;
    log.setFileName(std::string(1, letter) + ":\\rose\\x.log");
    writeLine(log, "dropped");
    EXPECT_EQ(log.openFailure(), "");
    log.setFileName(std::string(1, letter) + ":\\x.log");
    writeLine(log, "dropped");
    EXPECT_EQ(log.openFailure(), "");
}

// A named pipe served by this test: its reader runs on a thread of its own
// and takes `chunk` bytes at a time with a pause between reads, the first
// read only `late` milliseconds after the writer connects.
class ServedPipe {
public:
    ServedPipe(int chunk, DWORD pause, DWORD late = 0) : chunk_(chunk), pause_(pause), late_(late) {
        name_ = "\\\\.\\pipe\\rose-log-" + std::to_string(GetCurrentProcessId());
        pipe_ = CreateNamedPipeA(name_.c_str(), PIPE_ACCESS_INBOUND,
                                 PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1, 65536, 65536,
                                 0, nullptr);
        if (chunk_ > 0)
            thread_ = CreateThread(nullptr, 0, &ServedPipe::read, this, 0, nullptr);
    }
    ~ServedPipe() {
        if (thread_) {
            WaitForSingleObject(thread_, 60000);
            CloseHandle(thread_);
        }
        CloseHandle(pipe_);
    }
    const std::string &name() const { return name_; }
    // What the reader got, once the writer has closed its end.
    std::string received() {
        if (thread_)
            WaitForSingleObject(thread_, 60000);
        return received_;
    }
    bool ready() const { return pipe_ != INVALID_HANDLE_VALUE; }

private:
    static DWORD WINAPI read(void *self) {
        auto &pipe = *static_cast<ServedPipe *>(self);
        ConnectNamedPipe(pipe.pipe_, nullptr);
        Sleep(pipe.late_);
        std::string buffer(static_cast<std::size_t>(pipe.chunk_), '\0');
        DWORD n = 0;
        while (
            ReadFile(pipe.pipe_, buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr) &&
            n > 0) {
            pipe.received_.append(buffer.data(), n);
            Sleep(pipe.pause_);
        }
        return 0;
    }

    int chunk_;
    DWORD pause_;
    DWORD late_;
    std::string name_;
    HANDLE pipe_ = INVALID_HANDLE_VALUE;
    HANDLE thread_ = nullptr;
    std::string received_;
};

// A slow but steady reader gets every report whole, though together they are
// many times what the pipe holds.
TEST(WindowsLogPipe, SlowReaderGetsReportsFarLargerThanThePipe) {
    ServedPipe pipe(4096, 10);
    ASSERT_TRUE(pipe.ready());
    std::string all;
    {
        DebugLog log;
        log.setFileName(pipe.name());
        for (const char mark : {'a', 'b', 'c'}) {
            const std::vector<std::string> lines{std::string(200000, mark), "  end"};
            log.writeReport(lines);
            all += lines[0] + "\r\n" + lines[1] + "\r\n";
        }
        EXPECT_EQ(log.openFailure(), "");
        EXPECT_EQ(log.writeFailure(), "");
    }
    const std::string got = pipe.received();
    EXPECT_EQ(got.size(), all.size());
    EXPECT_TRUE(got == all) << "the reports arrived changed";
}

// A pipe that nobody empties: the write gives up once nothing has moved for
// the bound, and says so; the wait is never much longer.
TEST(WindowsLogPipe, FullPipeGivesUpWithinTheBound) {
    ServedPipe pipe(0, 0);
    ASSERT_TRUE(pipe.ready());
    DebugLog log;
    log.setFileName(pipe.name());
    const ULONGLONG start = GetTickCount64();
    writeLine(log, std::string(1 << 20, 'x'));
    const ULONGLONG waited = GetTickCount64() - start;
    EXPECT_EQ(log.writeFailure(), pipe.name());
    EXPECT_LT(waited, platform::kStalledPipeMilliseconds + 2000u);
}

// A report given up midway leaves its line open: the next report starts on
// a line of its own, and its lines end with CR LF.
TEST(WindowsLogPipe, ReportAfterACutOneStartsOnANewLine) {
    ServedPipe pipe(65536, 0, 2 * platform::kStalledPipeMilliseconds);
    ASSERT_TRUE(pipe.ready());
    {
        DebugLog log;
        log.setFileName(pipe.name());
        writeLine(log, std::string(1 << 20, 'x'));
        ASSERT_EQ(log.writeFailure(), pipe.name());
        writeLine(log, "next");
    }
    const std::string got = pipe.received();
    const std::size_t cut = got.find_first_not_of('x');
    ASSERT_NE(cut, std::string::npos) << "the next report never came";
    EXPECT_GT(cut, 0u);
    EXPECT_EQ(got.substr(cut), "\r\nnext\r\n");
}

// A pipe that nobody serves can't be opened, and says so.
TEST(WindowsLogPipe, PipeWithoutAReaderCannotBeOpened) {
    DebugLog log;
    const std::string name = "\\\\.\\pipe\\rose-nobody-" + std::to_string(GetCurrentProcessId());
    log.setFileName(name);
    writeLine(log, "dropped");
    EXPECT_EQ(log.openFailure(), name);
}

// A relative name is taken from the current folder, "." and ".." resolved.
TEST(WindowsLogFileName, RelativeToTheCurrentFolder) {
    const fs::path dir =
        fs::temp_directory_path() / ("rose-rel-" + std::to_string(GetCurrentProcessId()));
    fs::remove_all(dir);
    fs::create_directories(dir / pathFromUtf8("\u0160kola") / "taken");
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    DebugLog log;
    log.setFileName("x\\..\\\u0160kola\\.\\taken");
    writeLine(log, "line");
    fs::current_path(before);
    EXPECT_EQ(log.openFailure(), utf8(dir) + "\\\u0160kola\\taken");
    fs::remove_all(dir);
}

TEST(WindowsFloatingPoint, ControlWordAfterSetting) {
    _controlfp_s(nullptr, _RC_UP | _DN_FLUSH, _MCW_RC | _MCW_DN);
    platform::setFloatingPointControl();
    unsigned int word = 0;
    _controlfp_s(&word, 0, 0);
    EXPECT_EQ(word & _MCW_RC, static_cast<unsigned>(_RC_NEAR));
    EXPECT_EQ(word & _MCW_DN, static_cast<unsigned>(_DN_SAVE));
    EXPECT_EQ(word & _MCW_EM, static_cast<unsigned>(_MCW_EM));
}

} // namespace
} // namespace rose
