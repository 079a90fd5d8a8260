// One layout pass over a UI subtree: first every fitting group takes its height from its
// children (deepest first, so nested lists size their parents), then every group places its
// children (top first, so a child is placed inside its parent's final rect).
#pragma once

namespace fo {

class GameObject;

void layoutSubtree(GameObject& root);

}  // namespace fo
