/*
 * Plays a short camera shot from one object to another while the normal UI is hidden. Request
 * stores the target and duration and switches the camera on; Update holds it still for HoldTime,
 * moves it in a straight line, then restores the UI when the time is up.
 */
#include "game/ui/CameraAlarmManager.h"

#include <glm/glm.hpp>

#include "engine/time/FrameTime.h"
#include "game/restaurant/BuildingInExitChecker.h"
#include "game/restaurant/BuildingCameraManager.h"

ENGINE_REGISTER_COMPONENT(CameraAlarmManager)

void CameraAlarmManager::Declare(engine::FieldList<CameraAlarmManager>& f) {
    f.Field("UIObject", &CameraAlarmManager::UIObject).Required()
        .Field("CameraObject", &CameraAlarmManager::CameraObject).Required().StartsHidden()
        .Field("BuildingInExitChecker", &CameraAlarmManager::BuildingInExitChecker)
        .Field("speed", &CameraAlarmManager::speed);
}

void CameraAlarmManager::Awake() {
    Instance = this;
}

void CameraAlarmManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// A request made during a shot replaces it and restarts the clock. The time includes the opening
// hold, so a duration no longer than HoldTime leaves almost no movement.
void CameraAlarmManager::Request(engine::GameObject* start, engine::GameObject* end, float time, int /*curFloor*/) {
    this->end = end;
    startCheck = true;
    this->time = time;
    elapse = 0.0f;
    engine::GameObject* camera = CameraObject.Get();
    // Only the position: the camera keeps the rotation the scene gave it.
    if (camera && start) camera->transform().SetPosition(start->transform().Position());
    if (camera) camera->SetActive(true);
    if (UIObject) UIObject->SetActive(false);
}

void CameraAlarmManager::Update() {
    if (!startCheck) return;
    const float dt = Time().DeltaTime();

    engine::GameObject* camera = CameraObject.Get();
    // The target is read afresh each frame, so a moving one is followed. With no target the camera
    // stays put until time runs out.
    if (elapse > HoldTime && camera && end) {
        engine::Transform& t = camera->transform();
        const glm::vec3 from = t.Position();
        const glm::vec3 to = end->transform().Position();
        const glm::vec3 offset = to - from;
        const float distance = glm::length(offset);
        const float step = speed * dt;
        // Snapping within one step prevents overshoot and avoids dividing by a zero distance. With
        // speed 10 and dt 0.02 the step is 0.2, so a gap of 0.15 lands exactly on the target.
        t.SetPosition(distance <= step ? to : from + offset / distance * step);
    }

    // Tested before this frame's time is added, so the frame that ends still moved first.
    if (elapse > time) {
        if (BuildingCameraManager* floors = BuildingCameraManager::Instance) floors->Set_Reset();
        startCheck = false;
        if (camera) camera->SetActive(false);
        if (UIObject) UIObject->SetActive(true);
    }
    elapse += dt;
}
