#pragma once
// Scene data: JSON scene files and template files (full description: engine/scene_data/FORMAT.md).
//
//   scene file  {"layers": {"8": "Floor1"},
//                "templates": ["../templates/", "../templates/seat.json", {inline template}],
//                "assets": [{"type": "AudioClip", "name": "coin", ...declared fields}],
//                "objects": [entry, ...]}
//   template    {"object": entry, "assets": [...], "templates": [...]}, named after its object.
//   entry       {"name": "Counter1", "tag": "Untagged", "layer": 8 | "Floor1", "active": true,
//                "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//                "components": [{"type": "Cashier", "enabled": true, ...declared fields}],
//                "children": [entry, ...]}
//   instance    {"instance": "Seat", "name": "Seat3", ...entry properties,
//                "components": [...added], "children": [...added],
//                "overrides": {"Chair/Cushion": {...properties, "components": {"Seat" | "Seat[1]": {fields}}}}}
//               Built again from the template's entry, so everything inside it is its own.
//   references  "/Root/Child" a scene object; "./Child" below the enclosing instance, template or
//               top-level object ("." itself, ".." steps up); "template:Burger[/Child]"; null.
//               "path#Class" / "path#Class[1]" picks one component; assets by name. References are
//               resolved once every object of the load exists, so file order does not matter.
//
// A load either completes or leaves the scene as it was (objects, templates, assets, layer
// names), with one message naming the file, the object path and the field.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Scene;

struct SceneLoadResult {
    bool ok = false;
    // "data/scenes/restaurant.json: /Restaurant/Counter1: Cashier.queueSlots[2]: expected [x, y, z]"
    std::string message;
    explicit operator bool() const { return ok; }
};

class SceneLoader {
public:
    explicit SceneLoader(Scene& scene) : scene_(scene) {}

    SceneLoadResult LoadFile(const std::filesystem::path& path);
    // `displayName` names the text in messages; template paths in it are relative to `baseDir`.
    SceneLoadResult LoadString(std::string_view text, std::string displayName,
                               const std::filesystem::path& baseDir = {});

private:
    class Load;
    Scene& scene_;
};

}  // namespace engine
