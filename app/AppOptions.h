#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> minutes;
    std::string scenePath;  // empty: the default restaurant
    std::optional<std::uint64_t> seed;
    std::string saveDir;  // empty: the normal save location
    std::string lang;     // "", "ko" or "en"
    bool autoplay = false;
    bool fresh = false;
    std::string clock;  // local start time "YYYY-MM-DDTHH:MM[:SS]"; empty: the wall clock
    std::string screenshot;
};

// Parses argv. On a request to exit (help, version, or an error the user can fix) it
// returns the exit status to use: 0 for help/version, 2 for a bad command line.
std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& out);
