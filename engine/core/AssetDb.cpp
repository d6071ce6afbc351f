#include "engine/core/AssetDb.h"

namespace engine {

Asset* AssetDb::Add(std::unique_ptr<Asset> asset) {
    Asset* raw = asset.get();
    // A replaced asset stays alive: fields loaded earlier may still point at it.
    auto& slot = assets_[raw->name];
    if (slot) retired_.push_back(std::move(slot));
    slot = std::move(asset);
    return raw;
}

Asset* AssetDb::Find(std::string_view name) const {
    auto it = assets_.find(std::string(name));
    return it == assets_.end() ? nullptr : it->second.get();
}

}  // namespace engine
