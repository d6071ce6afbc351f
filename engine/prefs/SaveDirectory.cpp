/*
 * Picks the folder for the preference file and proves it usable by creating a file there. The
 * environment is read in one place and handed on as plain text, so choosing the path touches
 * neither environment nor disk. An empty path means no absolute folder was found, and Ensure turns
 * it into a failed status.
 */
#include "engine/prefs/SaveDirectory.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string HomeFromPasswordDatabase() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    // A return of 0 with a null result means the user has no entry. pw_dir points into buffer, so
    // it has to be copied into the returned string before buffer goes away.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || !result ||
        !result->pw_dir)
        return {};
    return result->pw_dir;
}

SaveDirectoryStatus Failed(const fs::path& dir, std::string error) {
    Log::Warning("[Save] " + error);
    return {dir, false, std::move(error)};
}

}  // namespace

fs::path SaveDirectory::DefaultPath(std::string_view xdgDataHome, std::string_view home) {
    const fs::path xdg(xdgDataHome);
    // With "data" and "/home/u" the relative first value is skipped and the result is
    // /home/u/.local/share/burger-idle.
    if (!xdgDataHome.empty() && xdg.is_absolute()) return xdg / kAppFolder;
    const fs::path homePath(home);
    if (!home.empty() && homePath.is_absolute())
        return homePath / ".local" / "share" / kAppFolder;
    return {};
}

fs::path SaveDirectory::DefaultPathFromEnvironment() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string homeText = (home && *home) ? std::string(home) : HomeFromPasswordDatabase();
    return DefaultPath(xdg ? xdg : "", homeText);
}

SaveDirectoryStatus SaveDirectory::Ensure(const fs::path& dir) {
    if (dir.empty()) return Failed(dir, "no save folder: neither XDG_DATA_HOME nor HOME is set");
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return Failed(dir, "cannot create save folder " + dir.string() + ": " + ec.message());
    if (!fs::is_directory(dir, ec))
        return Failed(dir, "save folder " + dir.string() + " is not a folder");

    // Permission bits do not tell the whole story (read-only mounts, root), so try it.
    std::string probe = (dir / ".write-test-XXXXXX").string();
    // mkostemp writes the chosen name over the X's in probe, so the unlink below removes the file
    // really created.
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0)
        return Failed(dir, "save folder " + dir.string() + " is not writable: " +
                               std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return {dir, true, {}};
}

SaveDirectoryStatus SaveDirectory::EnsureDefault() { return Ensure(DefaultPathFromEnvironment()); }

}  // namespace engine
