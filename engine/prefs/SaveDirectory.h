#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct SaveDirectoryStatus {
    std::filesystem::path path;  // the folder, or the one that was attempted
    bool ok = false;             // exists, is a folder, and a file can be created in it
    std::string error;           // why not, naming the path, when !ok
};

// Where the preference file lives: $XDG_DATA_HOME/burger-idle, or
// ~/.local/share/burger-idle when XDG_DATA_HOME is unset (or not absolute, as the XDG
// rules say to ignore it then).
class SaveDirectory {
public:
    static constexpr std::string_view kAppFolder = "burger-idle";

    // Empty path when neither value gives an absolute folder.
    static std::filesystem::path DefaultPath(std::string_view xdgDataHome, std::string_view home);
    // Reads XDG_DATA_HOME and HOME (the password database when HOME is unset).
    static std::filesystem::path DefaultPathFromEnvironment();

    // Creates the folder (and its parents) and checks that a file can be written in it.
    // Failure is a status, logged as a "[Save]" warning, never an exception.
    static SaveDirectoryStatus Ensure(const std::filesystem::path& dir);
    // Ensure of the default folder.
    static SaveDirectoryStatus EnsureDefault();
};

}  // namespace engine
