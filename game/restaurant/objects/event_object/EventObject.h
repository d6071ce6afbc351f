#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A proximity action: a spot that acts once the player has stood on it for WorkTime
// (shortened by the deal speed), showing the shared work-progress indicator meanwhile.
// Subclasses supply the action.
class EventObject : public engine::Component {
    ENGINE_COMPONENT(EventObject, engine::Component)
public:
    static void Declare(engine::FieldList<EventObject>& f);

    void Update() override;
    // A permission computed before the spot was last switched off says nothing now.
    void OnEnable() override;
    // A spot switched off under the player counts as the player leaving it.
    void OnDisable() override;

protected:
    // The player has left the spot; once per visit, only after the player was in.
    virtual void PlayerExit() {}
    // Last thing of every step, in or out.
    virtual void UpdateWork() {}
    // The action itself.
    virtual void EventWork() {}

    // Hides the indicator; only this spot's own showing is forgotten.
    void HideWait();

    bool playerIn = false;
    // A subclass's permission to work.
    bool workIf = true;

private:
    bool PlayerInSpot() const;
    void Leave();

    // The spot that showed the indicator last, so a spot switched off hides only its own.
    static inline engine::Ref<EventObject> waitShownBy_;

    engine::Ref<engine::Image> EventImage;
    float WorkTime = 1.0f;
    bool IsWorkWhile = false;
    bool MustStand = true;
    float Distance = 1.0f;
    float Scale = 1.0f;

    float elapse = 0.0f;
    bool IsWorked = false;
};
