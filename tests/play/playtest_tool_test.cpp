/*
 * Checks the playtest program from outside, through the shell: each script goes in by a temporary
 * file, and the exit code and the error output come back in a Run to be compared.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Run {
    int exitCode = -1;
    std::string errors;
};

/// Runs the built `playtest` on a script, from the build folder where the tests run.
Run Playtest(const std::string& script) {
    const auto folder = fs::temp_directory_path() / fmt::format("rivetwing-playtest-{}", ::getpid());
    fs::create_directories(folder);
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the command starts.
    std::ofstream(folder / "script") << script;
    const auto command =
        fmt::format("./playtest --now 1700000000 {} 2> {}", (folder / "script").string(), (folder / "errors").string());
    Run run;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself; -1 marks a command that did not
    // exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(folder / "errors");
    std::stringstream text;
    text << errors.rdbuf();
    run.errors = text.str();
    fs::remove_all(folder);
    return run;
}

TEST(Playtest, RunsAScriptAndStopsAtTheFirstBadLineNamingIt) {
    if (!fs::exists("playtest")) GTEST_SKIP() << "playtest is not built beside the tests";

    const auto good = Playtest("# a comment\nwait 0.5\n\ntouch 10 20\naway 60\nrestart 5\npinch 1.5\ntype hi\n");
    EXPECT_EQ(good.exitCode, 0) << good.errors;
    EXPECT_EQ(good.errors, "");

    const auto bad = Playtest("wait 0.1\ntouch 10\nwait 1\n");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.errors, "playtest: line 2 (touch 10): touch wants a point: touch X Y\n");

    const auto unknown = Playtest("fly 3\n");
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.errors.find("line 1 (fly 3): unknown command fly"), std::string::npos) << unknown.errors;
}

}  // namespace
