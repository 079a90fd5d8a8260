// One side's candy. It builds the pieces of the selected shape under its candy, and every
// frame its needle is in use it looks at what lies within reach of the needle's tip: outline
// pieces crack off (crumbs, a crack sound, a pulse), and the last of them wins the match;
// an inside piece breaks the candy, which slides away to the owner's left and is replaced
// three quarters of a second later. Only this candy's own pieces count.
#pragma once

#include <string>
#include <vector>

#include "engine/effects/particle_settings.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/levels/34_dalgona/level_34_dalgona_data.hpp"

namespace fo::game {

class Level_34;
class Level_34_Pin;

class Level_34_Player : public Component {
public:
    // The needle's tip reaches this far.
    static constexpr float kReach = 0.05f;
    // A broken candy starts sliding after kSlideDelay, is gone kSlideTime later and is
    // replaced kRebuildDelay after the break.
    static constexpr float kSlideDelay = 0.2f, kSlideTime = 0.5f, kRebuildDelay = 0.75f;
    static constexpr float kSlideTo = -15;  // local x, to the owner's left

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_34> level;
    bool isRed = true;
    Handle<Level_34_Pin> myPin;
    Handle<GameObject> myPinStartPoint;
    // The layers (one each, as masks) of the inside pieces and of the outline pieces.
    uint32_t insideLayer = 0, outsideLayer = 0;
    // The parents of the outline's and of the inside's pieces; the candy that slides away
    // holds both.
    Handle<GameObject> candyOutSideParent, candyInSideParent;
    // The groove's floor, shown wherever a piece has gone.
    Handle<ShapeRenderer> candyFloor;
    Color insideColor, outsideColor;
    ParticleSettings particleEffect;  // crumbs at the tip, for every piece that goes

    // --- State ------------------------------------------------------------------------------
    bool isPinUsed = false;  // the needle is moved, by a finger, a key or the computer
    bool candyCleared = false;
    bool candyFailed = false;
    int candyEatNum = 0;
    std::vector<Level_34_Piece> inSprites, outSprites;
    std::vector<Vec2> floorPoints;
    std::string levelDalgonaName;
    std::vector<Handle<GameObject>> allObject;
    std::vector<Handle<PolygonCollider2D>> allOutSideCols, allInSideCols;

    // Takes the selected shape's pieces and name.
    void LoadShape();
    // A fresh candy of the loaded shape, the needle back at its start.
    void CreateCandyLevel();
    // The candy slides away and a fresh one comes; a call while one is on its way starts
    // the wait again.
    void ResetLevel();
    // Another shape was chosen: the candy goes as if broken, and a fresh one of the new
    // shape comes.
    void ResetLevelWithNewShape();

    // The candy that slides: the parent of candyInSideParent.
    GameObject* candy() const;
    // The tip of the needle, in the world.
    Vec2 tip() const;

    void start() override;
    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_34_Player"; }

private:
    // The computer plays this candy.
    bool playedByComputer() const;
    // Marks the candy broken: its needle let go (a finger still down does not go on moving
    // it) and the computer's needle stopped.
    void markBroken();
    void cut();
    // This candy's live colliders within reach of the tip, on `layer`.
    std::vector<PolygonCollider2D*> within(uint32_t layer, const std::vector<Handle<PolygonCollider2D>>& own) const;
    void crackOff(PolygonCollider2D& piece);
    GameObject& makePiece(GameObject& parent, const Level_34_Piece& p, uint32_t layer, Color color, int order);
    void showCount(bool zoom);
};

}  // namespace fo::game
