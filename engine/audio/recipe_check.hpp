// Validation of a recipe tree before anything is rendered, so a bad value is reported with
// the path to the node that holds it rather than turning into silence or NaN.
#pragma once

#include "engine/audio/recipe.hpp"

namespace fo {

// Throws std::invalid_argument such as "sequence[2] > envelope > tone: frequency 0 Hz is
// outside (0, 22050) Hz".
void checkRecipe(const Recipe& recipe);

}  // namespace fo
