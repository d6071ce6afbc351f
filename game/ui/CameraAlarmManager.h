#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BuildingInExitChecker;

// The camera fly-over: for a while the UI hides and a camera of its own glides from a
// start object toward a target; then the UI returns and the floor view is applied again.
class CameraAlarmManager : public engine::Component {
    ENGINE_COMPONENT(CameraAlarmManager, engine::Component)
public:
    // Set at creation; the last one created wins.
    static inline CameraAlarmManager* Instance = nullptr;

    static void Declare(engine::FieldList<CameraAlarmManager>& f);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // A request during a fly-over replaces it: new start, target and duration, timer at 0.
    // `curFloor` is not read; the floor applied at the end is the one last recorded.
    void Request(engine::GameObject* start, engine::GameObject* end, float time, int curFloor);

    bool Get_StartCheck() const { return startCheck; }

private:
    // The camera stands at the start this long before it moves.
    static constexpr float HoldTime = 1.0f;

    engine::Ref<engine::GameObject> UIObject;
    engine::Ref<engine::GameObject> CameraObject;
    // No operation reads it.
    engine::Ref<::BuildingInExitChecker> BuildingInExitChecker;
    float speed = 7.0f;
    engine::Ref<engine::GameObject> end;
    float time = 0.0f;
    bool startCheck = false;
    float elapse = 0.0f;
};
