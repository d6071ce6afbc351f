/*
 * Checks how one language string is picked from three locale variables, how Korean is recognised
 * from it, and how the defaults and later overrides reach the same getters. The picking is tested
 * with plain arguments first, then through the real environment.
 */
#include "engine/time/SystemInfo.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include "tests/support/ScopedEnv.h"

namespace engine {
namespace {

TEST(SystemInfoTest, LanguageComesFromTheFirstSetLocaleVariable) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        bool korean;
    };
    // An empty string counts as unset and the search moves on, but any other value ends it, even
    // "C". The chosen text is kept as written; only the Korean check interprets it, so "KO_kr"
    // passes and "kok_IN" does not, although both begin with the same two letters.
    const Case cases[] = {
        {"", "", "ko_KR.UTF-8", "ko_KR.UTF-8", true},
        {"", "", "en_US.UTF-8", "en_US.UTF-8", false},
        {"en_US.UTF-8", "", "ko_KR.UTF-8", "en_US.UTF-8", false},
        {"", "ko_KR.UTF-8", "en_GB.UTF-8", "ko_KR.UTF-8", true},
        {"ko_KR.eucKR", "en_US", "en_US", "ko_KR.eucKR", true},
        {"C", "", "ko_KR.UTF-8", "C", false},
        {"", "", "", "", false},
        {"", "", "ko", "ko", true},
        {"", "", "ko-KR", "ko-KR", true},
        {"", "", "ko_KR@latin", "ko_KR@latin", true},
        {"", "", "KO_kr", "KO_kr", true},
        {"", "", "korean", "korean", true},
        {"", "", "kok_IN", "kok_IN", false},  // Konkani
        {"", "", "k", "k", false},
        {"", "", "ja_JP.UTF-8", "ja_JP.UTF-8", false},
        {"", "", "POSIX", "POSIX", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lcAll << " | " << c.lcMessages << " | " << c.lang);
        const std::string language = SystemInfo::PickLanguage(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(language, c.language);
        EXPECT_EQ(SystemInfo(language, "1.0").IsKorean(), c.korean);
    }
}

using fixture::ScopedEnv;

TEST(SystemInfoTest, DefaultsComeFromTheEnvironmentAndTheBuild) {
    // Set before info is built, because the default constructor takes its language from them.
    ScopedEnv lcAll("LC_ALL", "");
    ScopedEnv lcMessages("LC_MESSAGES", "ko_KR.UTF-8");
    ScopedEnv lang("LANG", "en_US.UTF-8");
    const SystemInfo info;
    EXPECT_EQ(info.Language(), "ko_KR.UTF-8");
    EXPECT_TRUE(info.IsKorean());
    EXPECT_EQ(info.AppVersion(), BURGER_VERSION);
}

TEST(SystemInfoTest, OverridesReplaceWhatTheDeviceSaid) {
    SystemInfo info("en_US.UTF-8", "0.1.0");
    EXPECT_FALSE(info.IsKorean());
    // IsKorean must follow the current language, not an answer stored at construction.
    info.SetLanguage("ko_KR");
    EXPECT_TRUE(info.IsKorean());
    info.SetLanguage("fr_FR");
    EXPECT_FALSE(info.IsKorean());
    info.SetAppVersion("2.3.4");
    EXPECT_EQ(info.AppVersion(), "2.3.4");
}

}  // namespace
}  // namespace engine
