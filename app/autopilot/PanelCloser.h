#pragma once
#include <glm/glm.hpp>
#include <string_view>

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class ScreenHand;

// Finds, for a panel that lies over a point of the screen, the button that closes it, the
// way a person looks for the close mark: a button bound to a closing operation ("..._Off",
// "..._Exit", "End"), or named or labelled as closing ("Close", "X", "OK", "확인", ...),
// which nothing else on the screen covers. Arrows and buying buttons are never taken.
class PanelCloser {
public:
    // The closing button of the innermost panel around the object hit at `screen`, or null.
    static engine::Button* CloseButtonAt(ScreenHand& hand, const glm::vec2& screen);
    // How much a button looks like the one that closes its panel: above 0 when it does.
    static int CloseScore(engine::Button& button);
    // Whether a word (operation, object name or label) says "close".
    static bool SaysClose(std::string_view word);
};
