#pragma once
#include <filesystem>
#include <string>

namespace engine {

// One game per save folder: an advisory lock (flock) on a lock file in the folder, held
// for as long as this object lives. The kernel drops it when the process ends however it
// ends, so a crashed game leaves the folder free; the lock file itself stays.
class SaveFolderLock {
public:
    static constexpr const char* kFileName = "save.lock";

    SaveFolderLock() = default;
    ~SaveFolderLock();
    SaveFolderLock(SaveFolderLock&& other) noexcept;
    SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // Takes the folder's lock without waiting. On failure `error` says why: another
    // game holds it, or the lock file could not be opened.
    bool Acquire(const std::filesystem::path& folder, std::string& error);
    bool Held() const { return fd_ >= 0; }
    void Release();

private:
    int fd_ = -1;
};

}  // namespace engine
