/*
 * Hides the floors above the current one by changing the layer masks of two cameras.
 * SetAllAlphaZero stores the floor number and sets the floor bits anew, and Set_Reset repeats that
 * with the stored number. Other components reach the manager through the static Instance.
 */
#include "game/restaurant/BuildingCameraManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER_COMPONENT(BuildingCameraManager)

void BuildingCameraManager::Declare(engine::FieldList<BuildingCameraManager>& f) {
    f.Field("MainCamera", &BuildingCameraManager::MainCamera).Required()
        .Field("Camera", &BuildingCameraManager::Camera).Required()
        .Field("FloorLayerNames", &BuildingCameraManager::FloorLayerNames)
        .Satisfies([](const BuildingCameraManager& floors, const std::vector<std::string>& names) {
            for (const std::string& name : names)
                if (floors.scene().NameToLayer(name) < 0) return "no layer is named \"" + name + "\"";
            return std::string();
        });
}

void BuildingCameraManager::Awake() {
    Instance = this;
}

void BuildingCameraManager::OnDestroy() {
    // A newer manager may have taken over Instance, and the end of the old one must not unset it.
    if (Instance == this) Instance = nullptr;
}

void BuildingCameraManager::SetAllAlphaZero(int value) {
    CurFloorIndex = value;
    engine::Camera* cameras[] = {MainCamera.Get(), Camera.Get()};
    const engine::Scene& s = scene();

    // Recomputed from scratch, so the calls may come in any order; other layers keep their bits.
    for (const std::string& name : FloorLayerNames) {
        const int layer = s.NameToLayer(name);
        if (layer < 0) {
            // Its bit would be 1 << -1: leave the masks alone rather than touch some other layer.
            engine::Log::Warning("[Floor] layer \"" + name + "\" is not defined; its floor is skipped");
            continue;
        }
        for (engine::Camera* camera : cameras)
            if (camera) camera->SetLayerBit(layer);
    }
    for (std::size_t i = 0; i < FloorLayerNames.size(); ++i) {
        // Entry i is floor i + 2, so it is hidden from i = value - 1 up. With value 2, entry 0
        // (floor 2) stays and entry 1 (floor 3) goes; values 0 and 1 hide all entries.
        if (static_cast<int>(i) < value - 1) continue;
        const int layer = s.NameToLayer(FloorLayerNames[i]);
        if (layer < 0) continue;
        for (engine::Camera* camera : cameras)
            if (camera) camera->ClearLayerBit(layer);
    }
}

void BuildingCameraManager::Set_Reset() {
    SetAllAlphaZero(CurFloorIndex);
}
