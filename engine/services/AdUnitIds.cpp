/*
 * Reads ad unit ids from environment variables and passes on only those of the expected shape. An
 * unset, empty or malformed variable yields an empty string, so one bad id does not affect the
 * other two.
 */
#include "engine/services/AdUnitIds.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

namespace {

// True for an empty view as well, so IsWellFormed checks the total length first.
bool Digits(std::string_view s) {
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string ReadVariable(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return {};
    if (!AdUnitIds::IsWellFormed(v)) {
        // The value itself stays out of the log: it may be a real account's id.
        Log::Warning(std::string("[Ads] ") + name + " is not an ad unit id (ca-app-pub-<16 digits>/<10 digits>); using the default");
        return {};
    }
    return v;
}

}  // namespace

bool AdUnitIds::IsWellFormed(std::string_view id) {
    constexpr std::string_view kPrefix = "ca-app-pub-";
    // 11 + 16 + 1 + 10 = 38 characters, so the fixed offsets below stay within the remaining 27.
    if (id.size() != kPrefix.size() + 16 + 1 + 10 || id.substr(0, kPrefix.size()) != kPrefix) return false;
    std::string_view rest = id.substr(kPrefix.size());
    return Digits(rest.substr(0, 16)) && rest[16] == '/' && Digits(rest.substr(17));
}

AdUnitIds AdUnitIds::FromEnvironment() {
    AdUnitIds ids;
    ids.banner = ReadVariable("BURGER_AD_BANNER_ID");
    ids.interstitial = ReadVariable("BURGER_AD_INTERSTITIAL_ID");
    ids.rewarded = ReadVariable("BURGER_AD_REWARDED_ID");
    return ids;
}

}  // namespace engine
