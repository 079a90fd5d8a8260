/*
 * Builds one side's grid and runs the placing of its fleet up to the start of the fight. Ships are
 * laid out by hand or by RandomLayout, the cells then test what lies on them, and OnSaveButton
 * accepts the layout only when the whole fleet is placed without overlap. Red's save opens blue's
 * placing, or starts the computer's layout, which goes through the same Random and Save calls;
 * blue's save starts the fight. layingOut guards a layout in progress, and isItemPlaced locks the
 * grid once it is saved.
 */
#include "game/levels/01_sea_battle/level_01_grid_system.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "game/levels/01_sea_battle/level_01.hpp"
#include "game/levels/01_sea_battle/level_01_button.hpp"
#include "game/levels/01_sea_battle/level_01_cell.hpp"
#include "game/levels/01_sea_battle/level_01_item.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game {

namespace {

// Gives null both for an object that is gone and for one without a cell, so callers need a single
// test.
Level_01_Cell* cellOf(const Handle<GameObject>& h) {
    GameObject* g = h.get();
    return g ? g->getComponent<Level_01_Cell>() : nullptr;
}

constexpr Color kHintColor = Colors::white;
constexpr Color kWarnColor = Color::rgb(255, 120, 100);

}  // namespace

// The buttons keep a handle and not a bare pointer, so a press after the grid is gone does
// nothing.
void Level_01_GridSystem::awake() {
    Handle<Level_01_GridSystem> self(this);
    if (Level_01_Button* b = RandomButton.get())
        b->onClick = [self] {
            if (auto* g = self.get()) g->OnRandomButton();
        };
    if (Level_01_Button* b = SaveButton.get())
        b->onClick = [self] {
            if (auto* g = self.get()) g->OnSaveButton();
        };
}

// --- Building and asking --------------------------------------------------------------------

void Level_01_GridSystem::GenerateGrid() {
    // A grid is built once; a second call leaves the existing cells alone.
    if (!tiles.empty()) return;
    GameObject* origin = gridParent.get();
    if (!origin || !tileTemplate || gridWidth <= 0 || gridHeight <= 0) {
        log().debug("Level_01_GridSystem: no grid to build");
        return;
    }
    // The same cells are kept twice: tilesArray for lookup by column and row, tiles as a flat list
    // for walking through them all.
    tilesArray.assign(size_t(gridWidth), std::vector<Handle<GameObject>>(size_t(gridHeight)));
    const Vec3 o = origin->transform().position();
    for (int i = 0; i < gridWidth; ++i) {
        for (int j = 0; j < gridHeight; ++j) {
            Level_01_Cell& cell = tileTemplate(*origin);
            GameObject& g = cell.gameObject();
            g.name = "Cell " + std::to_string(i) + " " + std::to_string(j);
            // Cell (0, 0) sits on the origin and the others go right and up from it: with a
            // cellSize of 1, cell (3, 7) lies 3 to the right and 7 above.
            g.transform().setPosition(Vec3{o.x + cellSize * float(i), o.y + cellSize * float(j), o.z});
            g.transform().localRotation = Quat{};
            cell.level = level;
            cell.isRed = isRed;
            cell.column = i;
            cell.row = j;
            // Cells are added column by column, so with ten rows index 37 is column 3, row 7.
            // minPos and maxPos rely on this order to find the two corners at the front and the
            // back.
            tiles.push_back(g.handle());
            tilesArray[size_t(i)][size_t(j)] = g.handle();
        }
    }
    if (Level_01* l = level.get()) {
        (isRed ? l->minPosRed : l->minPosBlue) = minPos();
        (isRed ? l->maxPosRed : l->maxPosBlue) = maxPos();
    }
    // A fresh grid takes no taps; the cannon that fires at it turns the colliders on.
    TrigggersOnOff(false);
}

void Level_01_GridSystem::TrigggersOnOff(bool on) {
    for (Level_01_Cell* c : cells())
        if (BoxCollider2D* box = c->collider.get()) box->setEnabled(on);
}

// Compares squared distances, which gives the same nearest cell without a square root. On a tie
// the cell built earlier wins, and with no cells the result is the zero vector, which a caller
// cannot tell from a real position.
Vec3 Level_01_GridSystem::FindNearestVector(Vec3 point) const {
    const GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& h : tiles) {
        const GameObject* g = h.get();
        if (!g) continue;
        const Vec3 p = g->transform().position();
        const float dx = p.x - point.x, dy = p.y - point.y, dz = p.z - point.z;
        const float d = dx * dx + dy * dy + dz * dz;
        if (d < bestDistance) {
            bestDistance = d;
            best = g;
        }
    }
    if (!best) {
        log().debug("Point array is empty!");
        return {};
    }
    return best->transform().position();
}

Level_01_Cell* Level_01_GridSystem::cellAt(int column, int row) const {
    // Negative values are refused before the cast to size_t, which would turn them into huge
    // indices.
    if (column < 0 || row < 0 || size_t(column) >= tilesArray.size()) return nullptr;
    const auto& col = tilesArray[size_t(column)];
    return size_t(row) < col.size() ? cellOf(col[size_t(row)]) : nullptr;
}

std::vector<Level_01_Cell*> Level_01_GridSystem::cells() const {
    std::vector<Level_01_Cell*> out;
    out.reserve(tiles.size());
    for (const auto& h : tiles)
        if (Level_01_Cell* c = cellOf(h)) out.push_back(c);
    return out;
}

Vec3 Level_01_GridSystem::minPos() const {
    const GameObject* g = tiles.empty() ? nullptr : tiles.front().get();
    return g ? g->transform().position() : Vec3{};
}

Vec3 Level_01_GridSystem::maxPos() const {
    const GameObject* g = tiles.empty() ? nullptr : tiles.back().get();
    return g ? g->transform().position() : Vec3{};
}

bool Level_01_GridSystem::isComputers() const {
    const Level_01* l = level.get();
    return !isRed && l && l->isAi;
}

// --- The cells' status ----------------------------------------------------------------------

void Level_01_GridSystem::CheckStatus(bool isAi) {
    // One sync of the world for the hundred point tests.
    std::optional<PhysicsWorld2D::QueryBatch> batch;
    // The batch lives until the function returns, so it covers the tests of all the cells.
    if (auto* w = runtime().findSystem<PhysicsWorld2D>()) batch.emplace(*w);
    for (Level_01_Cell* c : cells()) c->CheckStatus(isAi);
}

void Level_01_GridSystem::ChangeStatus(bool isAi) {
    std::optional<PhysicsWorld2D::QueryBatch> batch;
    if (auto* w = runtime().findSystem<PhysicsWorld2D>()) batch.emplace(*w);
    for (Level_01_Cell* c : cells()) c->ChangeStatus(isAi);
}

bool Level_01_GridSystem::CheckAnyThingIsOverrided() const {
    for (const Level_01_Cell* c : cells())
        if (c->isOverride) return true;
    return false;
}

// An empty fleet counts as not placed, so a grid without ships can never be saved.
bool Level_01_GridSystem::allShipsPlaced() const {
    if (myItems.empty()) return false;
    for (const auto& h : myItems) {
        const Level_01_Item* s = h.get();
        if (!s || !s->isPlaced || s->isDrag) return false;
    }
    return true;
}

// Does nothing until the last ship is down. Save then appears even when ships overlap; the hint
// tells the player why pressing it would be refused.
void Level_01_GridSystem::ChangeItemsStatus() {
    if (!allShipsPlaced()) return;
    setActive(shipsPanel, false);
    if (Level_01_Button* b = SaveButton.get()) b->gameObject().setActive(true);
    if (CheckAnyThingIsOverrided()) hintOverlap();
    else showStatus(saveHint, kHintColor);
}

Level_01_Item* Level_01_GridSystem::dragging() const {
    for (const auto& h : myItems)
        if (Level_01_Item* s = h.get(); s && s->isDrag) return s;
    return nullptr;
}

bool Level_01_GridSystem::anyShipReturning() const {
    for (const auto& h : myItems)
        if (const Level_01_Item* s = h.get(); s && s->isReturning) return true;
    return false;
}

// isItemPlaced concerns the whole saved layout, not a single ship.
bool Level_01_GridSystem::randomAllowed() const {
    return !isItemPlaced && !layingOut && !dragging() && !anyShipReturning();
}

// These are the same conditions OnSaveButton tests one by one in order to log the reason; a change
// to one belongs in the other.
bool Level_01_GridSystem::saveAllowed() const {
    return !isItemPlaced && !layingOut && !dragging() && !anyShipReturning() && allShipsPlaced() &&
           !CheckAnyThingIsOverrided();
}

// --- Laying out -------------------------------------------------------------------------------

void Level_01_GridSystem::ShuffleArray() {
    // A Fisher-Yates shuffle: with six ships, slot 5 swaps with one of 0 to 5, then slot 4 with
    // one of 0 to 4, down to slot 1. It reorders myItems itself, so no code may count on a ship
    // keeping its index.
    for (size_t k = myItems.size(); k >= 2; --k) {
        const size_t r = size_t(random().range(0, int(k)));
        std::swap(myItems[k - 1], myItems[r]);
    }
}

void Level_01_GridSystem::OnRandomButton() {
    if (!randomAllowed()) {
        log().debug("Level_01_GridSystem: Random ignored: " +
                    std::string(isItemPlaced ? "the layout is saved"
                                : layingOut  ? "a layout is being made"
                                             : "a ship is being moved"));
        return;
    }
    if (tiles.empty() || myItems.empty()) {
        log().debug("Level_01_GridSystem: Random ignored: no cells or no ships");
        return;
    }
    // Set before the routine starts, so a second press or a Save is refused from this moment on.
    layingOut = true;
    startRoutine(RandomLayout());
}

// Gives each ship a row of its own, from the bottom up in shuffled order, and only the column is
// drawn freely. The work is spread over several frames, with layingOut set until the cells have
// been tested.
Routine Level_01_GridSystem::RandomLayout() {
    ShuffleArray();
    int row = 0;
    bool skipped = false;
    TrigggersOnOff(true);
    Level_01* l = level.get();
    if (l) l->Play(l->pickClip);
    const bool computers = isComputers();
    const int ships = int(myItems.size());
    for (int k = 0; k < ships; ++k) {
        Level_01_Item* ship = myItems[size_t(k)].get();
        if (!ship) continue;
        // One row may be left empty, once, and only while the rows left still hold a ship
        // each: the last ship never falls off the top of the grid.
        const int rowsLeft = gridHeight - row, shipsLeft = ships - k;
        // With ten rows and six ships the first ship sees 10 rows against 6 ships, so a skip is
        // allowed and comes up one time in three. Once it is used, the fleet fills at most rows 0
        // to 6. When rows and ships left are equal, no row may be skipped.
        if (!skipped && rowsLeft > shipsLeft && random().range(0, 3) == 1) {
            ++row;
            skipped = true;
        }
        if (row >= gridHeight) {
            log().debug("Level_01_GridSystem: more ships than rows; the rest stay in the panel");
            break;
        }
        // Half the length is kept free at either side: a ship with size.x 4 has half 2 and draws a
        // column from 2 to 7 on a grid ten wide.
        const int half = ship->size.x / 2;
        const int column = std::clamp(random().range(half, gridWidth - half), 0, gridWidth - 1);
        GameObject* tile = tilesArray[size_t(column)][size_t(row)].get();
        if (!tile) continue;
        ship->PrepareForGrid();
        const Vec3 at = tile->transform().position();
        const Vec2 xr = ship->xRange(), yr = ship->yRange();
        // leftVal shifts the ship from the centre of the drawn cell, and the clamp then holds it
        // within its own allowed range on both axes.
        ship->transform().setPosition(
            Vec3{std::clamp(at.x - ship->leftVal, xr.x, xr.y), std::clamp(at.y, yr.x, yr.y), 0});
        // The computer's ships are hidden as they are placed, so the layout is not seen while it
        // is made.
        if (computers)
            if (RecipeRenderer* p = ship->myRenderer.get()) p->setEnabled(false);
        ship->isInGrid = true;
        ship->isPlaced = true;
        ++row;
        // The ship looks for its cells one frame after it was moved, not in the same step.
        co_await nextFrame();
        ship->DetectMyCells();
    }
    if (l) l->Play(l->placeClip);
    co_await wait(kSettleDelay);
    CheckStatus(computers);
    // ChangeStatus comes last, so a lone ship's cells end pale and not green. ChangeItemsStatus
    // has to follow, because it reads the overlap flags stored here.
    ChangeStatus(computers);
    ChangeItemsStatus();
    TrigggersOnOff(false);
    // This must be cleared before the computer's save below, as OnSaveButton refuses while a
    // layout is being made.
    layingOut = false;
    if (!computers) co_return;
    co_await wait(kBotSaveDelay);
    OnSaveButton();
}

// Starts the computer's whole turn of placing: a wait, then the Random call, whose routine saves
// the layout by itself at the end.
void Level_01_GridSystem::BotRandom() { startRoutine(BotLayout()); }

Routine Level_01_GridSystem::BotLayout() {
    co_await wait(kBotStartDelay);
    OnRandomButton();
}

void Level_01_GridSystem::OnSaveButton() {
    if (isItemPlaced) {
        log().debug("Level_01_GridSystem: Save ignored: the layout is already saved");
        return;
    }
    if (layingOut || dragging() || anyShipReturning() || !allShipsPlaced()) {
        log().debug("Level_01_GridSystem: Save ignored: the fleet is not laid out yet");
        return;
    }
    // Overlap is tested after the other refusals and is the only one that also shows the player a
    // hint.
    if (CheckAnyThingIsOverrided()) {
        log().debug("Level_01_GridSystem: Save refused: two ships overlap");
        hintOverlap();
        return;
    }
    Level_01* l = level.get();
    if (!l) return;
    // The layout is locked only after the level is found; without one the save is dropped and can
    // be tried again.
    isItemPlaced = true;
    if (isRed) {
        setActive(l->RedPlacementPanelUI, false);
        setActive(l->BluePlacementArea, true);
        setActive(l->RedPlacementArea, false);
        if (ShapeRenderer* bg = l->bgSprite.get()) bg->color = l->blueBGColor;
        // The state names who places next: the computer or the second player.
        l->currentState = l->isAi ? GameState::AITurn : GameState::Player2Turn;
        if (l->isAi) {
            setActive(l->BluePlacementPanelUI_AI, true);
            // The blue grid finishes by calling its own OnSaveButton, which takes the branch below
            // and opens the fight.
            if (Level_01_GridSystem* blue = l->grid(false)) blue->BotRandom();
        } else {
            setActive(l->RedInfoPanel, false);
            setActive(l->BlueInfoPanel, true);
            setActive(l->BluePlacementPanelUI, true);
        }
        return;
    }
    setActive(l->BluePlacementPanelUI, false);
    setActive(l->RedPlacementPanelUI, false);
    setActive(l->BluePlacementArea, true);
    // Red's area was hidden by red's own save and has to come back, since both grids are needed in
    // the fight.
    setActive(l->RedPlacementArea, true);
    setActive(l->FightArea, true);
    if (l->isAi) {
        setActive(l->BluePlacementPanelUI_AI, false);
    } else {
        setActive(l->RedInfoPanel, false);
        setActive(l->BlueInfoPanel, false);
    }
    // Called last, when both areas and the fight area have been switched on.
    l->ReadyFightScene();
}

void Level_01_GridSystem::ChangeForFight() {
    for (Level_01_Cell* c : cells()) c->ChangeForFight();
    const Level_01* l = level.get();
    // True only for red's fleet against the computer, where red is the one person playing.
    const bool faint = isRed && l && l->isAi;
    for (const auto& h : myItems)
        if (Level_01_Item* s = h.get()) s->ChangeForFight(faint);
}

// --- A match -------------------------------------------------------------------------------

void Level_01_GridSystem::ResetGrid() {
    layingOut = false;
    isItemPlaced = false;
    for (Level_01_Cell* c : cells()) c->ResetCell();
    TrigggersOnOff(false);
    for (const auto& h : myItems)
        if (Level_01_Item* s = h.get()) s->ResetItem();
    setActive(shipsPanel, true);
    if (Level_01_Button* b = SaveButton.get()) b->gameObject().setActive(false);
    // The hint is chosen after the cells and ships are reset, because it depends on whether the
    // fleet is placed and overlaps.
    restoreHint();
}

void Level_01_GridSystem::showStatus(const std::string& text, Color color) {
    if (TextRenderer* t = statusText.get()) {
        t->text = text;
        t->color = color;
    }
}

void Level_01_GridSystem::hintOverlap() {
    showStatus(overlapHint, kWarnColor);
    // Dropping the earlier timer gives a repeated refusal its full time on screen.
    cancelInvoke("restoreHint");
    invoke("restoreHint", kHintSeconds, [this] { restoreHint(); });
}

// The text is worked out again from the present layout, so the warning stays for as long as a
// fully placed fleet still overlaps.
void Level_01_GridSystem::restoreHint() {
    const bool all = allShipsPlaced();
    if (all && CheckAnyThingIsOverrided()) showStatus(overlapHint, kWarnColor);
    else showStatus(all ? saveHint : placeHint, kHintColor);
}

void Level_01_GridSystem::inspect(Inspector& out) const {
    int used = 0, hit = 0;
    for (const Level_01_Cell* c : cells()) {
        // Each flag adds 0 or 1, so both totals are counted afresh from the cells on every call.
        used += c->isUsed;
        hit += c->isHit;
    }
    out.field("isRed", isRed)
        .field("isItemPlaced", isItemPlaced)
        .field("layingOut", layingOut)
        .field("cells", int(tiles.size()))
        .field("cellsUsed", used)
        .field("cellsHit", hit)
        .field("overlap", CheckAnyThingIsOverrided());
}

}  // namespace fo::game
