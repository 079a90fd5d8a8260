// Stacks the active children of its object from the top down, in sibling order, so moving a
// child first (setAsFirstSibling) moves it to the top of the list. The group owns its
// children's vertical placement and, when asked, their width and height; it can also grow
// its own height to hold them all, which is what a scroll view's content needs.
#pragma once

#include "engine/core/component.hpp"

namespace fo {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class VerticalLayoutGroup : public Component {
public:
    float spacing = 0;
    Padding padding;
    // Stretch every child across the group's width, inside the padding.
    bool controlChildWidth = true;
    // When positive, every child is given this height; otherwise each keeps its own.
    float childHeight = 0;
    // Resize this object's height to fit the children (and padding).
    bool fitContentHeight = false;

    // The height the children need, padding included.
    float contentHeight() const;
    // Sets this object's height when fitting, then places the children.
    void fitHeight();
    void arrange();

    void inspect(Inspector& in) const override;
    std::string typeName() const override { return "VerticalLayoutGroup"; }
};

}  // namespace fo
