#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Scene;
}

// Refuses, right after the load, a scene that breaks what the game's code takes for
// granted and never tests again: lists that go together, references that must be set,
// the tags and layers it looks things up by, and the start state a new game relies on.
// Only what the scene holds is checked, so a scene without the game's classes passes.
class SceneValidator {
public:
    // One line per problem, "<object path>: <Class>.<field>: <what is wrong>", in the
    // scene's creation order; empty when the scene is fit to run.
    static std::vector<std::string> Validate(engine::Scene& scene);
    // The problems as the message the app prints: each line prefixed with `file`, at most
    // `maxLines` of them and a count of the rest.
    static std::string Message(const std::string& file, const std::vector<std::string>& problems, int maxLines = 20);
};
