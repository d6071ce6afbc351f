/*
 * Queues UI input and routes it to components in the scene. The Push methods only append to the
 * queue; ProcessQueued brings the canvases up to date, swaps the queue out and dispatches in
 * order. Pointer and scroll events raycast for the topmost graphic, then climb from its object to
 * the nearest one with the wanted handler, while text and keys go to the focused field. Down
 * stores the press and drag targets in the pointer's state, Move and Up read them back, and Up
 * clears them, so both depend on an earlier Down with the same id.
 */
#include "engine/ui/UiInputSystem.h"

#include <array>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawWalk.h"

namespace engine {

namespace {

template <class H>
bool HasHandler(const GameObject& o) {
    for (const auto& c : o.Components())
        if (c->IsActiveAndEnabled() && ComponentCast<H>(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor with an active, enabled handler.
template <class H>
GameObject* HandlerUp(GameObject* go) {
    // A null start gives null, so a raycast that hit nothing can be passed straight in.
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->Parent())
        if (HasHandler<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every handler on the object. Taken first, since a handler may add or remove
// components; each is checked again before its call.
template <class H, class F>
void Execute(GameObject* go, F&& call) {
    // Press and drag targets are kept across events, so by now one may be gone or hidden; it then
    // gets no call.
    if (!go || !go->ActiveInHierarchy()) return;
    // A fixed array avoids an allocation per event. It also sets the limit: matches past the
    // eighth are not called.
    std::array<Component*, 8> found{};
    std::size_t n = 0;
    for (const auto& c : go->Components())
        if (n < found.size() && c->IsActiveAndEnabled() && ComponentCast<H>(c.get())) found[n++] = c.get();
    for (std::size_t i = 0; i < n; ++i)
        if (found[i]->IsActiveAndEnabled()) call(*ComponentCast<H>(found[i]));
}

template <class H, class F>
GameObject* ExecuteUp(GameObject* go, F&& call) {
    // The handler object is returned so that Down can remember it as the press target.
    GameObject* h = HandlerUp<H>(go);
    Execute<H>(h, call);
    return h;
}

}  // namespace

UiInputSystem::UiInputSystem(Scene& scene) : scene_(scene) {
    // Starting capacities only, not limits; the vectors still grow when needed.
    queue_.reserve(16);
    processing_.reserve(16);
    pointers_.reserve(4);
    canvasScratch_.reserve(8);
    graphicScratch_.reserve(256);
    hitScratch_.reserve(16);
}

// ---------------------------------------------------------------- queue

void UiInputSystem::PushPointerDown(const glm::vec2& screen, int pointerId, PointerButton button) {
    Queued q = Make(EventType::Down, screen);
    q.pointerId = pointerId;
    q.button = button;
    queue_.push_back(std::move(q));
}

void UiInputSystem::PushPointerMove(const glm::vec2& screen, int pointerId) {
    Queued q = Make(EventType::Move, screen);
    q.pointerId = pointerId;
    queue_.push_back(std::move(q));
}

void UiInputSystem::PushPointerUp(const glm::vec2& screen, int pointerId) {
    Queued q = Make(EventType::Up, screen);
    q.pointerId = pointerId;
    queue_.push_back(std::move(q));
}

void UiInputSystem::PushClick(const glm::vec2& screen, int pointerId) {
    // Both events share one position, so the release causes no move and cannot start a drag.
    PushPointerDown(screen, pointerId);
    PushPointerUp(screen, pointerId);
}

void UiInputSystem::PushScroll(const glm::vec2& screen, const glm::vec2& delta) {
    Queued q = Make(EventType::Scroll, screen);
    q.delta = delta;
    queue_.push_back(std::move(q));
}

void UiInputSystem::PushText(std::string utf8) {
    Queued q = Make(EventType::Text, glm::vec2(0.0f));
    q.text = std::move(utf8);
    queue_.push_back(std::move(q));
}

void UiInputSystem::PushKey(UiKey key) {
    Queued q = Make(EventType::Key, glm::vec2(0.0f));
    q.key = key;
    queue_.push_back(std::move(q));
}

void UiInputSystem::Step(Scene&) { ProcessQueued(); }

void UiInputSystem::ProcessQueued() {
    // Frames without input skip the canvas update.
    if (queue_.empty()) return;
    Canvas::ForceUpdateCanvases(scene_);
    // Events pushed by handlers wait for the next round.
    processing_.swap(queue_);
    for (const Queued& q : processing_) {
        switch (q.type) {
            case EventType::Down: Down(q); break;
            case EventType::Move: Move(q); break;
            case EventType::Up: Up(q); break;
            case EventType::Scroll: Scroll(q); break;
            case EventType::Text:
            case EventType::Key: TextInput(q); break;
        }
    }
    // Must be empty before the next swap, or these events would land back in queue_ and be routed
    // again. Clearing keeps the capacity, so the two vectors take turns without reallocating.
    processing_.clear();
}

void UiInputSystem::OnSceneUnload(Scene&) {
    // State is dropped without telling handlers: a press or drag in progress gets no pointer-up or
    // end of drag, and the focused field is not deactivated.
    queue_.clear();
    pointers_.clear();
    focused_ = nullptr;
}

// ---------------------------------------------------------------- raycast

void UiInputSystem::RaycastAll(const glm::vec2& screen, std::vector<RaycastResult>& out) {
    out.clear();
    CanvasSystem* cs = scene_.FindSystem<CanvasSystem>();
    if (!cs) return;
    cs->SortingCanvasesInDrawOrder(canvasScratch_);
    // The list is in drawing order, so walking it backwards puts the topmost canvas first. Testing
    // before the decrement keeps the unsigned index in range: size 3 visits 2, 1, 0 and size 0
    // visits nothing.
    for (std::size_t ci = canvasScratch_.size(); ci-- > 0;) {
        Canvas* canvas = canvasScratch_[ci];
        Camera* cam = canvas->EventCamera();
        if (cam && canvas->Mode() != RenderMode::ScreenSpaceOverlay) {
            // Outside the camera's viewport the canvas cannot be under the pointer.
            const glm::vec3 vp = cam->ScreenToViewportPoint({screen.x, screen.y, 0.0f});
            if (vp.x < 0.0f || vp.y < 0.0f || vp.x > 1.0f || vp.y > 1.0f) continue;
        }
        UiDrawWalk::GraphicsInDrawOrder(*canvas, graphicScratch_);
        for (std::size_t gi = graphicScratch_.size(); gi-- > 0;) {
            Graphic* g = graphicScratch_[gi];
            if (!g->raycastTarget) continue;
            const RectTransform* rt = g->rectTransform();
            if (!rt) continue;
            auto world = RectUtility::ScreenPointToWorldPointInRectangle(*rt, screen, cam);
            if (!world) continue;
            // Testing in the rectangle's local space keeps the test right for rotated or scaled
            // boxes, where a comparison in screen space would not be.
            if (!rt->LocalRect().Contains(glm::vec2(rt->transform().InverseTransformPoint(*world)))) continue;
            if (!g->IsRaycastLocationValid(screen, cam)) continue;
            RaycastResult r;
            r.gameObject = &g->gameObject();
            r.graphic = g;
            r.canvas = canvas;
            r.eventCamera = cam;
            r.screenPosition = screen;
            r.worldPosition = *world;
            // The index in this canvas's drawing order, so depths compare only between hits on the
            // same canvas.
            r.depth = static_cast<int>(gi);
            out.push_back(r);
        }
    }
}

std::optional<RaycastResult> UiInputSystem::Raycast(const glm::vec2& screen) {
    RaycastAll(screen, hitScratch_);
    if (hitScratch_.empty()) return std::nullopt;
    // Returned by value, because the next Raycast overwrites hitScratch_, and handlers may cause
    // one.
    return hitScratch_.front();
}

// ---------------------------------------------------------------- pointers

UiInputSystem::PointerState& UiInputSystem::State(int pointerId) {
    for (PointerState& s : pointers_)
        if (s.data.pointerId == pointerId) return s;
    // The first event of an id creates its entry, which stays until the scene unloads. Adding one
    // may move the vector, so references from State and pointers from Pointer do not outlive the
    // arrival of a new id.
    pointers_.push_back({});
    pointers_.back().data.pointerId = pointerId;
    return pointers_.back();
}

const PointerEventData* UiInputSystem::Pointer(int pointerId) const {
    for (const PointerState& s : pointers_)
        if (s.data.pointerId == pointerId) return &s.data;
    return nullptr;
}

bool UiInputSystem::IsPointerOverUi(int pointerId) const {
    for (const PointerState& s : pointers_)
        if (s.data.pointerId == pointerId) return s.overUi;
    return false;
}

void UiInputSystem::Down(const Queued& q) {
    if (State(q.pointerId).down) {
        // A release we never heard of: finish the old press where it is.
        Queued up = q;
        up.type = EventType::Up;
        // With the old position the synthetic release causes no move, so the old press is not
        // dragged to the new point.
        up.position = State(q.pointerId).data.position;
        Up(up);
    }
    PointerState& s = State(q.pointerId);
    PointerEventData& e = s.data;
    e.button = q.button;
    e.position = q.position;
    e.pressPosition = q.position;
    e.delta = glm::vec2(0.0f);
    e.scrollDelta = glm::vec2(0.0f);
    e.dragging = false;
    e.eligibleForClick = true;
    // Reset on each press, since the drag handler may have switched it off for the previous one.
    e.useDragThreshold = true;
    e.clickCount = 1;
    e.clickTime = scene_.Time().UnscaledTime();

    const std::optional<RaycastResult> hit = Raycast(q.position);
    e.pointerCurrentRaycast = hit.value_or(RaycastResult{});
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    s.overUi = hit.has_value();
    s.down = true;
    GameObject* go = e.pointerCurrentRaycast.gameObject.Get();

    // Pressing anything but the focused field ends its edit.
    if (InputField* field = focused_.Get())
        if (HandlerUp<Selectable>(go) != &field->gameObject()) field->DeactivateInputField();

    GameObject* press = ExecuteUp<IPointerDownHandler>(go, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    if (!press) press = HandlerUp<IPointerClickHandler>(go);
    e.pointerPress = press;
    e.rawPointerPress = go;
    GameObject* drag = HandlerUp<IDragHandler>(go);
    e.pointerDrag = drag;
    Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void UiInputSystem::Move(const Queued& q) {
    PointerState& s = State(q.pointerId);
    PointerEventData& e = s.data;
    // Taken before the position is overwritten: from (100, 50) to (104, 53) the delta is (4, 3).
    e.delta = q.position - e.position;
    e.position = q.position;
    const std::optional<RaycastResult> hit = Raycast(q.position);
    e.pointerCurrentRaycast = hit.value_or(RaycastResult{});
    // While the pointer is down, overUi keeps the result of the press until the release.
    if (!s.down) {
        s.overUi = hit.has_value();
        return;
    }
    GameObject* drag = e.pointerDrag.Get();
    if (!drag || !e.IsPointerMoving()) return;
    if (!e.dragging) {
        const glm::vec2 d = e.position - e.pressPosition;
        // Squared lengths avoid a root. With a threshold of 10, an offset of (6, 7) gives 85 < 100
        // and waits, while (6, 8) gives 100 and starts the drag.
        if (e.useDragThreshold && glm::dot(d, d) < dragThreshold * dragThreshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    GameObject* press = e.pointerPress.Get();
    // When one object took both press and drag, the press survives and a click can still follow.
    // Otherwise it is cancelled once; later moves find a null press, which Execute ignores.
    if (press != drag) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void UiInputSystem::Up(const Queued& q) {
    PointerState& s = State(q.pointerId);
    if (!s.down) return;
    // A drag thus gets its last OnDrag, or may even begin, before the release is handled.
    if (q.position != s.data.position) {
        Queued move = q;
        move.type = EventType::Move;
        Move(move);
    }
    PointerEventData& e = s.data;
    const std::optional<RaycastResult> hit = Raycast(q.position);
    e.pointerCurrentRaycast = hit.value_or(RaycastResult{});
    // Read after the move above, which may have cancelled the press.
    GameObject* press = e.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickHandler = HandlerUp<IPointerClickHandler>(e.pointerCurrentRaycast.gameObject.Get());
    // The press target must itself be the nearest click handler under the release. If a child took
    // the press with only a pointer-down handler, a click handler on its parent gets no click.
    if (press && press == clickHandler && e.eligibleForClick)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.dragging)
        Execute<IEndDragHandler>(e.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    // Cleared only after the handlers have run, so OnEndDrag still sees the drag target and the
    // dragging flag.
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
    e.eligibleForClick = false;
    s.down = false;
    s.overUi = hit.has_value();
}

void UiInputSystem::Scroll(const Queued& q) {
    const std::optional<RaycastResult> hit = Raycast(q.position);
    if (!hit) return;
    // A local event, so scrolling leaves the stored press and drag of every pointer untouched.
    PointerEventData e;
    e.position = q.position;
    e.scrollDelta = q.delta;
    e.pointerCurrentRaycast = *hit;
    e.pointerPressRaycast = *hit;
    ExecuteUp<IScrollHandler>(hit->gameObject.Get(), [&](IScrollHandler& h) { h.OnScroll(e); });
}

void UiInputSystem::TextInput(const Queued& q) {
    InputField* field = focused_.Get();
    // Without an active field, text and keys are dropped, not kept for a later focus.
    if (!field || !field->IsActiveAndEnabled()) return;
    if (q.type == EventType::Text) {
        field->InsertText(q.text);
        return;
    }
    switch (q.key) {
        case UiKey::Backspace: field->Backspace(); break;
        case UiKey::Submit:
        case UiKey::Cancel: field->DeactivateInputField(); break;
    }
}

// ---------------------------------------------------------------- focus

InputField* UiInputSystem::FocusedField() const { return focused_.Get(); }

void UiInputSystem::SetFocus(InputField* field) {
    InputField* old = focused_.Get();
    if (old == field) return;
    // Set before the old field is deactivated: if that calls ClearFocus(old), the comparison there
    // fails and the new focus stays.
    focused_ = field;
    if (old) old->DeactivateInputField();
}

void UiInputSystem::ClearFocus(InputField* field) {
    // A field that has already lost focus cannot clear its successor's.
    if (focused_.Get() == field) focused_ = nullptr;
}

}  // namespace engine
