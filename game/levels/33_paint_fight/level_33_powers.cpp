/*
 * Supplies power-ups in a cycle that picks keep going: StartCounter waits a random time,
 * DeployPower places one and lets it grow, grownIn opens it to the rollers and tells the computer,
 * and OnPick starts the next wait. DeployPower does not schedule a successor, so an untouched
 * power-up holds up the next. Kinds are dealt from a shuffled list, and nothing is placed unless
 * the level is playing.
 */
#include "game/levels/33_paint_fight/level_33_powers.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/33_paint_fight/level_33.hpp"
#include "game/levels/33_paint_fight/level_33_ai.hpp"
#include "game/levels/33_paint_fight/paint_fight_rules.hpp"

namespace fo::game {

void Level_33_Powers::ResetPowers() {
    cancelInvoke("DeployPower");
    std::vector<Level_33_Power*> left;
    gameObject().getComponentsInChildren<Level_33_Power>(left, true);
    // Works through a list collected beforehand, so removing objects does not disturb the search
    // through the children.
    for (Level_33_Power* p : left) Remove(*p);
    powerList = {Level_33_PowerType::Size, Level_33_PowerType::Speed, Level_33_PowerType::Splash};
    paint_fight::shuffleKinds(powerList, random());
    currentIndex = 0;
    deployed_ = 0;
}

void Level_33_Powers::StartCounter() {
    // One power-up at a time: a pick schedules the next one, never a second alongside it.
    cancelInvoke("DeployPower");
    invoke("DeployPower", random().range(minSpawnTime, maxSpawnTime), [this] { DeployPower(); });
}

Level_33_PowerType Level_33_Powers::GetNextPower() {
    if (powerList.empty()) {
        powerList = {Level_33_PowerType::Size, Level_33_PowerType::Speed, Level_33_PowerType::Splash};
        currentIndex = 0;
    }
    if (currentIndex < 0 || currentIndex >= int(powerList.size())) currentIndex = 0;
    const Level_33_PowerType kind = powerList[size_t(currentIndex)];
    // Every kind comes once per round: with three kinds the calls use index 0, 1 and 2, and the
    // third raises it to 3, which reshuffles the list and starts again at 0. The same kind can
    // thus come twice running only across a reshuffle.
    if (++currentIndex >= int(powerList.size())) {
        paint_fight::shuffleKinds(powerList, random());
        currentIndex = 0;
    }
    return kind;
}

void Level_33_Powers::DeployPower() {
    Level_33* g = level.get();
    if (!g || !g->playing()) return;
    if (deployPositions.empty() || !powerTemplate) {
        log().debug("Level_33_Powers: no spots or no template; no power-up placed");
        return;
    }
    // The spot is drawn anew each time, so the same one may come up twice in a row.
    const Vec2 at = deployPositions[size_t(random().range(0, int(deployPositions.size())))];
    const Level_33_PowerType kind = GetNextPower();
    Level_33_Power* power = powerTemplate(gameObject(), at);
    if (!power) return;
    power->powerType = kind;
    const PowerPicture& picture =
        kind == Level_33_PowerType::Size ? sizeSp : kind == Level_33_PowerType::Speed ? speedSp : splashSp;
    if (GameObject* s = power->spriteRenderer.get(); s && picture) picture(*s);
    ++deployed_;
    g->Play(g->deploySfx);

    GameObject& object = power->gameObject();
    object.transform().localRotation = Quat{};
    // Starts from nothing and upright: the growth tween runs up from scale 0, and the wobble later
    // swings from rotation 0.
    object.transform().localScale = {0, 0, 0};
    Handle<Level_33_Powers> self(this);
    Handle<Level_33_Power> placed(power);
    tween::scaleTo(object, kGrownScale, kGrowSeconds).setEase(Ease::Linear).onComplete([self, placed] {
        if (Level_33_Powers* me = self.get()) me->grownIn(placed);
    });
}

void Level_33_Powers::grownIn(Handle<Level_33_Power> placed) {
    Level_33_Power* power = placed.get();
    if (!power) return;
    // Must come before the computer is told: its turn checks onFloor, which is false until now,
    // and it would wander instead of heading here.
    power->GrownIn();
    tween::localRotateZ(power->gameObject(), kWobbleDegrees, kWobbleSeconds)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Yoyo);
    if (Level_33* g = level.get())
        if (Level_33_AI* ai = g->aiController.get()) ai->SetTargetPower(placed);
}

void Level_33_Powers::OnPick(Level_33_PowerType type) {
    if (Level_33* g = level.get()) {
        switch (type) {
            case Level_33_PowerType::Size: g->Play(g->sizeSfx); break;
            case Level_33_PowerType::Speed: g->Play(g->speedSfx); break;
            case Level_33_PowerType::Splash: g->Play(g->splashSfx); break;
        }
    }
    StartCounter();
}

void Level_33_Powers::Remove(Level_33_Power& power) {
    GameObject& object = power.gameObject();
    // Nothing of it may run on once it is gone: its growth, its wobble.
    tween::killTweensOf(object);
    tween::killTweensOf(power);
    // Switched off first, so it is out of play at once, whenever the scene carries out the
    // destruction.
    object.setActive(false);
    scene().destroy(object);
}

Level_33_Power* Level_33_Powers::powerOnFloor() const {
    std::vector<Level_33_Power*> all;
    gameObject().getComponentsInChildren<Level_33_Power>(all, false);
    for (Level_33_Power* p : all)
        if (p->onFloor() && !p->gameObject().isDestroyed()) return p;
    return nullptr;
}

void Level_33_Powers::inspect(Inspector& out) const {
    std::vector<std::string> kinds;
    for (Level_33_PowerType t : powerList) kinds.push_back(powerTypeName(t));
    out.field("powerList", kinds).field("currentIndex", currentIndex).field("deployed", deployed_);
}

}  // namespace fo::game
