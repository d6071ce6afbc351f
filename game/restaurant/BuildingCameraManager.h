#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// Floor visibility: the upper floors above the player's floor leave the two cameras' masks.
class BuildingCameraManager : public engine::Component {
    ENGINE_COMPONENT(BuildingCameraManager, engine::Component)
public:
    // Set at creation; the last one created wins.
    static inline BuildingCameraManager* Instance = nullptr;

    static void Declare(engine::FieldList<BuildingCameraManager>& f);

    void Awake() override;
    void OnDestroy() override;

    // Floor number `value`: 0 outside, 1 the ground floor, k the k-th floor.
    void SetAllAlphaZero(int value);
    // Applies the floor last given again.
    void Set_Reset();
    int Get_CurFloorIndex() const { return CurFloorIndex; }

    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Camera> Camera;
    // The upper floors' layers, bottom up: entry 0 is floor 2.
    std::vector<std::string> FloorLayerNames;

private:
    int CurFloorIndex = 0;
};
