/*
 * Sends each message either to the innermost living LogCapture or to stderr, under one mutex.
 * Captures form a chain through previous_, so they must be destroyed in the reverse order of their
 * creation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
LogCapture* g_capture = nullptr;
bool g_quietInfo = false;
std::mutex g_mutex;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(g_mutex);
    // Tested before the quiet flag, so a capture also receives Info lines that stderr would not
    // show.
    if (g_capture) {
        g_capture->entries_.push_back({level, std::string(message)});
        return;
    }
    if (level == LogLevel::Info && g_quietInfo) return;
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::SetQuietInfo(bool quiet) { g_quietInfo = quiet; }

LogCapture::LogCapture() {
    std::lock_guard lock(g_mutex);
    previous_ = g_capture;
    g_capture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(g_mutex);
    g_capture = previous_;
}

// Matches this exact level: an Error entry is not found when asking for Warning. Empty text
// matches any entry of the level.
bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    // The comparison adds 1 or 0.
    for (const auto& e : entries_) n += e.level == level;
    return n;
}

}  // namespace engine
