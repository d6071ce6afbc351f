#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr together
};

RunResult RunGame(const std::string& args) {
    std::string cmd = std::string(BURGER_EXE) + " " + args + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string Data(const char* name) { return std::string(BURGER_TEST_DATA_DIR) + "/app/" + name; }

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        saveDir = std::filesystem::temp_directory_path() /
                  ("burger-cli-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveDir);
    }
    void TearDown() override { std::filesystem::remove_all(saveDir); }
    std::string SaveDirArg() const { return "--save-dir " + saveDir.string(); }
    std::filesystem::path saveDir;
};

TEST_F(CommandLineTest, VersionPrintsAndExitsZero) {
    RunResult r = RunGame("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("burger-idle"), std::string::npos);
}

TEST_F(CommandLineTest, HeadlessRunOfASceneExitsZero) {
    RunResult r = RunGame("--headless --frames 30 --seed 1 --scene " + Data("tiny.json") + " " + SaveDirArg());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("game time: 0.5 s"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(saveDir)) << "the save folder is made on first use";
}

TEST_F(CommandLineTest, UserErrorsExitTwoWithAMessage) {
    struct Case {
        std::string args;
        std::string expected;
    } cases[] = {
        {"--headless --frames 1 --scene " + Data("broken.json"), "NoSuchComponent"},
        {"--headless --frames 1 --scene " + Data("missing.json"), "missing.json"},
        {"--no-such-option", "no-such-option"},
        {"--headless --frames -3", "frames"},
        {"--headless --frames 1 --clock tomorrow --scene " + Data("tiny.json"), "--clock"},
        {"--headless --frames 1 --lang fr", "lang"},
        {"--headless --frames 1 --save-dir /proc/burger --scene " + Data("tiny.json"), "save folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        RunResult r = RunGame(c.args + (c.args.find("--save-dir") == std::string::npos ? " " + SaveDirArg() : ""));
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
    }
}

}  // namespace
