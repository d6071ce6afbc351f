#pragma once
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// What the game asks of the device: its language and the app's version. Built from the
// environment once at start-up; tests and the command line override the values.
class SystemInfo {
public:
    // Language from the environment, version from the build.
    SystemInfo();
    SystemInfo(std::string language, std::string appVersion);

    // POSIX precedence: the first non-empty of LC_ALL, LC_MESSAGES, LANG.
    static std::string PickLanguage(std::string_view lcAll, std::string_view lcMessages,
                                    std::string_view lang);
    static std::string LanguageFromEnvironment();
    // "ko", "ko_KR.UTF-8", "ko-KR" and glibc's "korean" alias; not "kok" (Konkani).
    static bool IsKoreanLanguage(std::string_view language);

    // As the environment spells it, e.g. "ko_KR.UTF-8"; "" when none is set.
    const std::string& Language() const { return language_; }
    void SetLanguage(std::string language) { language_ = std::move(language); }
    bool IsKorean() const { return IsKoreanLanguage(language_); }

    const std::string& AppVersion() const { return appVersion_; }
    void SetAppVersion(std::string version) { appVersion_ = std::move(version); }

private:
    std::string language_;
    std::string appVersion_;
};

}  // namespace engine
