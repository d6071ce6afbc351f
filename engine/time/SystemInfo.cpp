/*
 * Reads the device language from the locale variables of the environment and tests whether it is
 * Korean. Environment values travel as views until PickLanguage copies the chosen one into a
 * string, which the object keeps beside the app version.
 */
#include "engine/time/SystemInfo.h"

#include <cstdlib>

namespace engine {
namespace {

std::string_view Env(const char* name) {
    // A string_view must not be built from null, so an unset variable becomes an empty view, which
    // PickLanguage skips.
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// `language` begins with `code` as a whole word: followed by its end or a locale separator.
bool StartsWithCode(std::string_view language, std::string_view code) {
    if (language.size() < code.size()) return false;
    // Only `language` is lowered, so `code` has to be passed in lower case.
    for (std::size_t i = 0; i < code.size(); ++i)
        if (Lower(language[i]) != code[i]) return false;
    if (language.size() == code.size()) return true;
    // For "KO-kr" the next character is '-', a match; for "kok" it is 'k', no match.
    const char next = language[code.size()];
    return next == '_' || next == '-' || next == '.' || next == '@';
}

}  // namespace

SystemInfo::SystemInfo() : SystemInfo(LanguageFromEnvironment(), BURGER_VERSION) {}

SystemInfo::SystemInfo(std::string language, std::string appVersion)
    : language_(std::move(language)), appVersion_(std::move(appVersion)) {}

std::string SystemInfo::PickLanguage(std::string_view lcAll, std::string_view lcMessages,
                                     std::string_view lang) {
    for (std::string_view value : {lcAll, lcMessages, lang})
        if (!value.empty()) return std::string(value);
    return {};
}

std::string SystemInfo::LanguageFromEnvironment() {
    return PickLanguage(Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG"));
}

bool SystemInfo::IsKoreanLanguage(std::string_view language) {
    return StartsWithCode(language, "ko") || StartsWithCode(language, "korean");
}

}  // namespace engine
