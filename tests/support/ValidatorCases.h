#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fixture {

// One way of breaking a good scene, and how the one problem it must cause starts.
struct BrokenScene {
    const char* name;
    std::function<void(nlohmann::json&)> breakIt;
    std::string expected;
};

// Loads `data` as a scene file named "fixture.json": the lines of the refusal, each without
// the file's name ("/Object: Class.field: what is wrong"), or none when the scene loads.
std::vector<std::string> ValidatorProblems(const nlohmann::json& data);
std::vector<std::string> RefusalLines(const std::string& message, const std::string& file);

// `good` has no problems, and each broken copy of it exactly the one its case expects.
void ExpectEachBreakReportedAlone(const nlohmann::json& good, const std::vector<BrokenScene>& cases,
                                  const std::function<std::vector<std::string>(const nlohmann::json&)>& problems);

}  // namespace fixture
