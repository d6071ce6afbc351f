/*
 * Holds one folder for one game through an flock on an open descriptor. The descriptor is the
 * whole state: -1 means no lock, and moving hands it over so that a single object closes it.
 */
#include "engine/prefs/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

SaveFolderLock::~SaveFolderLock() { Release(); }

SaveFolderLock::SaveFolderLock(SaveFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool SaveFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    // An flock belongs to the open file, so a second open would be refused by this object's own
    // lock. A failed Acquire therefore leaves nothing held.
    Release();
    const std::filesystem::path file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved first, since close may change errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK)
            error = "the save folder " + folder.string() + " is in use by another burger-idle game";
        else
            error = "cannot lock " + file.string() + ": " + std::strerror(why);
        return false;
    }
    fd_ = fd;
    return true;
}

void SaveFolderLock::Release() {
    if (fd_ < 0) return;
    // Closing the last descriptor drops the lock.
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
