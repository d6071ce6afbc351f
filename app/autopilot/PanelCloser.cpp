/*
 * Picks the button that closes the panel under a screen point. CloseButtonAt hit-tests the point
 * through the ScreenHand, then climbs from the object it hit toward the root canvas, and at each
 * level has CloseScore rate the buttons beneath. CloseScore judges bindings first, then the
 * object's name, then its labels; for names and labels, SaysOther can veto before SaysClose
 * accepts. Nothing is pressed here and no state is kept: the caller gets a pointer, or null.
 */
#include "app/autopilot/PanelCloser.h"

#include <array>
#include <cctype>
#include <string>

#include "app/autopilot/ScreenHand.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed: tolower is undefined for negative values, and bytes of
    // UTF-8 Korean text are negative where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// Words of buttons that must never be pressed by way of closing: browsing and paying.
bool SaysOther(std::string_view word) {
    const std::string w = Lower(word);
    static constexpr std::array<std::string_view, 14> kOther{"left", "right", "prev", "next", "arrow", "buy", "shop",
                                                             "ad", "reward", "claim", "upgrade", "<", ">", "equip"};
    for (std::string_view o : kOther) {
        // Short words must match whole, so "ad" refuses "Ad" but not "Loading"; longer ones match
        // anywhere, so "buy" refuses "BuyButton".
        if (o.size() <= 2) {
            if (w == o) return true;
        } else if (Contains(w, o)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool PanelCloser::SaysClose(std::string_view word) {
    const std::string w = Lower(word);
    if (w.empty()) return false;
    static constexpr std::array<std::string_view, 6> kSuffixes{"_off", "_exit", "off", "exit", "close", "_end"};
    for (std::string_view s : kSuffixes)
        if (EndsWith(w, s)) return true;
    // These count only as the whole word; as endings they would also take "Send", "Box" or
    // "Feedback".
    static constexpr std::array<std::string_view, 6> kExact{"end", "x", "ok", "done", "confirm", "back"};
    for (std::string_view s : kExact)
        if (w == s) return true;
    static constexpr std::array<std::string_view, 8> kParts{"close", "exit", "confirm", "endbutton", "end_button",
                                                            "확인", "닫기", "완료"};
    for (std::string_view s : kParts)
        if (Contains(w, s)) return true;
    return false;
}

int PanelCloser::CloseScore(engine::Button& button) {
    if (!button.IsInteractable()) return 0;
    // A scene binding names what the button does: the surest sign.
    bool boundElsewhere = false;
    for (const engine::UiBinding& b : button.onClick.bindings) {
        if (SaysClose(b.operation) || (b.operation == "SetActive" && b.argument == 0)) return 3;
        boundElsewhere = true;
    }
    // Bound only to other operations: the button scores 0 even if it is named "Close", because a
    // binding outranks a name.
    if (boundElsewhere) return 0;
    const std::string& name = button.gameObject().name;
    // The veto comes first, so "ShopClose" scores 0 rather than 2.
    if (SaysOther(name)) return 0;
    if (SaysClose(name)) return 2;
    // Labels are read in order and the first that says either thing settles the score.
    for (engine::Text* label : button.gameObject().GetComponentsInChildren<engine::Text>()) {
        if (SaysOther(label->DisplayText())) return 0;
        if (SaysClose(label->DisplayText())) return 2;
    }
    return 0;
}

engine::Button* PanelCloser::CloseButtonAt(ScreenHand& hand, const glm::vec2& screen) {
    engine::GameObject* hit = hand.HitAt(screen);
    if (!hit) return nullptr;
    // Labels in the world (prices, order bubbles) are not panels.
    const engine::Canvas* canvas = hit->GetComponentInParent<engine::Canvas>();
    if (!canvas || canvas->Mode() == engine::RenderMode::WorldSpace) return nullptr;
    // From the innermost panel outward, so a popup's own close mark wins over the HUD's.
    for (engine::Transform* t = &hit->transform(); t; t = t->Parent()) {
        engine::GameObject& level = t->gameObject();
        engine::Button* best = nullptr;
        int bestScore = 0;
        for (engine::Button* b : level.GetComponentsInChildren<engine::Button>()) {
            if (!b->IsActiveAndEnabled()) continue;
            const int score = CloseScore(*b);
            // A covered button leaves bestScore alone, so a lower-scoring one that can be reached
            // may still win; on equal scores the first found stays.
            if (score > bestScore && hand.Reaches(*b)) {
                best = b;
                bestScore = score;
            }
        }
        if (best) return best;
        // The root canvas is itself searched before the climb ends here.
        if (level.GetComponent<engine::Canvas>() && level.GetComponent<engine::Canvas>()->IsRootCanvas()) break;
    }
    return nullptr;
}
