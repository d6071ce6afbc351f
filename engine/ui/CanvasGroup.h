#pragma once
#include "engine/core/GameObject.h"

namespace engine {

// Settings for a UI subtree: its alpha multiplies down the tree; when it does not block
// raycasts, pointer events pass through everything below it to what lies beneath; when
// not interactable, selectables below it take no input. A group with ignoreParentGroups
// stops the groups above it from counting.
class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup, Component)
public:
    static void Declare(FieldList<CanvasGroup>& f);

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the enabled groups' alphas on the object and above it.
    static float AlphaOf(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool RaycastsAllowedAt(const GameObject& object);
};

// The groups on one object and above it, nearest first, for a caller that asks every
// frame: they are looked up again only after the shape of some tree changed
// (Transform::StructureStamp); their settings are read at each question.
class CanvasGroupChain {
public:
    bool InteractableAt(const GameObject& object);

private:
    void Refresh(const GameObject& object);

    std::uint64_t stamp_ = 0;
    std::vector<Ref<CanvasGroup>> groups_;
};

}  // namespace engine
