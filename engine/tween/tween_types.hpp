// Small types shared by the tween API and its internals.
#pragma once

#include <cstdint>
#include <string_view>

namespace fo {

// 0 is never a live tween: a default TweenHandle refers to nothing.
using TweenId = uint64_t;

// What a looping tween does at the end of each cycle.
enum class LoopType {
    Restart,      // jump back to the start value and play again
    Yoyo,         // play backwards, then forwards, ... (the ease runs backwards too)
    Incremental,  // carry on from where the last cycle ended by the same change again
};

// How rotateZ reads its end angle.
enum class RotateMode {
    Shortest,   // turn the short way round to the end angle (never more than 180 degrees)
    Beyond360,  // take the end angle literally: 720 from 0 spins twice
};

std::string_view loopTypeName(LoopType type);

}  // namespace fo
