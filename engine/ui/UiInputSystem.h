#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;
class InputField;
class Scene;

enum class UiKey { Backspace, Submit, Cancel };

// The scene's pointer and text input for the UI. The desktop build (and the headless
// autopilot) push events with screen positions, pixels from the lower-left corner; they
// are routed at the Input step of the next frame, in the order pushed, after a canvas
// update so that every box is current. ProcessQueued routes at once (tests).
//
// Routing, per pointer:
//   down  the topmost raycast target under the point is hit (see Raycast); the press goes
//         to the nearest object from it upward with a pointer-down handler (or else a
//         click handler), the drag to the nearest with a drag handler, which is offered
//         OnInitializePotentialDrag at once. A press elsewhere ends the focused field's edit.
//   move  once the pointer has moved dragThreshold pixels from the press (at once when
//         the drag handler switched the threshold off), the drag begins; from then on each
//         move is an OnDrag. A drag taken by another object than the press cancels the
//         press: it gets its pointer-up and no click (a list's button under a finger that
//         scrolls the list).
//   up    pointer-up to the object that took the press; then a click when the release
//         is over the same click handler and no other object took the drag; then the end
//         of the drag. An up at a new position is a move there first.
// A press keeps going to the objects it started on, wherever the pointer goes, until
// they are hidden or destroyed.
class UiInputSystem : public SceneSystem {
public:
    static constexpr FrameStep kStep = FrameStep::Input;
    explicit UiInputSystem(Scene& scene);

    float dragThreshold = 10.0f;  // pixels

    void PushPointerDown(const glm::vec2& screen, int pointerId = 0, PointerButton button = PointerButton::Left);
    void PushPointerMove(const glm::vec2& screen, int pointerId = 0);
    void PushPointerUp(const glm::vec2& screen, int pointerId = 0);
    // A press and release at one point.
    void PushClick(const glm::vec2& screen, int pointerId = 0);
    void PushScroll(const glm::vec2& screen, const glm::vec2& delta);
    // Typed text (UTF-8) and keys, for the focused input field.
    void PushText(std::string utf8);
    void PushKey(UiKey key);

    void Step(Scene& scene) override;
    void ProcessQueued();

    // Raycast targets under the point, topmost first: canvases from the top of the drawing
    // order down (overlays, then camera canvases by camera depth, then world canvases;
    // higher sorting order first), and within a canvas from the last drawn graphic back.
    // A graphic counts when it is active and enabled, a raycast target, the point is in
    // its box, every canvas group above it blocks raycasts and every mask above contains
    // the point.
    void RaycastAll(const glm::vec2& screen, std::vector<RaycastResult>& out);
    std::optional<RaycastResult> Raycast(const glm::vec2& screen);

    // Whether the pointer is down on, or was last seen over, a UI raycast target.
    bool IsPointerOverUi(int pointerId = 0) const;
    const PointerEventData* Pointer(int pointerId) const;

    InputField* FocusedField() const;
    // For InputField.
    void SetFocus(InputField* field);
    void ClearFocus(InputField* field);

    void OnSceneUnload(Scene& scene) override;

private:
    enum class EventType { Down, Move, Up, Scroll, Text, Key };
    struct Queued {
        EventType type = EventType::Move;
        glm::vec2 position{0.0f};
        glm::vec2 delta{0.0f};
        int pointerId = 0;
        PointerButton button = PointerButton::Left;
        UiKey key = UiKey::Submit;
        std::string text;
    };
    static Queued Make(EventType type, const glm::vec2& position) {
        Queued q;
        q.type = type;
        q.position = position;
        return q;
    }
    struct PointerState {
        PointerEventData data;
        bool down = false;
        bool overUi = false;
    };

    PointerState& State(int pointerId);
    void Down(const Queued& q);
    void Move(const Queued& q);
    void Up(const Queued& q);
    void Scroll(const Queued& q);
    void TextInput(const Queued& q);

    Scene& scene_;
    std::vector<Queued> queue_, processing_;
    std::vector<PointerState> pointers_;
    std::vector<Canvas*> canvasScratch_;
    std::vector<Graphic*> graphicScratch_;
    std::vector<RaycastResult> hitScratch_;
    Ref<InputField> focused_;
};

}  // namespace engine
