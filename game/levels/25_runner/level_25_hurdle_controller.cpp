/*
 * Feeds both lanes from one repeating call: SpawnHurdle picks a template, Spawn builds a copy for
 * red and then for blue, and each copy gets its row from GetRandom and its place from
 * SetPositionAndRotation. The member `random` carries red's row over to blue's draw, so the two
 * Spawn calls must keep their order. Clear stops the chain and has to come before a second Init,
 * or two chains would run.
 */
#include "game/levels/25_runner/level_25_hurdle_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "game/levels/25_runner/level_25.hpp"
#include "game/levels/25_runner/level_25_hurdle.hpp"
#include "game/levels/25_runner/runner_rules.hpp"

namespace fo::game {

using namespace runner;

bool Level_25_HurdleController::over() const {
    const Level_25* l = level.get();
    return !l || l->currentState == GameState::GameOver;
}

// A count of 0 also gives 0, so a caller must rule out an empty list first. The clamp keeps an
// injected draw inside the range.
int Level_25_HurdleController::drawIndex(int count) {
    if (count <= 1) return 0;
    int i = draw ? draw(count) : Component::random().range(0, count);
    return i < 0 ? 0 : (i >= count ? count - 1 : i);
}

void Level_25_HurdleController::SpawnHurdle() {
    if (over()) return;
    // Forgetting the previous pair leaves red free to take any row its kind allows.
    random = -1;
    if (_hurdles.empty()) {
        log().debug("Level_25_HurdleController: no hurdle templates; nothing spawned");
    } else {
        const HurdleTemplate& pick = _hurdles[size_t(drawIndex(int(_hurdles.size())))];
        Spawn(pick, true);
        Spawn(pick, false);
        ++pairs;
    }
    // Armed again even when there were no templates; the chain ends when the match is over or
    // Clear cancels it.
    invoke("SpawnHurdle", spawnTime, [this] { SpawnHurdle(); });
}

Level_25_Hurdle* Level_25_HurdleController::Spawn(const HurdleTemplate& hurdle, bool isRed) {
    GameObject* parent = _hurdleParent.get();
    if (!hurdle || !parent) return nullptr;
    Level_25_Hurdle& h = hurdle(*parent);
    h.isRed = isRed;
    h.leaveX = leaveX;
    // The row is drawn after the template has run, because canCollect, which decides on the middle
    // row, is set there.
    random = GetRandom(random, h.canCollect);
    SetPositionAndRotation(h, random, isRed);
    return &h;
}

// A red obstacle draws from {0, 2}; if it got 0, blue's list is just {2} and needs no draw. A coin
// after row 0 draws from {1, 2}. At most two rows drop out, so the list is never empty.
int Level_25_HurdleController::GetRandom(int lastRandom, bool canBeCenteralized) {
    int allowed[3];
    int n = 0;
    for (int row = kFloorRow; row <= kCeilingRow; ++row) {
        if (row == lastRandom) continue;
        if (row == kMiddleRow && !canBeCenteralized) continue;
        allowed[n++] = row;
    }
    return allowed[drawIndex(n)];
}

void Level_25_HurdleController::SetPositionAndRotation(Level_25_Hurdle& ob, int row, bool isRed) {
    ob.pos = row;
    const Handle<GameObject>& at = row == kFloorRow     ? (isRed ? redGround : blueGround)
                                   : row == kMiddleRow ? (isRed ? redCenter : blueCenter)
                                                       : (isRed ? redRoof : blueRoof);
    float y = at.get() ? at.get()->transform().position().y : 0;
    if (row == kCeilingRow) y += isRed ? -kRoofInset : kRoofInset;
    // Upright (about x 180 with y and z at 180) or hanging upside down (about x 0).
    float xTurn = 180;
    // Half turns about all three axes cancel out, so 180 leaves the hurdle upright; with x at 0
    // the other two amount to a half turn about x, which stands it on its head.
    if (row == kFloorRow && !isRed) xTurn = 0;
    if (row == kCeilingRow && isRed) xTurn = 0;
    const Vec3 here = transform().position();
    // The x comes from the spawner, which does not scroll, so the distance the parent has already
    // travelled does not shift the start.
    ob.transform().setPosition(Vec3{here.x, y, here.z});
    ob.transform().setRotation(Quat::euler(xTurn, 180, 180));
}

std::vector<Level_25_Hurdle*> Level_25_HurdleController::hurdles() const {
    std::vector<Level_25_Hurdle*> out;
    if (GameObject* p = _hurdleParent.get()) {
        std::vector<Level_25_Hurdle*> all;
        p->getComponentsInChildren<Level_25_Hurdle>(all, true);
        for (Level_25_Hurdle* h : all)
            if (!h->gameObject().isDestroyed()) out.push_back(h);
    }
    return out;
}

void Level_25_HurdleController::Clear() {
    cancelInvoke("SpawnHurdle");
    for (Level_25_Hurdle* h : hurdles()) scene().destroy(h->gameObject());
    random = -1;
    pairs = 0;
}

void Level_25_HurdleController::inspect(Inspector& out) const {
    out.field("random", random).field("pairs", pairs).field("spawnTime", spawnTime);
}

}  // namespace fo::game
