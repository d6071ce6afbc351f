/*
 * Runs scene data through the real loader and turns its refusal into separate problem lines.
 * ExpectEachBreakReportedAlone takes the checking function as a parameter, so it works with
 * ValidatorProblems or any other function of that shape.
 */
#include "tests/support/ValidatorCases.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/core/Scene.h"
#include "engine/scene_data/SceneLoader.h"

namespace fixture {

// A newline at the end adds no entry, but an empty line in the middle is kept: "a\n\nb\n" gives
// "a", "" and "b".
std::vector<std::string> RefusalLines(const std::string& message, const std::string& file) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < message.size();) {
        std::size_t end = message.find('\n', at);
        if (end == std::string::npos) end = message.size();
        std::string line = message.substr(at, end - at);
        if (line.starts_with(file + ": ")) line.erase(0, file.size() + 2);
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

std::vector<std::string> ValidatorProblems(const nlohmann::json& data) {
    engine::Platform platform;
    engine::Scene scene(&platform, 1);
    const engine::SceneLoadResult loaded = engine::SceneLoader(scene).LoadString(data.dump(), "fixture.json");
    return loaded ? std::vector<std::string>() : RefusalLines(loaded.message, "fixture.json");
}

void ExpectEachBreakReportedAlone(const nlohmann::json& good, const std::vector<BrokenScene>& cases,
                                  const std::function<std::vector<std::string>(const nlohmann::json&)>& problems) {
    {
        const std::vector<std::string> found = problems(good);
        EXPECT_TRUE(found.empty()) << (found.empty() ? "" : found[0]);
    }
    for (const BrokenScene& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one break from carrying over into the next.
        nlohmann::json broken = good;
        c.breakIt(broken);
        const std::vector<std::string> found = problems(broken);
        // ASSERT leaves the function on a wrong count, so found[0] below exists; the remaining
        // cases are then not run.
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? "" : found[0]);
        // rfind from position 0 can match just at the start, which makes this a prefix test.
        EXPECT_EQ(found[0].rfind(c.expected, 0), 0u) << found[0];
    }
}

}  // namespace fixture
