/*
 * Gives a test a folder of its own on disk, and helpers to write and read whole files as raw
 * bytes. The constructor creates the folder and the destructor deletes it with its contents, so
 * paths taken from it are good only while the object lives.
 */
#pragma once
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fixture {

// A fresh folder per test under the system's temporary folder, removed with everything in
// it (read-only parts included); tests run in parallel processes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "burger-test-XXXXXX").string();
        // mkdtemp replaces the X's in place with a unique ending and creates the folder in the
        // same call, so parallel processes can't pick the same one.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        // The error-code overloads keep file system failures from throwing out of the destructor.
        std::error_code ec;
        // An entry gets its owner rights before the iterator moves on, so a locked subfolder is
        // opened up before increment descends into it.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        // The walk visits only what lies inside, so the folder itself is handled here.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order; sorting lets tests compare against a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace fixture
