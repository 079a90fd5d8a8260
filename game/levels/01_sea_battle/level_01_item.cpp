/*
 * Moves a ship between its panel and its side's grid and remembers which cells it lies on. Press
 * lifts it into the fleet's frame, DragTo follows the finger until the ship enters the rows and
 * then snaps it from cell to cell, and Release settles it or sends it home. The flags isDrag,
 * isReturning, isInGrid and isPlaced hold its state between those calls. DetectMyCells records the
 * cells beneath a ship, and CheckMyCellsToReavelMe later reads them to tell when all are hit.
 * ResetItem goes back to what setUp recorded.
 */
#include "game/levels/01_sea_battle/level_01_item.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/01_sea_battle/level_01.hpp"
#include "game/levels/01_sea_battle/level_01_cell.hpp"
#include "game/levels/01_sea_battle/level_01_grid_system.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game {

void Level_01_Item::awake() { setUp(); }

// Runs once, for whichever caller comes first. It must run while the ship still lies in its panel,
// because the parent, position, scale and turn read here are the home that returnToPanel and
// ResetItem restore.
void Level_01_Item::setUp() {
    if (setUp_) return;
    setUp_ = true;
    Transform& t = transform();
    startPos = t.localPosition;
    startScale = t.localScale;
    startRot = t.localRotation;
    myParent = gameObject().parent() ? gameObject().parent()->handle() : Handle<GameObject>{};
    if (!myRenderer) myRenderer = Handle<RecipeRenderer>(gameObject().getComponent<RecipeRenderer>());
    if (!collider) collider = Handle<BoxCollider2D>(gameObject().getComponent<BoxCollider2D>());
    if (RecipeRenderer* p = myRenderer.get()) {
        sortingOrderNum = p->sortingOrder;
        // Kept because ChangeForFight and the reveal overwrite the sprite; ResetItem puts this one
        // back.
        startSprite = p->sprite;
    }
    myAllPoints.clear();
    for (size_t i = 0; i < gameObject().childCount(); ++i) myAllPoints.push_back(gameObject().child(i)->handle());
    // Offsets of the first and last cell points from the ship's origin. Three points one unit
    // apart and centred on the origin give -1 and 1; with no points both stay 0.
    if (!myAllPoints.empty()) {
        leftVal = myAllPoints.front()->transform().localPosition.x;
        rightVal = myAllPoints.back()->transform().localPosition.x;
    }
    myCells.assign(myAllPoints.size(), {});
}

// --- What a finger does ---------------------------------------------------------------------

bool Level_01_Item::mayBeDragged() const {
    const Level_01_GridSystem* grid = gridSystem.get();
    const Level_01* l = grid ? grid->level.get() : nullptr;
    if (!grid || !l || !inputGateOpen(runtime())) return false;
    // A returning ship is refused because its tween is still moving it, and isReturning is cleared
    // only when that tween completes or by ResetItem.
    if (grid->isComputers() || grid->isItemPlaced || grid->layingOut || isReturning || isDrag) return false;
    if (!l->placing(grid->isRed)) return false;
    // One ship of a grid at a time: a drop turns off the cells under every ship of it.
    return grid->dragging() == nullptr;
}

bool Level_01_Item::Press(Vec2 world) {
    if (!mayBeDragged()) return false;
    Level_01_GridSystem* grid = gridSystem.get();
    isDrag = true;
    // isInGrid is left as it was: a ship picked up from the grid still counts as on it, so DragTo
    // snaps it at once and Release never sends it to the panel.
    isPlaced = false;
    PrepareForGrid();
    // Taken after PrepareForGrid, which changes parent and scale. Adding it to each later point
    // keeps the grabbed spot under the finger: a ship at x 3 pressed at 3.4 gives -0.4, so a
    // finger at 5 puts it at 4.6.
    offset = transform().position2D() - world;
    setOrder(kDragOrder);
    if (RecipeRenderer* p = myRenderer.get()) p->color.a = kDragAlpha;
    // The point queries in DragTo and DetectMyCells find cells by their colliders, so these stay
    // on until the end of Release.
    grid->TrigggersOnOff(true);
    if (Level_01* l = grid->level.get()) l->Play(l->pickClip);
    return true;
}

void Level_01_Item::DragTo(Vec2 world) {
    Level_01_GridSystem* grid = gridSystem.get();
    if (!isDrag || !grid) return;
    const Vec2 p = world + offset;
    if (isInGrid) {
        SnapInGrid(p);
        grid->CheckStatus(false);
        return;
    }
    // Over the grid means over its cells: up to half a cell beyond the first and last rows'
    // centres. The ship comes onto the grid the moment the finger brings it there.
    const Vec2 yr = yRange();
    // Only the height decides whether the ship enters; x is clamped afterwards. With row centres
    // at 0 to 9 and cells of size 1, any y strictly between -0.5 and 9.5 counts as over the grid.
    const float reach = grid->cellSize / 2;
    if (!(p.y > yr.x - reach && p.y < yr.y + reach)) {
        transform().setPosition(Vec3{p, transform().position().z});
        return;
    }
    isInGrid = true;
    const Vec2 xr = xRange();
    const Vec2 clamped{std::clamp(p.x, xr.x, xr.y), std::clamp(p.y, yr.x, yr.y)};
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    const Level_01* l = grid->level.get();
    auto cellUnder = [&](float x) -> GameObject* {
        if (!physics || !l) return nullptr;
        QueryFilter2D filter;
        filter.layerMask = l->gridLayer;
        Collider2D* c = physics->overlapPoint({x, clamped.y}, filter);
        return c ? &c->gameObject() : nullptr;
    };
    Vec2 to = clamped;
    // Lines up the first point with the cell under it, or failing that the last point, then takes
    // the point's offset away to get the origin: with leftVal -1, a first cell at x 4 puts the
    // ship at 5. If neither query finds a cell, the clamped position stands until the next move
    // snaps it.
    if (GameObject* first = cellUnder(clamped.x + leftVal)) {
        to = {first->transform().position().x - leftVal, first->transform().position().y};
    } else if (GameObject* last = cellUnder(clamped.x + rightVal)) {
        to = {last->transform().position().x - rightVal, last->transform().position().y};
    }
    transform().setPosition(Vec3{to, 0});
    grid->CheckStatus(false);
}

void Level_01_Item::Release() {
    Level_01_GridSystem* grid = gridSystem.get();
    if (!isDrag || !grid) return;
    isDrag = false;
    finger_ = -1;
    if (RecipeRenderer* p = myRenderer.get()) p->color.a = 1;
    if (isInGrid) {
        isPlaced = true;
        // The snap comes before DetectMyCells, which reads the points where they now lie, and the
        // cells' colliders go off only after that.
        SnapInGrid(transform().position2D());
        grid->ChangeStatus(false);
        grid->ChangeItemsStatus();
        setOrder(sortingOrderNum);
        DetectMyCells();
    } else {
        returnToPanel();
    }
    if (Level_01* l = grid->level.get()) l->Play(l->placeClip);
    grid->TrigggersOnOff(false);
}

void Level_01_Item::returnToPanel() {
    isReturning = true;
    GameObject& g = gameObject();
    // The start values are local to the panel, so the ship must be its child before the tweens
    // begin. Keeping the world position lets it set off from where it was let go.
    if (GameObject* panel = myParent.get()) g.setParent(panel, true);
    tween::killTweensOf(g);
    tween::localRotateTo(g, startRot, kReturnSeconds).setEase(Ease::Linear);
    tween::scaleTo(g, startScale, kReturnSeconds).setEase(Ease::Linear);
    tween::localMoveTo(g, startPos, kReturnSeconds).setEase(Ease::Linear).onComplete([this] {
        Transform& t = transform();
        t.localPosition = startPos;
        t.localRotation = startRot;
        t.localScale = startScale;
        // The collider is refreshed after the scale is back, and the ship can be pressed again
        // only once isReturning is cleared.
        if (BoxCollider2D* c = collider.get()) c->refresh();
        setOrder(sortingOrderNum);
        isReturning = false;
    });
}

void Level_01_Item::onPress(const PointerEventData& e) {
    // Only a pointer whose press was accepted is remembered, so another finger's moves and lift
    // leave the held ship alone.
    if (Press(e.worldPosition)) finger_ = e.pointerId;
}

void Level_01_Item::onDragTo(const PointerEventData& e) {
    if (isDrag && e.pointerId == finger_) DragTo(e.worldPosition);
}

void Level_01_Item::onRelease(const PointerEventData& e) {
    // A lift the gate cancelled still puts the ship down: nothing stays held.
    if (isDrag && e.pointerId == finger_) Release();
}

// --- The grid's calls -------------------------------------------------------------------------

Vec2 Level_01_Item::xRange() const {
    const Level_01_GridSystem* grid = gridSystem.get();
    if (!grid) return {};
    // Keeps both ends inside the columns: with centres at 0 to 9 and offsets of -1 and 1, the
    // origin may run from 1 to 8. The ship must be no longer than the grid is wide, or the low
    // bound passes the high one and std::clamp has no valid range.
    return {grid->minPos().x - leftVal, grid->maxPos().x - rightVal};
}

Vec2 Level_01_Item::yRange() const {
    const Level_01_GridSystem* grid = gridSystem.get();
    if (!grid) return {};
    return {grid->minPos().y, grid->maxPos().y};
}

void Level_01_Item::PrepareForGrid() {
    setUp();
    GameObject& g = gameObject();
    const Level_01_GridSystem* grid = gridSystem.get();
    GameObject* fleet = grid ? grid->fleetParent.get() : nullptr;
    if (fleet && g.parent() != fleet) g.setParent(fleet, true);
    // A running tween would write over the turn and scale set below.
    tween::killTweensOf(g);
    g.transform().setRotation(Quat{});
    const Vec3 parentScale = g.parent() ? g.parent()->transform().lossyScale() : Vec3{1, 1, 1};
    // Cancels the parent's scale so the ship's world scale is 1: under a parent at 0.5 the local
    // scale becomes 2. No axis of the parent's scale may be zero.
    g.transform().localScale = {1 / parentScale.x, 1 / parentScale.y, 1 / parentScale.z};
    if (BoxCollider2D* c = collider.get()) c->refresh();
}

void Level_01_Item::SnapInGrid(Vec2 wanted) {
    const Level_01_GridSystem* grid = gridSystem.get();
    if (!grid) return;
    const Vec2 xr = xRange(), yr = yRange();
    const Vec2 p{std::clamp(wanted.x, xr.x, xr.y), std::clamp(wanted.y, yr.x, yr.y)};
    // Snapping the first point carries the others with it, as they lie in one row. With leftVal -1
    // and cells at whole numbers, a wanted x of 4.3 looks from 3.3, finds the cell at 3 and puts
    // the origin at 4.
    const Vec3 cell = grid->FindNearestVector(Vec3{p.x + leftVal, p.y, grid->minPos().z});
    transform().setPosition(Vec3{cell.x - leftVal, cell.y, 0});
}

void Level_01_Item::DetectMyCells() {
    setUp();
    // One entry for each cell point, in the same order. A point with no cell beneath keeps an
    // empty handle, and such a ship is never revealed.
    myCells.assign(myAllPoints.size(), {});
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    const Level_01_GridSystem* grid = gridSystem.get();
    const Level_01* l = grid ? grid->level.get() : nullptr;
    if (!physics || !l) return;
    QueryFilter2D filter;
    filter.layerMask = l->gridLayer;
    for (size_t i = 0; i < myAllPoints.size(); ++i) {
        GameObject* point = myAllPoints[i].get();
        if (!point) continue;
        Collider2D* c = physics->overlapPoint(point->transform().position2D(), filter);
        Level_01_Cell* cell = c ? c->gameObject().getComponent<Level_01_Cell>() : nullptr;
        if (cell) myCells[i] = Handle<Level_01_Cell>(cell);
    }
}

void Level_01_Item::CheckMyCellsToReavelMe() {
    // The reveal happens once a match; a ship with no recorded cells never counts as sunk.
    if (isReveal || myCells.empty()) return;
    for (const auto& h : myCells) {
        const Level_01_Cell* c = h.get();
        if (!c || !c->isHit) return;
    }
    isReveal = true;
    if (RecipeRenderer* p = myRenderer.get()) {
        // The fight turned the renderer off: it comes back on, dark and opaque.
        p->sprite = blackSprite;
        p->setEnabled(true);
        p->color.a = 1;
    }
    setActive(myUIObj, false);
    for (const auto& h : myCells)
        if (Level_01_Cell* c = h.get()) c->ShowFound();
}

void Level_01_Item::ChangeForFight(bool faintlySeen) {
    if (BoxCollider2D* c = collider.get()) c->setEnabled(false);
    if (RecipeRenderer* p = myRenderer.get()) {
        p->sprite = blackSprite;
        p->color.a = faintlySeen ? kFleetAlpha : 1;
        p->setEnabled(faintlySeen);
    }
}

void Level_01_Item::ResetItem() {
    setUp();
    GameObject& g = gameObject();
    // Stops a return still under way, which would otherwise go on moving the ship.
    tween::killTweensOf(g);
    isDrag = isReturning = isInGrid = isPlaced = isReveal = false;
    finger_ = -1;
    offset = {};
    // The world position need not be kept, because the local values are all written just below.
    if (GameObject* panel = myParent.get(); panel && g.parent() != panel) g.setParent(panel, false);
    Transform& t = transform();
    t.localPosition = startPos;
    t.localRotation = startRot;
    t.localScale = startScale;
    if (RecipeRenderer* p = myRenderer.get()) {
        p->sprite = startSprite;
        p->color.a = 1;
        p->setEnabled(true);
    }
    setOrder(sortingOrderNum);
    if (BoxCollider2D* c = collider.get()) {
        c->setEnabled(true);
        c->refresh();
    }
    myCells.assign(myAllPoints.size(), {});
    setActive(myUIObj, true);
}

void Level_01_Item::setOrder(int order) {
    if (RecipeRenderer* p = myRenderer.get()) p->sortingOrder = order;
}

void Level_01_Item::inspect(Inspector& out) const {
    int found = 0;
    // Counts the points that found a cell, so a gap under a placed ship shows in the inspector.
    for (const auto& h : myCells) found += h.get() != nullptr;
    out.field("length", size.x)
        .field("isDrag", isDrag)
        .field("isReturning", isReturning)
        .field("isInGrid", isInGrid)
        .field("isPlaced", isPlaced)
        .field("isReveal", isReveal)
        .field("cellsFound", found);
}

}  // namespace fo::game
