// The computer opponent: blue, one sword at a time. Whenever it has none it asks the
// controller for one, which slides in at blue's edge and turns to point at red; then,
// after its wait by difficulty, it throws the sword down a random lane between its lane
// bounds (tilted when the lane lies off the middle) to the far line beyond red's edge.
// The first sword of a match waits out the countdown too.
//
// | Difficulty | wait with the sword ready |
// | Easy       | 0.5 s to 0.75 s           |
// | Medium     | 0.25 s to 0.75 s          |
// | Hard       | 0.05 s to 0.1 s           |
//
// Every step belongs to one sword: each sword has a generation, and a step whose sword was
// broken or removed meanwhile does nothing. A sword that ends (broken in a clash, past red's
// edge, or at the end of its flight) has its tweens and pending steps stopped, and the next
// one comes after it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/random.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/15_sword_throw/sword_rules.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_15;

class Level_15_AI : public ComputerPlayer {
public:
    Handle<Level_15> _script;
    // The current computer sword and its body.
    Handle<GameObject> AiSword;
    Handle<Rigidbody2D> rb;
    // The lanes run between the x of these two; the flight ends at the height of the third.
    Handle<GameObject> minX_AiPos, maxX_AiPos, minY_AiPos;
    SoundClip swordSound;
    // A computer sword exists (or is on its way).
    bool spawnAI = false;
    // Swords thrown this match.
    int throws = 0;

    static sword::DelayRange delayFor(Difficulty d);

    // Takes `sword` as the current one; returns its generation.
    uint64_t TakeSword(GameObject& sword);
    // Whether `generation` is still the current sword's.
    bool holds(uint64_t generation) const { return generation == generation_ && AiSword.get(); }
    uint64_t generation() const { return generation_; }
    // Whether `sword` is the computer's current one.
    bool isCurrent(const GameObject& sword) const { return AiSword.get() == &sword; }

    void MakeMove(float wait);
    void MakeRandomMove() { throwSwords(random().range(sword::kEasyDelay.min, sword::kEasyDelay.max)); }
    void MakeMediumMove() { throwSwords(random().range(sword::kMediumDelay.min, sword::kMediumDelay.max)); }
    void MakeHardMove() { throwSwords(random().range(sword::kHardDelay.min, sword::kHardDelay.max)); }
    void throwSwords(float delay);

    // The current sword broke in a clash: its steps and tweens stop, the next comes after
    // the clash is over.
    void SwordBroken(GameObject& sword);
    // A computer sword went past red's edge: removed, the next one shortly after.
    void SwordPassed(GameObject& sword);
    // Back to the start of a match: no sword, nothing pending.
    void ResetComputer();

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_15_AI"; }

private:
    void _MakeMove();
    // Ends the current sword's life; the next sword may come `nextAfter` seconds later.
    void endSword(float nextAfter);
    void flightEnded(uint64_t generation);

    uint64_t generation_ = 0;
};

}  // namespace fo::game
