// The money's spawner and the table's touch handler. After the countdown it brings a coin or
// (one time in four) a banknote onto the table every 3 s while fewer than 4 lie there, each
// at a random point around the spawner that keeps the whole piece on the table and clear of
// both safes. Every touch that begins on a piece of money, anywhere on the screen, gets an
// elastic line to it; so does a side's key hand when its button goes down over one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/levels/13_money_grabber/money_rules.hpp"
#include "engine/input/input_system.hpp"

namespace fo::game {

class Level_13;
class Level_13_Line;
class Level_13_Money;
class Level_13_KeyHand;

// Makes a piece of money (or a line) under `parent`, at the parent's origin.
using MoneyTemplate = std::function<Level_13_Money&(GameObject& parent)>;
using LineTemplate = std::function<Level_13_Line&(GameObject& parent)>;

class Level_13_DragController : public Component {
public:
    // --- Set by the builder ---------------------------------------------------------------
    Handle<Level_13> level;
    LineTemplate lineTemplate;
    MoneyTemplate _coin, _cash;
    int maxMeneyCount = money::kMaxMoney;
    uint32_t moneyLayer = 0;  // the layer mask of the money's colliders

    // --- Play -----------------------------------------------------------------------------
    // The pieces on the table (a banked piece stays until it reaches its slot).
    std::vector<Handle<Level_13_Money>> _moneyCount;
    // How far from the spawner a new piece may appear; set by Init from the table's size.
    float spawnReach = money::kSpawnFar;

    // An empty table, and the first piece a second from now.
    void Init();
    // Nothing once the match is over; else a piece if there is room, and the next look.
    void SpawnMoney();
    // A banked or torn piece leaves the table.
    void OnPickMoney(Level_13_Money& piece);

    // A piece of either kind at a point of the spawner, as SpawnMoney makes one.
    Level_13_Money* Spawn(bool cash, Vec2 localPoint);
    // The piece of money under a world point, if any: only money counts.
    Level_13_Money* MoneyAt(Vec2 world, float reach = 0) const;
    // A line from `hit` on `piece`, under `parent` (the spawner when null).
    Level_13_Line* StartLine(Level_13_Money& piece, Vec2 hit, bool isAILine, const PointerState* touch,
                             Level_13_KeyHand* hand = nullptr, GameObject* parent = nullptr);
    // A key hand's button went down at `world`: the line it holds, if it was over money.
    Level_13_Line* GrabWithKeys(Level_13_KeyHand& hand, Vec2 world, float reach);

    // No money, no lines, nothing pending: the table as a new match finds it.
    void Clear();
    // Lines in play, held or about to go.
    std::vector<Level_13_Line*> lines() const;
    std::vector<Level_13_Money*> pieces() const;

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_13_DragController"; }

private:
    bool over() const;
    void grab(const PointerState& touch);
    std::vector<Handle<Level_13_Line>> lines_;
};

}  // namespace fo::game
