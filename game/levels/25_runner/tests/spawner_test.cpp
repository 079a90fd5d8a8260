// The spawner: the two copies of each hurdle in different rows, no obstacle in the middle,
// each row's place and turn per side, and a draw that always ends.
#include <map>

#include "game/levels/25_runner/tests/runner_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace runner;

class Spawner : public RunnerTest {
public:
    void SetUp() override {
        RunnerTest::SetUp();
        play(false);
        emptyLanes();
    }
    float rowY(bool red, int row) {
        Level_25_HurdleController& c = spawner();
        const Handle<GameObject>& h = row == kFloorRow    ? (red ? c.redGround : c.blueGround)
                                      : row == kMiddleRow ? (red ? c.redCenter : c.blueCenter)
                                                          : (red ? c.redRoof : c.blueRoof);
        float y = h.get()->transform().position().y;
        if (row == kCeilingRow) y += red ? -kRoofInset : kRoofInset;
        return y;
    }
    // One pair as SpawnHurdle makes it, from template `templ`; both copies.
    std::pair<Level_25_Hurdle*, Level_25_Hurdle*> pair(int templ) {
        spawner().random = -1;
        Level_25_Hurdle* r = spawner().Spawn(spawner()._hurdles[size_t(templ)], true);
        Level_25_Hurdle* b = spawner().Spawn(spawner()._hurdles[size_t(templ)], false);
        return {r, b};
    }
};

// Upright on red's floor and middle and on blue's middle and ceiling; hanging elsewhere.
bool upright(bool red, int row) { return red ? row != kCeilingRow : row != kFloorRow; }

TEST_F(Spawner, PairsTakeDifferentRowsObstaclesNeverTheMiddle) {
    std::map<std::pair<bool, int>, int> rows;
    for (int i = 0; i < 400; ++i) {
        auto [r, b] = pair(i % 4);
        ASSERT_TRUE(r && b);
        EXPECT_NE(r->pos, b->pos);
        for (Level_25_Hurdle* h : {r, b}) {
            EXPECT_TRUE(h->canCollect || h->pos != kMiddleRow);
            EXPECT_EQ(h->gameObject().tag, h->canCollect ? "Coin" : "Obstacle");
            EXPECT_NEAR(h->transform().position().y, rowY(h->isRed, h->pos), 1e-4f);
            EXPECT_NEAR(h->transform().position().x, spawner().transform().position().x, 1e-4f);
            EXPECT_NEAR(h->transform().up().y, upright(h->isRed, h->pos) ? 1.0f : -1.0f, 1e-4f);
            ++rows[{h->canCollect, h->pos}];
            rt().scene().destroy(h->gameObject());
        }
        if (i % 50 == 0) step();
    }
    // Every row a coin may take, and both rows an obstacle may, come up.
    for (int row : {kFloorRow, kMiddleRow, kCeilingRow}) EXPECT_GT((rows[{true, row}]), 50);
    for (int row : {kFloorRow, kCeilingRow}) EXPECT_GT((rows[{false, row}]), 100);
}


// One draw from the rows allowed, each as likely; a draw that always gives the same answer
// still ends, with the two copies apart.
TEST_F(Spawner, TheRowIsOneDrawFromTheRowsAllowed) {
    struct Case {
        int last;
        bool middle;
        std::vector<int> allowed;
    };
    const Case cases[] = {{-1, true, {0, 1, 2}}, {-1, false, {0, 2}}, {0, true, {1, 2}},
                          {1, true, {0, 2}},     {2, false, {0}},     {0, false, {2}}};
    for (const Case& c : cases) {
        std::map<int, int> seen;
        const int n = 3000;
        for (int i = 0; i < n; ++i) ++seen[spawner().GetRandom(c.last, c.middle)];
        EXPECT_EQ(seen.size(), c.allowed.size()) << "last " << c.last;
        for (int row : c.allowed) EXPECT_NEAR(seen[row], n / int(c.allowed.size()), n / 15) << "row " << row;
    }
    for (int stuck : {0, 1, 7}) {
        spawner().draw = [stuck](int) { return stuck; };
        for (int templ = 0; templ < 4; ++templ) {
            auto [r, b] = pair(templ);
            EXPECT_NE(r->pos, b->pos);
            EXPECT_TRUE(r->canCollect || r->pos != kMiddleRow);
            EXPECT_TRUE(b->canCollect || b->pos != kMiddleRow);
        }
    }
}

}  // namespace
}  // namespace fo::game::testing
