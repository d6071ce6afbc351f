#pragma once
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace e2e {

// What a player would call a broken screen, found on the screen-space UI as drawn now:
// - a drawn label whose text does not fit its box (wrapped lines that do not fit its
//   height, or an unwrapped line wider or taller than it);
// - two visible cells of one grid or list overlapping;
// - a visible cell outside its clipping view across the axes the view does not scroll,
//   or a clipping view outside the panel it sits in;
// - something drawn inside a cell that reaches out of the cell;
// - a label or a button under the banner ad's strip at the bottom of the screen;
// - a label or a button reaching off the screen.
// Each fault reads "<object path>: <what>", with sizes in canvas units.
std::vector<std::string> LayoutFaults(engine::Scene& scene);

}  // namespace e2e
