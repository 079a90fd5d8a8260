/*
 * Keeps the arena stocked with slimes. DeploySlime picks the targets and calls Deploy twice;
 * Deploy turns away a slime beyond the limit, so the same call serves an empty arena and a single
 * replacement. OnDie frees a slot and schedules the next DeploySlime, while replacementsDue holds
 * the death times that nextReplacementIn reads.
 */
#include "game/levels/16_bomb_man/level_16_slime_controller.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/levels/16_bomb_man/level_16.hpp"
#include "game/levels/16_bomb_man/level_16_bomb_man.hpp"
#include "game/levels/16_bomb_man/level_16_slime.hpp"

namespace fo::game {

void Level_16_SlimeController::DeploySlime() {
    Level_16_BombMan* red = red_Bomber.get();
    Level_16_BombMan* blue = blue_Bomber.get();
    if (slimePositions.empty()) {
        log().debug("Level_16_SlimeController: no spawn points, no slimes");
        return;
    }
    Level_16_BombMan* a = random().chance(0.5f) ? blue : red;
    Level_16_BombMan* b = a == blue ? red : blue;
    Level_16_BombMan *first = a, *second = b;
    // Two separate draws, so both slimes may go after the same bomber, which the opposite pair
    // above rules out.
    if (time().time - initTime >= kPairedSeconds) {
        first = random().chance(0.5f) ? a : b;
        second = random().chance(0.5f) ? a : b;
    }
    // With a single spawn point both slimes come out of it.
    Deploy(slimePositions[0], first);
    // The empty check above keeps size() - 1 from wrapping; three points give min(1, 2) = 1. With
    // one slime alive, this call is refused once the one before has filled the free slot.
    Deploy(slimePositions[std::min<size_t>(1, slimePositions.size() - 1)], second);
}

void Level_16_SlimeController::Deploy(Vec2 at, Level_16_BombMan* target) {
    if (deployedCount > 1) return;
    if (!slimeTemplate) {
        log().debug("Level_16_SlimeController: no slime template");
        return;
    }
    Level_16_Slime* slime = slimeTemplate(gameObject(), at, target && target->isRedBomber);
    // The count rises only after a slime was built, so a null result leaves the slot free.
    if (!slime) return;
    slime->Init(level.get(), target, slimeSpeed);
    enemySlimes.emplace_back(slime);
    ++deployedCount;
}

void Level_16_SlimeController::OnDie(Level_16_Slime* slime) {
    Handle<Level_16_Slime> h(slime);
    auto it = std::find(enemySlimes.begin(), enemySlimes.end(), h);
    if (!slime || it == enemySlimes.end()) {
        log().debug("Level_16_SlimeController: a slime reported dead is not among the live ones");
        return;
    }
    // Frees the slot; without this Deploy would turn the replacement away.
    --deployedCount;
    slime->Die();
    enemySlimes.erase(it);
    replacementsDue.push_back(time().time);
    invoke("DeploySlime", random().range(kReplaceMinSeconds, kReplaceMaxSeconds), [this] {
        if (!replacementsDue.empty()) replacementsDue.erase(replacementsDue.begin());
        DeploySlime();
    });
}

std::vector<Level_16_Slime*> Level_16_SlimeController::liveSlimes() const {
    std::vector<Level_16_Slime*> out;
    for (const auto& h : enemySlimes)
        if (Level_16_Slime* s = h.get(); s && !s->isDead()) out.push_back(s);
    return out;
}

std::optional<float> Level_16_SlimeController::nextReplacementIn() const {
    if (replacementsDue.empty() || int(liveSlimes().size()) >= kMaxSlimes) return std::nullopt;
    // A death at 10.0 seen at 10.4 gives 10.0 + 0.9 - 10.4 = 0.5; after 10.9 it stays 0.
    return std::max(0.0f, replacementsDue.front() + kReplaceMinSeconds - time().time);
}

void Level_16_SlimeController::inspect(Inspector& out) const {
    out.field("deployedCount", deployedCount).field("liveSlimes", int(liveSlimes().size())).field("initTime", initTime);
}

}  // namespace fo::game
