#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// The public fields a canvas's layout read (labels, images and layout elements inside
// a group or under a size fitter, and the groups and fitters themselves), as they were
// after the last layout. Together with the canvas's hierarchy version this tells
// whether a layout now would change anything. Hidden objects are not collected: layout
// skips them, and showing one changes the hierarchy version.
class LayoutInputs {
public:
    // Collects the fields under `root` and their current values.
    void Capture(const GameObject& root);
    // Whether every collected field still holds its value; false after Clear and when
    // a layout component of a class not known here takes part (its inputs are unknown).
    // Valid only while the hierarchy version is unchanged: the components it looks at
    // are alive until then.
    bool Unchanged() const;
    void Clear();

    std::size_t WatchedCount() const { return entries_.size(); }

    // Component classes layout reads fields of; Other takes part in no layout.
    enum class Kind : std::uint8_t {
        Other,
        Unknown,
        Text,
        Image,
        LayoutElement,
        HorizontalOrVerticalLayoutGroup,
        GridLayoutGroup,
        ContentSizeFitter
    };

private:
    struct Entry {
        const Component* component;
        Kind kind;
    };
    void Collect(const GameObject& o, bool parentHasGroup);

    std::vector<Entry> entries_;
    std::vector<std::uint64_t> values_;
    std::vector<std::string> texts_;
    bool captured_ = false;
    bool unknown_ = false;
};

}  // namespace engine
