#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

class TypeInfo;

// Something the scene data names and fields point to (sprites, clips, textures).
// Assets live in the AssetDb, which outlives the scene objects that use them.
class Asset : public Object {
public:
    std::string name;
    virtual const TypeInfo& Type() const = 0;
};

}  // namespace engine
