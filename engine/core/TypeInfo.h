#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class Component;
class GameObject;
class Asset;
class TypeInfo;

// Maps template objects and components to their clones while one Instantiate runs,
// so references that pointed inside the template point inside the clone.
// A flat table, sorted once before the first lookup: the scene keeps its contexts and
// clears them, so an Instantiate allocates nothing for them.
class CloneContext {
public:
    void Map(const Object* from, Object* to) {
        map_.push_back({from, to});
        sorted_ = false;
    }
    // The clone of `from`, or `from` itself when it lies outside the cloned tree.
    Object* Remap(Object* from) const;
    void Clear() {
        map_.clear();
        sorted_ = true;
    }

private:
    struct Entry {
        const Object* from;
        Object* to;
    };
    mutable std::vector<Entry> map_;
    mutable bool sorted_ = true;
};

// What the scene-data loader offers field readers: errors that name where they
// are, and resolution of references to objects, components and assets.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    virtual void Error(std::string_view message) = 0;
    virtual bool Failed() const = 0;
    // Pushes a field name or list index onto the path an error message reports.
    virtual void EnterField(std::string_view name) = 0;
    virtual void EnterIndex(std::size_t index) = 0;
    virtual void Leave() = 0;
    // References may resolve only after every object exists, so the reader is given
    // the slot to fill. `type` is the component type wanted (null for GameObject).
    virtual void ResolveObject(const nlohmann::json& value, std::function<void(GameObject*)> assign) = 0;
    virtual void ResolveComponent(const nlohmann::json& value, const TypeInfo& type,
                                  std::function<void(Component*)> assign) = 0;
    virtual Asset* ResolveAsset(const nlohmann::json& value, const TypeInfo& type) = 0;
};

// Where the loader's check step reports what the declared rules of a field found. The
// place of a problem is the field being checked plus what was entered below it.
class FieldCheck {
public:
    virtual ~FieldCheck() = default;
    virtual void Problem(std::string_view message) = 0;
    virtual void EnterField(std::string_view name) = 0;
    virtual void EnterIndex(std::size_t index) = 0;
    virtual void Leave() = 0;
};

// One declared field of a component, record or asset class. `owner` is an Object* for
// objects and the record itself for records.
class FieldInfo {
public:
    FieldInfo(std::string name) : name_(std::move(name)) {}
    virtual ~FieldInfo() = default;
    const std::string& Name() const { return name_; }
    virtual void Read(void* owner, const nlohmann::json& value, FieldReader& reader) const = 0;
    virtual void Copy(const void* from, void* to, const CloneContext& ctx) const = 0;

    // The value's address when its C++ type is `type`, else null: how code outside the
    // class reads a declared field (engine::DeclaredField).
    virtual const void* Address(const void* owner, std::type_index type) const = 0;
    // The number of entries of a list field; empty for other kinds.
    virtual std::optional<std::size_t> Length(const void* owner) const = 0;
    // Whether a reference field is set; empty for other kinds.
    virtual std::optional<bool> IsSet(const void* owner) const = 0;
    // Whether the field has declared rules, or holds records that may have some.
    bool HasChecks() const { return hasChecks_; }
    virtual void CheckRules(const void* owner, const TypeInfo& ownerType, FieldCheck& check) const = 0;

protected:
    bool hasChecks_ = false;

private:
    std::string name_;
};

// Reflection record of one class: name, factory, base, declared fields, run order.
class TypeInfo {
public:
    using Factory = std::function<Object*()>;

    TypeInfo(std::string name, std::type_index type, const TypeInfo* base, Factory factory)
        : name_(std::move(name)), type_(type), base_(base), factory_(std::move(factory)) {}

    const std::string& Name() const { return name_; }
    std::type_index CppType() const { return type_; }
    const TypeInfo* Base() const { return base_; }
    bool IsA(const TypeInfo& other) const;
    Object* Create() const { return factory_ ? factory_() : nullptr; }
    bool CanCreate() const { return static_cast<bool>(factory_); }

    // Own fields only; AllFields walks the bases first.
    const std::vector<std::unique_ptr<FieldInfo>>& Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    template <class F>
    void ForEachField(F&& f) const {
        if (base_) base_->ForEachField(f);
        for (auto& field : fields_) f(*field);
    }
    void AddField(std::unique_ptr<FieldInfo> field) { fields_.push_back(std::move(field)); }

    // Start and update order among classes; lower runs first, ties by creation order.
    int executionOrder = 0;
    // Whether the class overrides Update / LateUpdate, so idle ones are never called.
    bool hasUpdate = false;
    bool hasLateUpdate = false;

private:
    std::string name_;
    std::type_index type_;
    const TypeInfo* base_;
    Factory factory_;
    std::vector<std::unique_ptr<FieldInfo>> fields_;
};

// All classes the scene data can name.
class TypeRegistry {
public:
    static TypeRegistry& Instance();
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    void Add(TypeInfo* info);
    // Sets the execution order of a class by name; unknown names are ignored.
    void SetExecutionOrder(std::string_view name, int order);
    std::vector<const TypeInfo*> All() const;

private:
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace engine
