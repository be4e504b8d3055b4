#include "core/debug_log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One report of one line.
void writeLine(rose::DebugLog &log, const std::string &line) {
    log.writeReport(std::span(&line, 1));
}

class DebugLogFile : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("rose-log-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // In a child process: writes a line to `path` and exits with 0 when the
    // log remembers it as a file it could not open.
    [[noreturn]] static void exitZeroIfOpenFails(const fs::path &path) {
        rose::DebugLog log;
        log.setFileName(path.string());
        writeLine(log, "dropped");
        std::_Exit(log.openFailure() == path.string() ? 0 : 1);
    }

    static std::string read(const fs::path &path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
};

TEST(DebugLogName, FirstMatchingArgumentWins) {
    const std::vector<std::string> args = {"x", "--DEBUG-LOG=/a", "--debug-log=/b",
                                           "--debug-log=/c"};
    EXPECT_EQ(rose::debugLogFileName(args, "/env"), "/b");
}

TEST(DebugLogName, EnvironmentOnlyWithoutArgument) {
    const std::vector<std::string> args = {"--debug-logx=/a", "-debug-log=/b"};
    EXPECT_EQ(rose::debugLogFileName(args, "/env"), "/env");
    EXPECT_EQ(rose::debugLogFileName(args, nullptr), "");
    EXPECT_EQ(rose::debugLogVariable("rose-bed"), "rose-bed*_debuglog");
}

TEST_F(DebugLogFile, CreatesThenAppends) {
    const fs::path file = dir_ / "rose.log";
    {
        rose::DebugLog log;
        log.setFileName(file.string());
        EXPECT_FALSE(fs::exists(file)) << "opened only at the first line";
        writeLine(log, "first");
    }
    {
        rose::DebugLog log;
        log.setFileName(file.string());
        writeLine(log, "second");
    }
    EXPECT_EQ(read(file), "first\nsecond\n");
}

TEST_F(DebugLogFile, RelativeNameIsResolvedToAFullPath) {
    const fs::path old = fs::current_path();
    fs::current_path(dir_);
    {
        rose::DebugLog log;
        log.setFileName("relative.log");
        writeLine(log, "line");
    }
    fs::current_path(old);
    EXPECT_EQ(read(dir_ / "relative.log"), "line\n");
}

TEST_F(DebugLogFile, RelativeNameIsRememberedAsAFullPath) {
    fs::create_directories(dir_ / "taken");
    const fs::path old = fs::current_path();
    fs::current_path(dir_);
    rose::DebugLog log;
    log.setFileName("taken");
    writeLine(log, "dropped");
    fs::current_path(old);
    EXPECT_EQ(log.openFailure(), (dir_ / "taken").string());
}

TEST_F(DebugLogFile, MissingFolderDropsLinesSilently) {
    rose::DebugLog log;
    log.setFileName((dir_ / "missing" / "rose.log").string());
    writeLine(log, "dropped");
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    EXPECT_EQ(log.openFailure(), "");
}

TEST_F(DebugLogFile, UnopenableFileIsRemembered) {
    // A folder by the file's name can't be opened as a file.
    fs::create_directories(dir_ / "taken");
    rose::DebugLog log;
    log.setFileName((dir_ / "taken").string());
    writeLine(log, "dropped");
    EXPECT_EQ(log.openFailure(), (dir_ / "taken").string());
}

TEST_F(DebugLogFile, FolderThatCantBeEnteredIsAnOpenFailure) {
    // A folder that loops back on itself exists but can't be entered.
    fs::create_directory_symlink("loop", dir_ / "loop");
    rose::DebugLog log;
    const fs::path file = dir_ / "loop" / "rose.log";
    log.setFileName(file.string());
    writeLine(log, "dropped");
    EXPECT_EQ(log.openFailure(), file.string());
}

TEST_F(DebugLogFile, FolderWithoutPermissionIsAnOpenFailure) {
    // A parent of mode 700 owned by someone else: the check runs as nobody.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    fs::create_directories(dir_ / "private" / "inner");
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(dir_ / "private", fs::perms::owner_all);
    const fs::path file = dir_ / "private" / "inner" / "rose.log";
    EXPECT_EXIT(
        {
            if (setuid(65534) != 0)
                std::_Exit(2);
            exitZeroIfOpenFails(file);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(DebugLogFile, FifoWithoutReaderDoesNotBlock) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            alarm(10); // a blocked open ends the child by SIGALRM
            exitZeroIfOpenFails(fifo);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(DebugLogFile, FifoWhoseReaderWentAwayFailsTheWrite) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            alarm(10);
            const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            rose::DebugLog log;
            log.setFileName(fifo.string());
            writeLine(log, "read");
            ::close(reader);
            writeLine(log, "lost"); // SIGPIPE would end the child with 141
            std::_Exit(log.openFailure().empty() && log.writeFailure() == fifo.string() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// A full pipe that nobody empties: the write gives up once nothing has moved
// for the bound (SIGALRM ends a child that waits much longer).
TEST_F(DebugLogFile, FullPipeFailsTheWriteInsteadOfBlocking) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            alarm(rose::platform::kStalledPipeMilliseconds / 1000 + 2);
            const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            rose::DebugLog log;
            log.setFileName(fifo.string());
            writeLine(log, std::string(1 << 20, 'x')); // more than a pipe holds; nobody reads
            std::_Exit(reader >= 0 && log.writeFailure() == fifo.string() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Reports handed over while the first waits for a pipe that nobody empties are
// given up with it: the pipe holds up the end once, not once per report
// (SIGALRM ends a child that waits for each in turn).
TEST_F(DebugLogFile, FullPipeHoldsUpTheEndOnceForAllReports) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    constexpr int kReports = 5;
    EXPECT_EXIT(
        {
            alarm(2 * rose::platform::kStalledPipeMilliseconds / 1000 + 1);
            const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            rose::DebugLog log;
            log.setFileName(fifo.string());
            for (int i = 0; i < kReports; ++i)
                writeLine(log, std::string(1 << 17, 'x')); // each more than the pipe holds
            std::_Exit(reader >= 0 && log.writeFailure() == fifo.string() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// The pipe took the report whole, but its reader never takes it: the report
// has reached nobody, and is lost once nothing has moved for the bound.
TEST_F(DebugLogFile, ReportLeftInThePipeIsLost) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            alarm(rose::platform::kStalledPipeMilliseconds / 1000 + 2);
            const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            rose::DebugLog log;
            log.setFileName(fifo.string());
            writeLine(log, "fits in the pipe");
            std::_Exit(reader >= 0 && log.writeFailure() == fifo.string() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// A reader that takes the bytes slowly but steadily gets every report whole,
// though together they are many times what a pipe holds.
TEST_F(DebugLogFile, SlowReaderGetsReportsFarLargerThanThePipe) {
    const fs::path fifo = dir_ / "fifo";
    const fs::path copy = dir_ / "copy";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // A writer from the start, so that the reader never meets an end of file
    // before the log has opened the pipe.
    const int holder = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(60);
        ::close(holder);
        fcntl(reader, F_SETFL, 0);
        const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        char buffer[4096];
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
            if (::write(out, buffer, static_cast<std::size_t>(n)) != n)
                std::_Exit(1);
            usleep(10000); // about 400 KB/s: well under what the writer offers
        }
        std::_Exit(0);
    }
    ::close(reader); // the child's copy is the reader
    std::vector<std::string> expected;
    {
        rose::DebugLog log;
        log.setFileName(fifo.string());
        for (const char mark : {'a', 'b', 'c'}) {
            const std::vector<std::string> lines{std::string(200000, mark), "  end"};
            log.writeReport(lines);
            expected.insert(expected.end(), lines.begin(), lines.end());
        }
        EXPECT_EQ(log.openFailure(), "");
        EXPECT_EQ(log.writeFailure(), "");
        // Done means the reader has them: none is left waiting in the pipe.
        int unread = -1;
        EXPECT_EQ(ioctl(holder, FIONREAD, &unread), 0);
        EXPECT_EQ(unread, 0);
    }
    ::close(holder);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string all;
    for (const auto &line : expected)
        all += line + '\n';
    const std::string got = read(copy);
    EXPECT_EQ(got.size(), all.size());
    EXPECT_TRUE(got == all) << "the reports arrived changed";
}

// Past the file-size limit: the rest of the report is lost and said to be, the
// next report starts on a line of its own, and SIGXFSZ (exit 153) never ends the program.
TEST_F(DebugLogFile, FileSizeLimitCutsAReportAndSaysSo) {
    const fs::path file = dir_ / "rose.log";
    EXPECT_EXIT(
        {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            const rlim_t hard = limit.rlim_max;
            limit.rlim_cur = 10;
            setrlimit(RLIMIT_FSIZE, &limit);
            rose::DebugLog log;
            log.setFileName(file.string());
            writeLine(log, "first");
            const bool clean = log.writeFailure().empty();
            writeLine(log, "second");
            const bool failed = log.writeFailure() == file.string();
            writeLine(log, "third"); // nothing more fits
            limit.rlim_cur = hard;
            setrlimit(RLIMIT_FSIZE, &limit);
            writeLine(log, "fourth");
            std::_Exit(clean && failed ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(read(file), "first\nseco\nfourth\n");
}

TEST_F(DebugLogFile, FullDeviceIsAWriteFailure) {
    rose::DebugLog log;
    log.setFileName("/dev/full");
    writeLine(log, "lost");
    EXPECT_EQ(log.openFailure(), "");
    EXPECT_EQ(log.writeFailure(), "/dev/full");
}

// Two programs appending long reports to one file at the same time: each
// report stays whole, its lines together.
TEST_F(DebugLogFile, ReportsOfTwoProcessesDoNotInterleave) {
    const fs::path file = dir_ / "shared.log";
    constexpr int kReports = 40;
    const auto report = [](char mark) {
        return std::vector<std::string>{std::string(200000, mark), std::string("  ") + mark,
                                        std::string("  ") + mark + mark};
    };
    std::vector<pid_t> children;
    for (const char mark : {'a', 'b'}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            rose::DebugLog log;
            log.setFileName(file.string());
            const auto lines = report(mark);
            for (int i = 0; i < kReports; ++i)
                log.writeReport(lines);
            std::_Exit(log.writeFailure().empty() ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::ifstream in(file);
    int reports = 0;
    for (std::string line; std::getline(in, line);) {
        ASSERT_EQ(line.size(), 200000u) << "report " << reports << " starts torn";
        const auto expected = report(line[0]);
        ASSERT_EQ(line, expected[0]);
        for (std::size_t i = 1; i < expected.size(); ++i) {
            ASSERT_TRUE(std::getline(in, line));
            ASSERT_EQ(line, expected[i]) << "report " << reports << " interleaved";
        }
        ++reports;
    }
    EXPECT_EQ(reports, 2 * kReports);
}

TEST_F(DebugLogFile, NoNameDropsLines) {
    rose::DebugLog log;
    writeLine(log, "dropped");
    EXPECT_EQ(log.openFailure(), "");
}

} // namespace
