#pragma once
#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace engine {

class Scene;
class GameObject;
class Component;
class Asset;

// Where a value was written: the file, for messages, and the object that "./" paths
// start from (the enclosing instance, template or top-level object; null for none).
struct DataOrigin {
    const std::string* file = nullptr;
    GameObject* root = nullptr;
};

// The loader's FieldReader: keeps the place an error is reported at (file, object,
// field path), and collects references to resolve once every object of the load exists.
class SceneFieldReader final : public FieldReader {
public:
    explicit SceneFieldReader(Scene& scene);

    // --- where we are ---
    void SetOrigin(const DataOrigin& origin) { origin_ = origin; }
    const DataOrigin& Origin() const { return origin_; }
    // Errors name `object`'s path, or `parent`'s path plus `/childName` while an entry
    // has no object yet.
    void SetObject(const GameObject* object);
    void SetPendingObject(const GameObject* parent, std::string_view childName);
    // Errors name `label` where no object applies ("layers", "asset 'coin'").
    void SetLabel(std::string label);

    // Fields read between these belong to `owner` (a component or asset) under the
    // path segment `segment` ("Cashier", "Cashier[1]"). A `replacing` read is an
    // override: a field read again drops the references its earlier value left waiting.
    void BeginOwner(Object* owner, std::string_view segment, bool replacing);
    void EndOwner();

    // --- FieldReader ---
    void Error(std::string_view message) override;
    bool Failed() const override { return failed_; }
    void EnterField(std::string_view name) override;
    void EnterIndex(std::size_t index) override;
    void Leave() override;
    void ResolveObject(const nlohmann::json& value, std::function<void(GameObject*)> assign) override;
    void ResolveComponent(const nlohmann::json& value, const TypeInfo& type,
                          std::function<void(Component*)> assign) override;
    Asset* ResolveAsset(const nlohmann::json& value, const TypeInfo& type) override;

    // Assets of this load by name (the pointer fields will hold once the load commits).
    bool AddLoadAsset(const std::string& name, Asset* asset);
    bool HasLoadAsset(const std::string& name) const { return loadAssets_.count(name) != 0; }

    // Fills every waiting reference; false (with the message set) at the first that fails.
    bool ResolvePending();
    const std::string& Message() const { return message_; }

    // --- for the check step ---
    // The current file made `owner`, an object or component (its entry, or the instance
    // entry that cloned it).
    void NoteOrigin(const Object& owner) { origins_.push_back({&owner, {}, origin_.file}); }
    // The file that last set `field` of `owner` in this load; for an empty field, or one
    // never set, the file that made the owner. Null for what this load did not make.
    const std::string* FileOf(const Object* owner, std::string_view field) const;
    // Roots of the template objects that resolved references point at.
    const std::vector<const GameObject*>& ReferencedTemplates() const { return referencedTemplates_; }

    // "/Root/Child" for scene objects, "/Template/Child" for template objects.
    static std::string ObjectPath(const GameObject& object);

private:
    struct Pending {
        std::string text;
        const TypeInfo* wanted = nullptr;  // null: a GameObject reference
        std::function<void(GameObject*)> assignObject;
        std::function<void(Component*)> assignComponent;
        DataOrigin origin;
        const GameObject* object = nullptr;
        std::string label;
        std::string fieldPath;
        Object* owner = nullptr;
        std::string ownerField;
        bool dropped = false;
    };

    void AddPending(const nlohmann::json& value, const TypeInfo* wanted, std::function<void(GameObject*)> assignObject,
                    std::function<void(Component*)> assignComponent);
    bool Resolve(const Pending& p);
    GameObject* FindObject(std::string_view path, GameObject* root, std::string& error) const;
    Component* PickComponent(GameObject& object, std::string_view path, std::string_view selector,
                             const TypeInfo& wanted, std::string& error) const;
    std::string Where() const;
    void Fail(const std::string* file, std::string where, std::string_view fieldPath, std::string_view message);

    Scene& scene_;
    DataOrigin origin_;
    const GameObject* object_ = nullptr;
    std::string pendingChild_;
    bool hasPendingChild_ = false;
    std::string label_;

    std::string fieldPath_;
    std::vector<std::size_t> marks_;
    Object* owner_ = nullptr;
    std::size_t ownerDepth_ = 0;
    bool replacing_ = false;
    std::string ownerField_;

    // Field names point into the load's documents, which outlive the check step.
    struct FieldOrigin {
        const Object* owner;
        std::string_view field;
        const std::string* file;
    };
    std::vector<FieldOrigin> origins_;
    std::vector<const GameObject*> referencedTemplates_;

    std::vector<Pending> pending_;
    std::unordered_map<std::string, Asset*> loadAssets_;
    bool failed_ = false;
    std::string message_;
};

}  // namespace engine
