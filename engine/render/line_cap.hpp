// How an open stroke ends: flat at its end points, or rounded past them.
#pragma once

namespace fo {

enum class LineCap { Butt, Round };

}  // namespace fo
