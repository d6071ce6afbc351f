/*
 * Checks how SaveDirectory chooses the folder for saves and makes it usable. The choice is tested
 * first with plain arguments and then through environment variables overridden by ScopedEnv; the
 * Ensure tests then work on real temporary folders. Problems come back in a SaveDirectoryStatus
 * and as a logged warning, not as an exception.
 */
#include "engine/prefs/SaveDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>

#include "engine/core/Log.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using fixture::ScopedEnv;
using fixture::TempFolder;
using fixture::WriteFile;

TEST(SaveDirectoryTest, DefaultPathFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute XDG value wins, otherwise the home folder supplies ".local/share". A relative
    // home is rejected as well, so the last two rows give an empty path, which stands for no
    // usable location.
    const Case cases[] = {
        {"/data/xdg", "/home/ann", "/data/xdg/burger-idle"},
        {"", "/home/ann", "/home/ann/.local/share/burger-idle"},
        // The XDG rules say a relative value is to be ignored.
        {"relative/xdg", "/home/ann", "/home/ann/.local/share/burger-idle"},
        {"", "", ""},
        {"", "relative-home", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg) + " | " + c.home);
        EXPECT_EQ(SaveDirectory::DefaultPath(c.xdg, c.home), std::filesystem::path(c.expected));
    }
}

TEST(SaveDirectoryTest, DefaultPathReadsTheEnvironment) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/xdg");
        EXPECT_EQ(SaveDirectory::DefaultPathFromEnvironment(), "/srv/xdg/burger-idle");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/bob");
        EXPECT_EQ(SaveDirectory::DefaultPathFromEnvironment(),
                  "/home/bob/.local/share/burger-idle");
    }
}

TEST(SaveDirectoryTest, EnsureCreatesTheFolderAndLeavesNothingBehind) {
    TempFolder root;
    // Neither this folder nor "burger-idle" below it exists yet, so both levels have to be
    // created.
    const auto dir = root / "xdg";
    ScopedEnv xdg("XDG_DATA_HOME", dir.c_str());

    const SaveDirectoryStatus status = SaveDirectory::EnsureDefault();
    EXPECT_TRUE(status.ok) << status.error;
    EXPECT_EQ(status.path, dir / "burger-idle");
    EXPECT_TRUE(std::filesystem::is_directory(status.path));
    // Trying out whether the folder is writable must not leave a test file in it.
    EXPECT_TRUE(std::filesystem::is_empty(status.path));

    // Already there is fine too.
    EXPECT_TRUE(SaveDirectory::Ensure(status.path).ok);
}

TEST(SaveDirectoryTest, UnusableFolderIsAStatusNotAnException) {
    TempFolder root;
    WriteFile(root / "file", "");
    struct Case {
        const char* label;
        std::filesystem::path dir;
        // Text the error has to contain: the path that failed, or "HOME" when there was no path to
        // name.
        std::string inError;
    };
    const Case cases[] = {
        {"file in the way", root / "file" / "burger-idle",
         (root / "file" / "burger-idle").string()},
        {"path is a file", root / "file", (root / "file").string()},
        {"no path at all", {}, "HOME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture log;
        // Declared outside EXPECT_NO_THROW, whose statement runs in its own block, so the result
        // is still in scope for the checks below.
        SaveDirectoryStatus status;
        EXPECT_NO_THROW(status = SaveDirectory::Ensure(c.dir));
        EXPECT_FALSE(status.ok);
        EXPECT_NE(status.error.find(c.inError), std::string::npos) << status.error;
        EXPECT_TRUE(log.Contains("[Save]", LogLevel::Warning));
    }
}

TEST(SaveDirectoryTest, ReadOnlyFolderIsReported) {
    // Permission bits do not stop root, so Ensure would succeed there.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder root;
    std::filesystem::permissions(root.Path(), std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec);
    LogCapture log;
    // The folder exists, so existence alone is not enough: Ensure also has to find out that files
    // cannot be created in it.
    const SaveDirectoryStatus status = SaveDirectory::Ensure(root.Path());
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.error.find("not writable"), std::string::npos) << status.error;
}

}  // namespace
}  // namespace engine
