#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::int64_t Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The real game in a window of a virtual display, ended by SIGTERM as a system shutdown would end it: it
// reports a loss of focus first, so the game on screen is saved as it stood.
TEST(StopSignal, SigtermSavesTheRunningGame) {
    if (!fs::exists("rivetwing")) GTEST_SKIP() << "the game is not built beside the tests";
    if (std::system("command -v xvfb-run > /dev/null") != 0) GTEST_SKIP() << "no virtual display (xvfb-run)";

    const auto folder = fs::temp_directory_path() / fmt::format("rivetwing-sigterm-{}", ::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto started = Now();
    constexpr int RunSeconds = 4;
    const auto command = fmt::format("xvfb-run -a timeout -s TERM {} ./rivetwing --data-dir {} 2> {}", RunSeconds,
                                     folder.string(), (folder / "errors").string());
    const int status = std::system(command.c_str());
    (void)status;  // timeout answers 124 for the signal it sent

    std::ifstream save(folder / "save.json");
    std::stringstream text;
    text << save.rdbuf();
    const auto json = text.str();
    std::ifstream errorsFile(folder / "errors");
    std::stringstream errors;
    errors << errorsFile.rdbuf();
    fs::remove_all(folder);

    ASSERT_FALSE(json.empty()) << "no save; the game said: " << errors.str();
    const auto at = json.find(R"("lastSeenAt":)");
    ASSERT_NE(at, std::string::npos);
    // Stamped as the signal came, not as the game started.
    EXPECT_GE(std::stoll(json.substr(at + 13)), started + RunSeconds - 1);
}

}  // namespace
