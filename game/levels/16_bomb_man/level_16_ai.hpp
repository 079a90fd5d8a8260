// The computer bomber: at every tile it decides again between fleeing a bomb it stands on
// or beside, bombing a slime close by, going after the other bomber (bombing them where its
// cross reaches them, walking toward them round the slimes, breaking the bricks between),
// and only when that way is shut the older errands: a slime a few tiles off, the nearest
// brick, wandering away from danger. It plays the same at every difficulty, walks at its
// own slow pace, and never has more than one bomb ticking.
//
// Every decision ends in a walk, a bomb, or a retry: a decision that finds no way to go
// tries again half a second later, a refused bomb decides again at the next physics step,
// and a walk blocked by a bomb or the other bomber for a second is given up.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/pathfinding/node_graph.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/base/enums.hpp"
#include "game/levels/16_bomb_man/blast_forecast.hpp"
#include "game/levels/16_bomb_man/opponent_route.hpp"
#include "game/levels/16_bomb_man/slime_clearance.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_16;
class Level_16_BombMan;
class Level_16_Bomb;
class Level_16_Brick;
class Level_16_Slime;

enum class AITowards { None = 0, Bricks = 1, SafePos = 2, Opponent = 3, DeployBomb = 4, OnReachRandom = 5, Slime = 6 };

// One free direction found by the escape scan.
struct HitData {
    std::string directionName;
    Vec2 direction;
    float distance = 0;  // to the first obstacle along it; 0 when none
    std::string hitOb;
};

class Level_16_AI : public ComputerPlayer {
public:
    static constexpr float kReplanDistance = 0.95f;
    static constexpr float kArriveDistance = 0.1f;
    static constexpr float kNearby = 1.5f;
    static constexpr float kRetrySeconds = 0.5f;
    static constexpr float kStuckSeconds = 1.0f;
    // Spare time the escape keeps on every tile it crosses under a coming blast.
    static constexpr float kEscapeMargin = 0.3f;
    // How far from a tile's centre a slime already touches a bomber standing there (half of
    // both bodies, with a little to spare).
    static constexpr float kSlimeTouchTiles = 0.8f;
    // A way out of its own blast ends where the slimes cannot close in for this long after
    // it gets there: about a fuse, so it has its next bomb before they arrive.
    static constexpr float kRoomHoldSeconds = 3.0f;
    // Room that the slimes close sooner than this leaves it cornered: it lays a bomb in their
    // way while one can still be laid in time.
    static constexpr float kCorneredSeconds = 5.0f;
    static inline const std::array<Vec2, 4> directions{Vec2{0, 1}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, 0}};
    static inline const std::array<const char*, 4> directionNames{"Up", "Down", "Left", "Right"};

    AITowards AiTowards = AITowards::None;
    Handle<Level_16> level;
    Handle<Level_16_BombMan> myBomber, targetBomber;
    Handle<GameObject> bricksParent;
    float _speed = 1.5f;
    float _blockageRaycastLength = 1;
    Vec2 lastPosition;
    NodePath pathPoints;
    int currentTargetIndex = 0;
    int lastNode = -1;
    Handle<GameObject> lastBrick;
    NodePath brickPath;
    Handle<Level_16_Bomb> _bomb;
    // Off until the match starts it: the countdown is no time to walk or lay bombs.
    bool canMove = false;
    bool canDeploy = true;
    std::vector<HitData> hitDataArray;

    // From Init_Level: may move, stands still, picks its first task.
    void StartPlaying();
    void GetNextTask();
    void StopBomber();
    // Lays a bomb if none of its own is ticking and a way out of its blast (and of the blasts
    // it would set off) exists from here; true when one was laid.
    bool DeployBomb();
    // The ticking bombs of both bombers as the forecast sees them, with `laidHere` a fresh
    // bomb of its own where it stands.
    bomber::BlastForecast forecast(bool laidHere = false) const;
    // The same with a fresh bomb of its own on `laidAt` (none: only the ticking ones) laid
    // `laidIn` seconds from now, and without its own ticking bomb when asked (gone by the
    // time it may lay the next).
    bomber::BlastForecast forecastWithBombAt(std::optional<bomber::TileCell> laidAt, bool withOwnTicking = true,
                                             float laidIn = 0) const;
    // The shortest walk from its tile out of every blast's reach (its tile first); empty
    // when none can be outrun.
    std::vector<bomber::TileCell> wayOutOfReach(const bomber::BlastForecast& f) const;
    std::vector<bomber::TileCell> wayOutOfReach(bomber::TileCell from, const bomber::BlastForecast& f) const;
    // How soon a slime could touch it on each tile, the given bombs turning them back.
    bomber::SlimeReach slimeReach(const bomber::BlastForecast& blasts) const;
    // A bomb laid on `at` `delay` seconds from now leaves a way out of its blast that is left
    // before any slime gets to each tile and ends in room the slimes do not close soon.
    bool slimeSafeBombAt(bomber::TileCell at, float delay = 0) const;
    // The room ahead of it now: how many tiles it can still reach before the slimes, and
    // until when they leave it any.
    bomber::Room roomHere() const;
    // Standing here until its next decision (`kRetrySeconds`) would leave it with room the
    // slimes close in less than `kCorneredSeconds` from then: it must act now, not at the
    // next look, by when a way out past a slime may have shut.
    bool cornered() const;
    // A walk of its own (its tile first) cut short of the first tile a slime could reach
    // first, or that would leave it cornered there (the room ahead lasting less than
    // `kCorneredSeconds` past its arrival): an errand that walks into a corner is undone by
    // the flight out of it at the next tile.
    std::vector<bomber::TileCell> keptInRoom(const std::vector<bomber::TileCell>& way) const;
    NodePath keptInRoom(const NodePath& path) const;
    // The walk (its tile first) to the nearest tile it gets to before the slimes where a bomb
    // would be slime-safe; empty when there is none.
    std::vector<bomber::TileCell> wayToShield() const;
    // Some ticking bomb's blast would reach it where it stands.
    bool inBlastReach() const;
    std::optional<NodePath> GetPath(Vec2 start, Vec2 end) const;
    std::optional<NodePath> GetRandomPath(Vec2 direction);
    Routine GetAvailableDirection(uint32_t layerMask, bool canCheckBombPaths);
    void OnPathFound(const NodePath& path);
    bool OnBomb() const;
    bool EnemyArround(uint32_t layerMask);
    // The first collider along a 1.5-unit ray with the searched kind's tag ("Bomb" for the
    // bomb layer, "Slime" for the slime layer); a zero direction asks what lies here.
    Collider2D* HitEnemy(Vec2 direction, uint32_t layerMask, Level_16_Bomb** bombOut = nullptr) const;
    bool IsBlocked(Vec2 direction, uint32_t layerMask) const;
    float HitDistance(Vec2 direction, uint32_t layerMask) const;
    // The nearest standing brick the bomber has a way to (never the one bombed last), with
    // that way in `path`; null when there is none.
    Level_16_Brick* GetClosestBrick(NodePath& path);

    const std::string& lastTask() const { return lastTask_; }
    uint64_t decisions() const { return decisions_; }

    void fixedUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_16_AI"; }

private:
    Level_16* game() const;
    Vec2 myPosition() const;
    int myNode() const;
    // The first collider in `layerMask` along a ray that starts outside it.
    RaycastHit2D firstHit(Vec2 direction, float length, uint32_t layerMask) const;
    void decide(const char* task);
    void escape(uint32_t layerMask, bool canCheckBombPaths);
    // Sets off along the way out of reach when it stands in one; false when it does not
    // (or no way exists, for the direction scan to try).
    bool takeWayOutOfReach();
    // A walk that begins out of every blast's reach stops short of the first tile inside one.
    NodePath keptOutOfReach(const NodePath& path) const;
    bomber::TileCell myCell() const;
    float slimeSecondsPerTile() const;
    // A slime that will not come for it while `blasts` go off: one after the other bomber
    // with no way to them, none opened by a brick those blasts break.
    bool slimeStandsStill(const Level_16_Slime& slime, const bomber::BlastForecast& blasts) const;
    // Seconds from now until `slime` may set off while `blasts` go off; none when it stays.
    std::optional<float> slimeSetsOffIn(const Level_16_Slime& slime, const bomber::BlastForecast& blasts) const;
    // The arena's tiles with the tiles at and beside a slime standing still as walls.
    bomber::TileQuery tilesClearOfStandingSlimes(const bomber::BlastForecast& blasts) const;
    // Walking rules for the room ahead: onto no bomb and into no coming blast.
    bomber::ClearanceRules clearance(const bomber::BlastForecast& blasts) const;
    // The shortest way out of `blasts` from `from`, set off `delay` seconds from now, that
    // keeps clear of `slimes`; empty when there is none.
    std::vector<bomber::TileCell> wayOutClearOfSlimes(bomber::TileCell from, const bomber::BlastForecast& blasts,
                                                      const bomber::SlimeReach& slimes, float delay = 0) const;
    // The arena's tiles as the physics holds them. One decision asks about the same tiles
    // many times over (every forecast, every way out, every step of the route to red), so
    // each tile is read from the physics once a physics step and then remembered.
    bomber::TileQuery tiles() const;
    // The same as it walks them: the other bomber's body stands on its tile like a wall
    // (a blast goes through them; a walk does not).
    bomber::TileQuery walkTiles() const;
    // A new decision after a delay (a refused plan, nothing to do).
    void retryLater();
    // Lays a bomb where it stands and decides again at once; with no way out of that blast
    // it goes elsewhere instead.
    void bombHere(const char* task);
    // Goes after the other bomber when it can: bombs them from here, walks toward them, or
    // breaks the next brick between. False when none of that can be done from this tile.
    bool huntOpponent();
    // Cornered by the slimes with its bomb to hand: lays it where it shuts them out, or walks
    // there; false when it is not cornered.
    bool shieldFromSlimes();
    // Cornered by the slimes: steps where the room ahead lasts longest; false when it is
    // not cornered or standing still is best.
    bool keepClearOfSlimes();
    // A bomb laid here would reach the other bomber.
    bool opponentUnderCrossHere() const;
    // The standing or broken brick object on a tile; null when none.
    Handle<GameObject> brickOn(bomber::TileCell c) const;
    // How the way to the other bomber is found from here: around slimes and bombs, through
    // bricks it can bomb and get away from.
    bomber::RouteRules routeRules() const;
    // A live slime's tile or one beside it: a step there may meet the slime.
    std::function<bool(bomber::TileCell)> slimeSurroundings() const;
    bomber::TileCell cellOf(Vec2 p) const;
    // The path graph's nodes under a walk of tiles.
    NodePath nodesOf(const std::vector<bomber::TileCell>& way) const;
    // The ways to every live slime, shortest first; slimes without a way give none.
    std::vector<NodePath> slimePaths() const;
    // The live slime with the shortest way to it stands still, as `slimeStandsStill` says.
    bool nearestSlimeStandsStill() const;

    std::string lastTask_;
    uint64_t decisions_ = 0;
    bool decideNextStep_ = false;
    RoutineId escapeRoutine_ = 0;
    Vec2 progressMark_;
    float stuckFor_ = 0;
    mutable std::map<std::pair<int, int>, bomber::Tile> tilesRead_;
    mutable std::pair<uint64_t, float> tilesReadAt_{UINT64_MAX, 0};
};

}  // namespace fo::game
