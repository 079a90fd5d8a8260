/*
 * Lays out the board's tiles and runs the event that arms, pulses and explodes them. Enabling the
 * grid rebuilds the board, and each new tile joins the listener list from its Init. In a round
 * ActivateMines has to come first: it takes two tiles off that list before it raises the arm call,
 * so the later pulse and explosion pass them by as well. They stay off it until the next
 * ActivateMines puts them back.
 */
#include "game/levels/20_mines_are_coming/level_20_grid.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/levels/20_mines_are_coming/level_20_tile.hpp"

namespace fo::game {

void Level_20_Grid::onEnable() { BuildGrid(); }

void Level_20_Grid::Subscribe(Level_20_Tile& tile) {
    // A tile already listed is skipped, so it gets one call per event however often it subscribes.
    if (!subscribed(tile)) listeners_.push_back(Handle<Level_20_Tile>(&tile));
}

void Level_20_Grid::Unsubscribe(const Level_20_Tile& tile) {
    const Handle<Level_20_Tile> h(&tile);
    std::erase(listeners_, h);
}

bool Level_20_Grid::subscribed(const Level_20_Tile& tile) const {
    return std::find(listeners_.begin(), listeners_.end(), Handle<Level_20_Tile>(&tile)) != listeners_.end();
}

void Level_20_Grid::RaiseMinesCallbacks(int value) {
    // A copy: a tile may leave the event from its own call.
    const std::vector<Handle<Level_20_Tile>> hearers = listeners_;
    for (const Handle<Level_20_Tile>& h : hearers)
        if (Level_20_Tile* t = h.get()) t->CallBack(value);
}

int Level_20_Grid::tileCount() const {
    int n = 0;
    for (const auto& row : allTiles) n += static_cast<int>(row.size());
    return n;
}

Level_20_Tile* Level_20_Grid::tileAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= static_cast<int>(allTiles.size())) return nullptr;
    const auto& r = allTiles[size_t(row)];
    // The column is checked against this row's own length, because BuildGrid leaves a row shorter
    // when the template makes no tile.
    return column < static_cast<int>(r.size()) ? r[size_t(column)].get() : nullptr;
}

void Level_20_Grid::BuildGrid() {
    log().debug("Init Grid");
    std::vector<GameObject*> old;
    for (size_t i = 0; i < gameObject().childCount(); ++i) old.push_back(gameObject().child(i));
    for (GameObject* c : old) {
        c->setActive(false);
        scene().destroy(*c);
    }
    allTiles.clear();
    listeners_.clear();
    lastFirstMine = lastSecondMine = {};
    if (!tileTemplate) {
        log().debug("Level_20_Grid: no tile template; the board stays empty");
        return;
    }
    const Vec2 centre = transform().position2D();
    sortingOrder = kFirstOrder;
    for (int r = 0; r < rows; ++r) {
        std::vector<Handle<Level_20_Tile>> row;
        for (int c = 0; c < columns; ++c) {
            // Half the board's span is taken off to centre it: 3 columns at 1.5 give x offsets of
            // -1.5, 0 and 1.5, and 3 rows give y offsets of 1.5, 0 and -1.5.
            const Vec2 at{centre.x - spacingX * float(columns - 1) / 2 + spacingX * float(c),
                          centre.y + spacingY * float(rows - 1) / 2 - spacingY * float(r)};
            // Orders run row by row from 5, so a 3 x 3 board uses 5 to 13; the tile template
            // derives its name and layers from this number.
            const int order = kFirstOrder + r * columns + c;
            Level_20_Tile* tile = tileTemplate(gameObject(), at, order);
            if (!tile) continue;
            tile->Init(*this, order);
            ++sortingOrder;
            row.push_back(Handle<Level_20_Tile>(tile));
        }
        allTiles.push_back(std::move(row));
    }
}

bool Level_20_Grid::ActivateMines() {
    const int n = tileCount();
    if (n < kFewestTiles) {
        log().debug("Level_20_Grid: a board of " + std::to_string(n) + " tiles cannot arm a round: it needs " +
                    std::to_string(kFewestTiles) + " or more");
        return false;
    }
    // Last round's safe tiles hear the event again and may be armed this time.
    for (const Handle<Level_20_Tile>& h : {lastFirstMine, lastSecondMine})
        if (Level_20_Tile* t = h.get()) Subscribe(*t);
    std::vector<Handle<Level_20_Tile>> all;
    for (const auto& row : allTiles) all.insert(all.end(), row.begin(), row.end());
    Random& rng = random();
    // The first safe tile by row and column; the second from the tiles that remain.
    const int row = rng.range(0, rows), column = rng.range(0, columns);
    Level_20_Tile* cell = tileAt(row, column);
    // tileAt gives null where a row came out short; the draw then falls back on the whole list,
    // which holds at least three tiles here.
    Handle<Level_20_Tile> first = cell ? Handle<Level_20_Tile>(cell) : all[size_t(rng.range(0, n))];
    // Taking the first out makes the two safe tiles differ: on a board of 9 the second is drawn
    // from 8.
    std::erase(all, first);
    Handle<Level_20_Tile> second = all[size_t(rng.range(0, static_cast<int>(all.size())))];
    lastFirstMine = first;
    lastSecondMine = second;
    for (const Handle<Level_20_Tile>& h : {first, second})
        if (Level_20_Tile* t = h.get()) {
            Unsubscribe(*t);
            // A tile switches its box on when armed and has no code of its own to switch it off,
            // so a mine of the last round that is now safe must lose it here, or the death test
            // would still find it.
            if (BoxCollider2D* c = t->_boxCollider.get()) c->setEnabled(false);
        }
    RaiseMinesCallbacks(Level_20_Tile::kArm);
    return true;
}

void Level_20_Grid::AnimateSkull() { RaiseMinesCallbacks(Level_20_Tile::kPulse); }

void Level_20_Grid::ExplodeMines() { RaiseMinesCallbacks(Level_20_Tile::kExplode); }

void Level_20_Grid::inspect(Inspector& out) const {
    out.field("rows", rows).field("columns", columns).field("tiles", tileCount()).field("subscribed",
                                                                                         int(listeners_.size()));
}

}  // namespace fo::game
