// The car clash on a headless engine, opened as a player opens it. Tests set the cars and
// the traffic where a match would have brought them, drive with the sides' keys, wait on
// game time and read the controller, the cars and the computer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/levels/08_traffic_jam/car_looks.hpp"
#include "game/levels/08_traffic_jam/car_parts.hpp"
#include "game/levels/08_traffic_jam/level_08.hpp"
#include "game/levels/08_traffic_jam/level_08_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class ClashTest : public MiniGameFixture<Level_08> {
public:  // table cases drive matches through these too
    void SetUp() override { boot(); }
    void boot(uint64_t seed = 1) { bootGame("TrafficJam", buildLevel08, drawLevel08, {seed, false, {}}); }

    GameObject& redObject() { return *game()->RedCar.get(); }
    GameObject& blueObject() { return *game()->BlueCar.get(); }
    GameObject& carObject(bool red) { return red ? redObject() : blueObject(); }
    Level_08_RedCar& red() { return *game()->redCar(); }
    Level_08_BlueCar& blue() { return *game()->blueCar(); }
    Level_08_Ai_new& ai() { return *game()->aiController.get(); }
    Rigidbody2D& body(bool red) { return *carObject(red).getComponent<Rigidbody2D>(); }
    Vec2 at(const GameObject& g) { return g.transform().position2D(); }
    Vec2 carAt(bool red) { return at(carObject(red)); }
    GameObject& trafficCar(int lane) { return *game()->Traffic.get()->child(static_cast<size_t>(lane)); }
    float trafficX() { return at(*game()->Traffic.get()).x; }

    void sync() { rt().findSystem<PhysicsWorld2D>()->syncTransforms(); }
    // The car standing still at a point.
    void place(bool red, Vec2 p) {
        carObject(red).transform().setPosition(Vec3{p, 0});
        body(red).setVelocity({0, 0});
        sync();
    }
    // The traffic held still with its group at `x` (its cars at x on their lanes).
    void holdTraffic(float x) {
        game()->trafficTween.kill();
        GameObject& group = *game()->Traffic.get();
        group.transform().setPosition(Vec3{x, 0, 0});
        sync();
    }
    // The computer's loop at a difficulty, for a test to lay out.
    std::vector<Vec2>& loopOf(Difficulty d) {
        switch (d) {
            case Difficulty::Medium: return ai().waypointsMedium;
            case Difficulty::Hard: return ai().waypointsHard;
            case Difficulty::Easy: break;
        }
        return ai().waypointsEasy;
    }
    // The computer's car stays where tests put it: its loops emptied.
    void parkComputer() {
        ai().waypointsEasy.clear();
        ai().waypointsMedium.clear();
        ai().waypointsHard.clear();
    }
    // Where a car just overlaps the nose (the -x end) of the traffic car in `lane`.
    Vec2 touchingTraffic(int lane) {
        const Vec2 t = at(trafficCar(lane));
        const float half = trafficCar(lane).getComponent<BoxCollider2D>()->size().x / 2;
        return {t.x - half - car_looks::kCarSize.x / 2 + 0.05f, t.y};
    }

    // Which car a case concerns: red's, blue's driven by a player, or the computer's.
    enum class Car { Red, Blue, Computer };
    static bool isRed(Car c) { return c == Car::Red; }
    bool vsComputer(Car c) { return c == Car::Computer; }
    int healthOf(Car c) {
        switch (c) {
            case Car::Red: return red().carHealth;
            case Car::Blue: return blue().carHealth;
            case Car::Computer: return ai().health;
        }
        return 0;
    }
    void setHealth(Car c, int health) {
        switch (c) {
            case Car::Red: red().carHealth = health; break;
            case Car::Blue: blue().carHealth = health; break;
            case Car::Computer: ai().health = health; break;
        }
    }
    // The lane of the traffic car a case's car meets: red the bottom one, blue the top.
    static int laneOf(Car c) { return isRed(c) ? 0 : 2; }
    // The car laid against that traffic car's nose until its crash has been heard; false
    // when no contact came.
    bool crashInto(Car c) {
        const int before = healthOf(c);
        place(isRed(c), touchingTraffic(laneOf(c)));
        return waitFor([&] { return healthOf(c) != before; }, 0.1f);
    }
    // The car taken well clear of the traffic, on its lane.
    void backOff(Car c) {
        place(isRed(c), {-3, car_clash::kLanes[static_cast<size_t>(laneOf(c))]});
        step(2);
    }

    void hold(const std::string& name) {
        if (!name.empty()) key(name, true);
    }
    void lift(const std::string& name) {
        if (!name.empty()) key(name, false);
    }

    // Plays of the water's splash (the engine's hum shares the clip, but loops).
    int splashes() {
        int n = 0;
        for (const LogEntry& e : rt().log().entries())
            if (e.category == "sound" && e.text.rfind(game()->waterSplash.name + " ", 0) == 0 &&
                e.text.find(" loop") == std::string::npos)
                ++n;
        return n;
    }
    Vec2 screenOf(Vec2 world) { return Camera::main(rt().scene())->worldToScreen(world); }

    // Winners shown: every ShowWinner that counted.
    int winnersShown() { return countOf("event", "lvl_TrafficJam_comp"); }
    int allWins() { return prefs().getInt("AllTimesRed", 0) + prefs().getInt("AllTimesBlue", 0); }
};

}  // namespace fo::game::testing
