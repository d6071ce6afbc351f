#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <deque>
#include <vector>

#include "engine/scene_data/SceneFieldReader.h"

namespace engine {

class Scene;
class GameObject;
class Transform;
class Component;

// A template of the current load: its root entry and the file it came from.
struct TemplateDef {
    std::string name;
    const nlohmann::json* entry = nullptr;
    const std::string* file = nullptr;
};

// Builds objects from object entries: plain entries, template instances (built again
// from the template's entry, so "./" paths inside point into the instance) and their
// overrides. Templates of earlier loads are cloned with Scene::Instantiate instead.
class EntryBuilder {
public:
    EntryBuilder(Scene& scene, SceneFieldReader& reader,
                 const std::unordered_map<std::string, TemplateDef>& templates);

    // The template's root, as a template object (not placed in the scene).
    GameObject* BuildTemplate(const TemplateDef& def);
    // One top-level object of a scene file.
    GameObject* BuildRoot(const nlohmann::json& entry, const std::string& file);

    // "Cashier" for the first of its class on the object, "Cashier[1]" for the next.
    static std::string Segment(const GameObject& object, const Component& component);

private:
    struct OverrideTarget {
        std::string path;  // relative to the instance root, "" for the root itself
        const nlohmann::json* value = nullptr;
        int hits = 0;
    };
    // One instance being built: its entry (the "site"), the depth of its root in the
    // name stack, and its overrides.
    struct Frame {
        const nlohmann::json* site = nullptr;
        DataOrigin origin;
        std::size_t depth = 0;
        std::string templateName;
        std::vector<OverrideTarget> overrides;
    };

    GameObject* Build(const nlohmann::json& entry, Transform* parent, bool templateRoot, DataOrigin origin);
    GameObject* BuildInstance(const nlohmann::json& entry, Transform* parent, bool templateRoot, const DataOrigin& origin);
    GameObject* BuildPlain(const nlohmann::json& entry, Transform* parent, bool templateRoot, DataOrigin origin);
    GameObject* BuildClone(GameObject& original, Transform* parent, bool templateRoot);
    void VisitClone(GameObject& object);
    void BuildChildren(GameObject& parent, const nlohmann::json& list, const DataOrigin& origin);

    bool CheckKeys(const nlohmann::json& entry, std::span<const std::string_view> allowed, std::string_view what);
    bool ParseOverrides(const nlohmann::json& site, Frame& frame);
    void ApplyFrames(GameObject& object);
    void ApplyOverride(GameObject& object, const nlohmann::json& value, const DataOrigin& origin);
    void ReadProperties(GameObject& object, const nlohmann::json& entry);
    void AddComponents(GameObject& object, const nlohmann::json& list);
    void ReadComponentFields(Component& component, std::string_view segment, const nlohmann::json& entry,
                             bool replacing);
    void PushName(const std::string& name);
    void PopName();
    std::size_t Depth() const { return nameStarts_.size(); }
    // Path of the current object below the object at `depth`.
    std::string_view PathBelow(std::size_t depth) const;

    Scene& scene_;
    SceneFieldReader& reader_;
    const std::unordered_map<std::string, TemplateDef>& templates_;
    // A deque: children are built while a reference into an outer frame is held, and
    // pushing inner frames must not move it.
    std::deque<Frame> frames_;
    std::vector<const TemplateDef*> expanding_;
    // Names from the current build root down, joined by '/', with each name's start.
    std::string path_;
    std::vector<std::size_t> nameStarts_;
};

}  // namespace engine
