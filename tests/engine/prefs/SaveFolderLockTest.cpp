/*
 * Checks that a folder can be held by one lock at a time, both between lock objects in one process
 * and between a parent and its forked child. Each case takes the lock, shows that a rival is
 * refused, ends the hold by Release or by killing the holder, and then takes the folder again.
 */
#include "engine/prefs/SaveFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using fixture::TempFolder;

TEST(SaveFolderLockTest, OneHolderPerFolderUntilItLetsGo) {
    TempFolder folder, other;
    SaveFolderLock first;
    std::string error;
    ASSERT_TRUE(first.Acquire(folder.Path(), error)) << error;

    SaveFolderLock second;
    EXPECT_FALSE(second.Acquire(folder.Path(), error));
    EXPECT_NE(error.find("in use by another burger-idle game"), std::string::npos) << error;
    EXPECT_NE(error.find(folder.Path().string()), std::string::npos) << error;
    EXPECT_TRUE(second.Acquire(other.Path(), error)) << "another folder is free: " << error;

    SaveFolderLock moved = std::move(first);
    EXPECT_FALSE(first.Held());
    EXPECT_FALSE(SaveFolderLock().Acquire(folder.Path(), error)) << "the moved lock still holds";
    moved.Release();
    EXPECT_TRUE(SaveFolderLock().Acquire(folder.Path(), error)) << error;
}

TEST(SaveFolderLockTest, AProcessThatDiesWithoutLettingGoLeavesTheFolderFree) {
    TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveFolderLock lock;
        std::string error;
        const char ok = lock.Acquire(folder.Path(), error) ? 1 : 0;
        (void)!::write(ready[1], &ok, 1);
        ::pause();  // killed while holding it
        ::_exit(0);
    }
    char ok = 0;
    // The read blocks until the child has tried to lock, so the parent can't test the folder too
    // early. The byte carries the child's result.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 1);
    std::string error;
    EXPECT_FALSE(SaveFolderLock().Acquire(folder.Path(), error)) << "held by the child";
    ::kill(child, SIGKILL);
    // SIGKILL takes effect asynchronously, so waiting for the child makes sure it has ended before
    // the folder is tried again.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(SaveFolderLock().Acquire(folder.Path(), error)) << error;
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
}  // namespace engine
