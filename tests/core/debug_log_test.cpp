#include "core/debug_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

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
        log.writeLine("first");
    }
    {
        rose::DebugLog log;
        log.setFileName(file.string());
        log.writeLine("second");
    }
    EXPECT_EQ(read(file), "first\nsecond\n");
}

TEST_F(DebugLogFile, RelativeNameIsResolvedToAFullPath) {
    const fs::path old = fs::current_path();
    fs::current_path(dir_);
    {
        rose::DebugLog log;
        log.setFileName("relative.log");
        log.writeLine("line");
    }
    fs::current_path(old);
    EXPECT_EQ(read(dir_ / "relative.log"), "line\n");
}

TEST_F(DebugLogFile, MissingFolderDropsLinesSilently) {
    rose::DebugLog log;
    log.setFileName((dir_ / "missing" / "rose.log").string());
    log.writeLine("dropped");
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    EXPECT_EQ(log.openFailure(), "");
}

TEST_F(DebugLogFile, UnopenableFileIsRemembered) {
    // A folder by the file's name can't be opened as a file.
    fs::create_directories(dir_ / "taken");
    rose::DebugLog log;
    log.setFileName((dir_ / "taken").string());
    log.writeLine("dropped");
    EXPECT_EQ(log.openFailure(), (dir_ / "taken").string());
}

TEST_F(DebugLogFile, NoNameDropsLines) {
    rose::DebugLog log;
    log.writeLine("dropped");
    EXPECT_EQ(log.openFailure(), "");
}

} // namespace
