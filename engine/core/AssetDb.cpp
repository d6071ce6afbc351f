#include "engine/core/AssetDb.h"

namespace engine {

Asset* AssetDb::Add(std::unique_ptr<Asset> asset) {
    Asset* raw = asset.get();
    // Replacing keeps the old one alive until the map slot is overwritten; fields that
    // held it must be reloaded along with the scene.
    assets_[raw->name] = std::move(asset);
    return raw;
}

Asset* AssetDb::Find(std::string_view name) const {
    auto it = assets_.find(std::string(name));
    return it == assets_.end() ? nullptr : it->second.get();
}

}  // namespace engine
