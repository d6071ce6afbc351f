#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

// One run of the built game as a program, headless.
struct GameRun {
    int exitStatus = -1;
    std::string out;  // the summary
    std::string err;  // warnings and errors
    // The summary's "name: value" lines.
    std::map<std::string, std::string> summary;

    std::string Line(const std::string& name) const;
    int Number(const std::string& name) const;
    // Every summary line but the wall time, which differs between any two runs.
    std::map<std::string, std::string> WithoutWallTime() const;
};

// Runs BURGER_EXE --headless with the arguments and waits for it.
GameRun RunGame(const std::vector<std::string>& args);

// A fresh directory under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The preference store as the game wrote it: key to {"t": kind, "v": value}.
nlohmann::json ReadSave(const std::filesystem::path& dir);
void WriteSave(const std::filesystem::path& dir, const nlohmann::json& save);
std::string ReadFile(const std::filesystem::path& file);

// The number of purchase spots in the default restaurant's chain.
int DefaultChainLength();

}  // namespace e2e
