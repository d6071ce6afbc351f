/*
 * Tells whether a layout would read the same inputs as last time. Capture walks the active objects
 * under a root, picks the enabled components whose fields matter, and flattens those fields into
 * values_ and texts_. Unchanged visits the same components in the same order and compares. Both go
 * through VisitFields, with a Recorder or a Comparer as visitor, so a value is tied to its field
 * only by its position. The entries are borrowed pointers, so a change of hierarchy calls for a
 * new Capture.
 */
#include "engine/ui/LayoutInputs.h"

#include <bit>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

using Kind = LayoutInputs::Kind;

// By the exact class: a subclass may read fields of its own, so it counts as Unknown.
Kind KindOf(const Component& c) {
    // A class never changes its kind, so the comparisons and casts below run once per class.
    // typeid on the reference gives the object's actual class, not Component.
    static std::unordered_map<const std::type_info*, Kind> kinds;
    const std::type_info* key = &typeid(c);
    if (auto it = kinds.find(key); it != kinds.end()) return it->second;
    const std::type_info& t = *key;
    Kind k = Kind::Other;
    // The known classes are tested before the interfaces, because they implement those interfaces
    // too and would otherwise end up as Unknown.
    if (t == typeid(Text)) k = Kind::Text;
    else if (t == typeid(Image)) k = Kind::Image;
    else if (t == typeid(LayoutElement)) k = Kind::LayoutElement;
    else if (t == typeid(HorizontalLayoutGroup) || t == typeid(VerticalLayoutGroup)) k = Kind::HorizontalOrVerticalLayoutGroup;
    else if (t == typeid(GridLayoutGroup)) k = Kind::GridLayoutGroup;
    else if (t == typeid(ContentSizeFitter)) k = Kind::ContentSizeFitter;
    else if (ComponentCast<ILayoutElement>(&c) || ComponentCast<ILayoutController>(&c) || ComponentCast<ILayoutIgnorer>(&c))
        k = Kind::Unknown;
    kinds.emplace(key, k);
    return k;
}

bool IsGroup(Kind k) { return k == Kind::HorizontalOrVerticalLayoutGroup || k == Kind::GridLayoutGroup; }

// Every field that layout reads of one component, in a fixed order.
template <class V>
void VisitFields(const Component& c, Kind kind, V& v) {
    auto padding = [&](const LayoutGroup& g) {
        v(g.padding.left);
        v(g.padding.right);
        v(g.padding.top);
        v(g.padding.bottom);
        v(static_cast<int>(g.childAlignment));
    };
    // Recording and comparing share this switch, so a field added here is covered on both sides.
    // Each entry must yield the same number of values on every visit, or all later positions
    // shift. Visitors take float, int and bool through Bits, which is why enums are cast to int.
    switch (kind) {
        case Kind::Text: {
            const auto& t = static_cast<const Text&>(c);
            v.Str(t.text);
            v(t.fontSize);
            v(t.richText);
            v(t.lineSpacing);
            v(static_cast<int>(t.fontStyle));
            v(static_cast<int>(t.horizontalOverflow));
            break;
        }
        case Kind::Image: {
            const auto& i = static_cast<const Image&>(c);
            v.Ptr(i.sprite);
            // The size is watched beside the pointer, so a change of size in the same sprite is
            // noticed. Without a sprite two zeros are still sent, keeping the count of values
            // fixed.
            const glm::vec2 size = i.sprite ? i.sprite->Size() : glm::vec2(0.0f);
            v(size.x);
            v(size.y);
            break;
        }
        case Kind::LayoutElement: {
            const auto& e = static_cast<const LayoutElement&>(c);
            v(e.ignoreLayout);
            v(e.minWidth);
            v(e.minHeight);
            v(e.preferredWidth);
            v(e.preferredHeight);
            v(e.flexibleWidth);
            v(e.flexibleHeight);
            v(e.layoutPriority);
            break;
        }
        case Kind::HorizontalOrVerticalLayoutGroup: {
            const auto& g = static_cast<const HorizontalOrVerticalLayoutGroup&>(c);
            padding(g);
            v(g.spacing);
            v(g.childForceExpandWidth);
            v(g.childForceExpandHeight);
            v(g.childControlWidth);
            v(g.childControlHeight);
            break;
        }
        case Kind::GridLayoutGroup: {
            const auto& g = static_cast<const GridLayoutGroup&>(c);
            padding(g);
            v(static_cast<int>(g.startCorner));
            v(static_cast<int>(g.startAxis));
            v(g.cellSize.x);
            v(g.cellSize.y);
            v(g.spacing.x);
            v(g.spacing.y);
            v(static_cast<int>(g.constraint));
            v(g.constraintCount);
            break;
        }
        case Kind::ContentSizeFitter: {
            const auto& f = static_cast<const ContentSizeFitter&>(c);
            v(static_cast<int>(f.horizontalFit));
            v(static_cast<int>(f.verticalFit));
            break;
        }
        case Kind::Other:
        case Kind::Unknown: break;
    }
}

// Compares bit patterns, so an unchanged NaN counts as equal, while 0.0 against -0.0 counts as a
// change.
std::uint64_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
std::uint64_t Bits(int i) { return static_cast<std::uint32_t>(i); }
std::uint64_t Bits(bool b) { return b ? 1u : 0u; }

struct Recorder {
    std::vector<std::uint64_t>& values;
    std::vector<std::string>& texts;
    // Strings used by this capture; texts may hold more, left from a longer one.
    std::size_t textCount = 0;
    template <class T>
    void operator()(T x) {
        values.push_back(Bits(x));
    }
    void Ptr(const void* p) { values.push_back(reinterpret_cast<std::uintptr_t>(p)); }
    void Str(const std::string& s) {
        // Assigning into kept strings reuses their buffers.
        if (textCount < texts.size()) texts[textCount] = s;
        else texts.push_back(s);
        ++textCount;
    }
};

struct Comparer {
    const std::vector<std::uint64_t>& values;
    const std::vector<std::string>& texts;
    std::size_t value = 0, text = 0;
    bool same = true;
    template <class T>
    void operator()(T x) {
        same = same && values[value] == Bits(x);
        ++value;
    }
    void Ptr(const void* p) {
        same = same && values[value] == reinterpret_cast<std::uintptr_t>(p);
        ++value;
    }
    void Str(const std::string& s) {
        same = same && texts[text] == s;
        ++text;
    }
};

}  // namespace

void LayoutInputs::Clear() {
    entries_.clear();
    // texts_ is left alone so that the next Capture can reuse its strings. Leftovers past the
    // recorded ones are not compared, since the Comparer asks for one string per Text entry.
    values_.clear();
    captured_ = false;
    unknown_ = false;
}

void LayoutInputs::Collect(const GameObject& o, bool parentHasGroup) {
    if (!o.ActiveInHierarchy()) return;
    bool hasGroup = false, hasFitter = false;
    // A fitter may come after the label it affects, so all components are looked at before any is
    // recorded.
    for (const auto& c : o.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        const Kind k = KindOf(*c);
        hasGroup = hasGroup || IsGroup(k);
        hasFitter = hasFitter || k == Kind::ContentSizeFitter;
        // One such component on any active object under the root is enough, even outside every
        // group.
        unknown_ = unknown_ || k == Kind::Unknown;
    }
    // Sizes offered by an element are read only by its parent's group and its own fitter.
    const bool sizesRead = parentHasGroup || hasFitter;
    for (const auto& c : o.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        const Kind k = KindOf(*c);
        if (k == Kind::Other || k == Kind::Unknown) continue;
        if (IsGroup(k) || k == Kind::ContentSizeFitter || sizesRead) entries_.push_back({c.get(), k});
    }
    // Passes on only whether this object itself has a group. A label inside a plain object inside
    // a group is therefore not watched, because the group reads the plain object's sizes and not
    // the label's.
    for (const Transform* child : o.transform().Children()) Collect(child->gameObject(), hasGroup);
}

void LayoutInputs::Capture(const GameObject& root) {
    Clear();
    // The root counts as having no group above it, so a label on the root itself is watched only
    // if a fitter sits beside it.
    Collect(root, false);
    Recorder r{values_, texts_};
    for (const Entry& e : entries_) VisitFields(*e.component, e.kind, r);
    captured_ = true;
}

bool LayoutInputs::Unchanged() const {
    if (!captured_ || unknown_) return false;
    Comparer cmp{values_, texts_};
    for (const Entry& e : entries_) {
        VisitFields(*e.component, e.kind, cmp);
        // Stops at the first component that differs, so a full walk happens only when nothing
        // changed or the difference is in the last entry.
        if (!cmp.same) return false;
    }
    return true;
}

}  // namespace engine
