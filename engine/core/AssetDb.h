#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// Named assets of one scene (sprites, clips, textures, fonts), owned here so they
// outlive every object that points at them.
class AssetDb {
public:
    // Replaces an asset of the same name. Returns the stored asset.
    Asset* Add(std::unique_ptr<Asset> asset);
    template <class T, class... Args>
    T* Create(std::string name, Args&&... args) {
        auto a = std::make_unique<T>(std::forward<Args>(args)...);
        a->name = std::move(name);
        return static_cast<T*>(Add(std::move(a)));
    }
    Asset* Find(std::string_view name) const;
    template <class T>
    T* Find(std::string_view name) const {
        Asset* a = Find(name);
        return a && a->Type().IsA(T::StaticType()) ? static_cast<T*>(a) : nullptr;
    }
    std::size_t Count() const { return assets_.size(); }

private:
    std::unordered_map<std::string, std::unique_ptr<Asset>> assets_;
    std::vector<std::unique_ptr<Asset>> retired_;
};

}  // namespace engine
