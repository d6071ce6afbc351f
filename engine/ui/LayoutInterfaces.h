#pragma once

namespace engine {

// Sizes a component offers to layout groups and size fitters, per axis (0 horizontal,
// 1 vertical). A negative value means "no opinion". Among the components of one object
// the highest priority that has an opinion wins; at equal priority the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Bottom-up, children first: a group adds up its children here.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinSize(int /*axis*/) const { return -1.0f; }
    virtual float PreferredSize(int /*axis*/) const { return -1.0f; }
    virtual float FlexibleSize(int /*axis*/) const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

// Sets the boxes of its children (groups) or of its own object (self controllers), top
// down, all horizontal work before any vertical work.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controls its own object's box; runs before the object's other controllers.
class ILayoutSelfController : public ILayoutController {};

// An element a layout group leaves alone when it says so.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
