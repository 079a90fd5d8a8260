/*
 * Reads a running game for the tools: which mini-game is open, which buttons can be pressed and
 * where, and which spots are free for a tap. The manager lookups give null without an active
 * scene, and the functions built on them turn that into an empty answer. Each press target comes
 * out of pressableHere, whether the widget was found by walking the scene or through one of the UI
 * manager's button handles. A target describes one moment only, so ask again once a frame has run.
 */
#include "app/tools/game_view.hpp"

#include "engine/harness/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/selectable.hpp"
#include "game/base/game_context.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::tools {

namespace {

// The far edges are excluded: at a width of 540, x = 539.9 is on screen and x = 540 is not.
bool onScreen(Engine& engine, Vec2 p) {
    const EngineConfig& c = engine.config();
    return p.x >= 0 && p.y >= 0 && p.x < float(c.width) && p.y < float(c.height);
}

// The first active, interactable widget on `object`.
Selectable* liveWidget(const GameObject& object) {
    // An object may carry several widgets; a disabled one does not hide a live one after it.
    for (Selectable* s : object.getComponents<Selectable>())
        if (s->isActiveAndEnabled() && s->interactable()) return s;
    return nullptr;
}

// The hit test has to return this very object. A widget whose centre lies under a panel, or under
// a child that handles input itself, is refused even if its edges are visible.
std::optional<PressTarget> pressableHere(Engine& engine, GameObject& object) {
    if (!object.activeInHierarchy() || !liveWidget(object)) return std::nullopt;
    auto* rect = object.getComponent<RectTransform>();
    if (!rect) return std::nullopt;
    Vec2 at = rect->screenCenter();
    if (!onScreen(engine, at) || engine.input().handlerUnder(at) != &object) return std::nullopt;
    return PressTarget{object.path(), at};
}

std::optional<PressTarget> buttonTarget(Engine& engine, const Handle<Button>& h) {
    Button* b = h.get();
    return b ? pressableHere(engine, b->gameObject()) : std::nullopt;
}

}  // namespace

std::vector<int> builtLevels(Engine& engine) {
    std::vector<int> out;
    const game::LevelList& list = game::levelListOf(engine.runtime());
    for (int i = 0; i < list.size(); ++i)
        if (list.built(i)) out.push_back(i);
    return out;
}

std::string levelKey(Engine& engine, int level) {
    const game::LevelEntry* e = game::levelListOf(engine.runtime()).at(level);
    // A number the list has no entry for still gets a printable name, such as "level 7".
    return e ? e->key : "level " + std::to_string(level);
}

game::GameManager* gameManager(Engine& engine) {
    Runtime& rt = engine.runtime();
    return rt.hasActiveScene() ? game::GameManager::Instance(rt) : nullptr;
}

game::UIManager* uiManager(Engine& engine) {
    Runtime& rt = engine.runtime();
    return rt.hasActiveScene() ? game::UIManager::Instance(rt) : nullptr;
}

bool homeShown(Engine& engine) {
    game::UIManager* ui = uiManager(engine);
    GameObject* home = ui ? ui->HomeSCreen.get() : nullptr;
    return home && home->activeInHierarchy();
}

std::optional<int> openLevel(Engine& engine) {
    game::GameManager* gm = gameManager(engine);
    if (!gm) return std::nullopt;
    // Empty slots are skipped and the lowest active index wins.
    for (size_t i = 0; i < gm->levels.size(); ++i)
        if (GameObject* root = gm->levels[i].get(); root && root->activeInHierarchy()) return static_cast<int>(i);
    return std::nullopt;
}

std::vector<PressTarget> pressableWidgets(Engine& engine) {
    std::vector<PressTarget> out;
    Runtime& rt = engine.runtime();
    if (!rt.hasActiveScene()) return out;
    std::vector<GameObject*> candidates;
    rt.scene().forEachObject([&](GameObject& g) {
        if (g.activeInHierarchy() && liveWidget(g)) candidates.push_back(&g);
    });
    // Found first, placed after: finding a centre lays the canvas out, which must not
    // happen in the middle of walking it.
    for (GameObject* g : candidates)
        if (auto t = pressableHere(engine, *g)) out.push_back(*t);
    return out;
}

std::optional<PressTarget> pressable(Engine& engine, const GameObject* object) {
    return object ? pressableHere(engine, const_cast<GameObject&>(*object)) : std::nullopt;
}

std::optional<PressTarget> modeButton(Engine& engine, bool* vsComputer) {
    game::UIManager* ui = uiManager(engine);
    if (!ui) return std::nullopt;
    if (auto t = buttonTarget(engine, ui->pvAiBtn)) {
        // Written only when a button is found and the caller passed a pointer; on an empty result
        // the flag keeps its old value, so check the result first.
        if (vsComputer) *vsComputer = true;
        return t;
    }
    if (auto t = buttonTarget(engine, ui->pvpBtn)) {
        if (vsComputer) *vsComputer = false;
        return t;
    }
    return std::nullopt;
}

std::optional<PressTarget> exitButton(Engine& engine) {
    game::UIManager* ui = uiManager(engine);
    return ui ? buttonTarget(engine, ui->resetButton) : std::nullopt;
}

bool freeForPlay(Engine& engine, Vec2 screen) {
    if (!onScreen(engine, screen)) return false;
    // The handler under the point may be a child of the widget, so its parents are checked too.
    // Unlike liveWidget, this also counts disabled widgets as taken. A point with no handler at
    // all is free.
    for (GameObject* g = engine.input().handlerUnder(screen); g; g = g->parent())
        if (g->getComponent<Selectable>() || g->getComponent<ScrollView>()) return false;
    return true;
}

std::vector<std::string> heldWidgets(Engine& engine) {
    std::vector<std::string> out;
    Runtime& rt = engine.runtime();
    if (!rt.hasActiveScene()) return out;
    // No check for active or interactable here: a widget that was disabled while held is just what
    // should be reported.
    rt.scene().forEachObject([&](GameObject& g) {
        for (Selectable* s : g.getComponents<Selectable>())
            if (s->isPressed()) out.push_back(g.path() + " (" + s->typeName() + " pressed)");
        for (ScrollView* v : g.getComponents<ScrollView>())
            if (v->isDragging()) out.push_back(g.path() + " (list dragged)");
    });
    return out;
}

}  // namespace fo::tools
