// The page's own services, as node runs them: the program's path and the
// stack trace read from the engine.
#include "core/app_title.h"
#include "core/platform/platform.h"
#include "core/stack_trace.h"

#include <gtest/gtest.h>

#include <string>

namespace rose {
namespace {

TEST(WebPlatform, TheProgramIsTheScriptItWasStartedAs) {
    const std::string path = platform::executablePath();
    EXPECT_TRUE(path.starts_with("/")) << path;
    EXPECT_TRUE(path.ends_with("/core_tests.js")) << path;
}

// Each frame is a wasm code offset, described by the engine's line for it.
TEST(WebPlatform, EachFrameIsDescribedByTheEnginesLine) {
    const std::vector<std::string> lines = StackTrace::capture(0).lines();
    ASSERT_GE(lines.size(), 3u);
    for (const std::string &line : lines) {
        EXPECT_TRUE(line.starts_with("  $")) << line;
        EXPECT_NE(line.find("  wasm"), std::string::npos) << line;
        EXPECT_NE(line.find(":0x"), std::string::npos) << line;
    }
}

} // namespace
} // namespace rose
