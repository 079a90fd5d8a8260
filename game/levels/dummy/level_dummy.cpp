/*
 * Runs a bare match that needs only taps and a named winner. Presses come in through the board
 * component, which hands the controller both those the gate lets through and those it turns away.
 * An accepted tap sets the turn by the half it hit and then tests for the end, so a winner named
 * between taps shows at the next accepted one. The builder wires controller, computer and board
 * under one root, and the list function puts that builder behind every level number.
 */
#include "game/levels/dummy/level_dummy.hpp"

#include "engine/graphics/renderer2d.hpp"
#include "engine/input/input_system.hpp"
#include "game/base/ui_style.hpp"

namespace fo::game {

void Level_Dummy::onLevelAwake() {
    computer = aiController;
    ResetBoard();
    BeginContract();
}

void Level_Dummy::CheckWinCondition() {
    // GameOver is set before the winner is shown, so a later call returns here and the winner is
    // not shown twice.
    if (currentState == GameState::GameOver || scriptedWinner == Player::None) return;
    currentState = GameState::GameOver;
    ShowWinner(scriptedWinner);
}

void Level_Dummy::TapRefused() {
    ++refusedTaps;
    log().debug("Level_Dummy: tap refused");
}

void Level_Dummy::BoardTapped(const PointerEventData& e) {
    if (currentState == GameState::GameOver) {
        TapRefused();
        return;
    }
    // A tap at y = -3 gives Player2Turn; one at exactly 0 counts as the top half and gives
    // Player1Turn. Whose turn it was is not checked here.
    ++acceptedTaps;
    // Each side taps its own half: the bottom half is red's, the top half blue's.
    currentState = e.worldPosition.y < 0 ? GameState::Player2Turn : GameState::Player1Turn;
    CheckWinCondition();
}

void Level_Dummy_Board::onPress(const PointerEventData& e) {
    if (Level_Dummy* l = gameController.get()) l->BoardTapped(e);
}

void Level_Dummy_Board::onRefusedPress(const PointerEventData&) {
    if (Level_Dummy* l = gameController.get()) l->TapRefused();
}

void Level_Dummy::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("acceptedTaps", acceptedTaps).field("refusedTaps", refusedTaps).field("scriptedWinner", scriptedWinner);
}

void buildLevelDummy(GameObject& root) {
    Scene& s = root.scene();
    auto& target = root.addComponent<PointerTarget2D>();
    target.size = {40, 60};  // the whole view, whatever the screen's shape
    Level_Dummy& level = root.addComponent<Level_Dummy>();
    level.camSize = 5;
    // The computer sits on a child of the root, so what Level cancels under the controller
    // includes its moves.
    level.aiController = Handle<Level_Dummy_AI>(&s.createObject("AI", &root).addComponent<Level_Dummy_AI>());
    root.addComponent<Level_Dummy_Board>().gameController = Handle<Level_Dummy>(&level);
    // Ten units high and centred at -5 and 5, the halves meet at y = 0, the border BoardTapped
    // tests.
    auto half = [&](const char* name, Color color, float y) {
        GameObject& g = s.createObject(name, &root);
        g.transform().localPosition = {0, y, 0};
        auto& r = g.addComponent<ShapeRenderer>();
        r.shape = ShapeRenderer::Shape::Rect;
        r.size = {12, 10};
        r.color = color;
    };
    half("RedHalf", style::kRedTint, -5);
    half("BlueHalf", style::kBlueTint, 5);
    GameObject& line = s.createObject("MidLine", &root);
    auto& l = line.addComponent<ShapeRenderer>();
    l.shape = ShapeRenderer::Shape::Rect;
    l.size = {12, 0.08f};
    l.color = Color::rgb(40, 40, 60);
}

SpriteRecipe drawLevelDummy() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, Color::rgb(246, 244, 238)});
    r.add(SpriteRect{Rect{-1, -1, 2, 1}, style::kRedTint});
    r.add(SpriteRect{Rect{-1, 0, 2, 1}, style::kBlueTint});
    r.add(SpriteCircle{{0, -0.5f}, 0.3f, style::kRed});
    r.add(SpriteCircle{{0, 0.5f}, 0.3f, style::kBlue});
    r.add(SpriteLine{{-1, 0}, {1, 0}, 0.06f, Color::rgb(40, 40, 60)});
    return r;
}

LevelList testLevelList() {
    LevelList list = allLevels();
    for (int i = 0; i < list.size(); ++i)
        list.registerLevel(i, buildLevelDummy, drawLevelDummy, "Tap your half of the board when it is your turn");
    return list;
}

}  // namespace fo::game
