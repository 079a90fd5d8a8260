// The game on a headless engine and a person's ways of driving it: fingers on named objects
// and on screen points, keys, waiting on game time, and reading what the screens, the
// store and the logs show. The template game's fixture and every mini-game's start here;
// each adds only how it boots and what its own game needs.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/harness/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/label.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game::testing {

class HeadlessGameTest : public ::testing::Test {
public:  // table cases drive matches through these too
    // A finger for each side where both play at once.
    static constexpr int kRedFinger = 1, kBlueFinger = 2;

    std::unique_ptr<Engine> engine;

    Runtime& rt() { return engine->runtime(); }
    PrefStore& prefs() { return engine->prefs(); }
    UIManager& ui() { return *UIManager::Instance(rt()); }
    GameManager& gm() { return *GameManager::Instance(rt()); }
    float now() { return rt().time().time; }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->frame(Engine::kHeadlessFrame);
    }
    void wait(float seconds) { engine->advance(seconds); }
    // Frames until `done` holds; false when it still does not after `seconds` of game time.
    bool waitFor(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / Engine::kHeadlessFrame));
        for (int i = 0; i <= frames; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

    GameObject* find(const std::string& path) { return rt().scene().find(path); }
    template <class T>
    T* component(const std::string& path) {
        GameObject* g = find(path);
        return g ? g->getComponent<T>() : nullptr;
    }
    bool shown(const std::string& path) {
        GameObject* g = find(path);
        return g && g->activeInHierarchy();
    }
    bool shown(const Handle<GameObject>& h) { return h.get() && h.get()->activeInHierarchy(); }

    // Taps the centre of a named object, as a finger would. It must be there to be
    // pressed: a press that would land on something else (a hidden button, a row scrolled
    // out of the list) fails here rather than as a puzzling outcome later. Tap the point
    // itself to show that a hidden thing ignores a finger.
    void press(const std::string& path) {
        auto p = engine->screenPositionOf(path);
        ASSERT_TRUE(p) << path << " is not in the scene";
        if (auto why = engine->whyPressMisses(path)) {
            ADD_FAILURE() << "press " << path << ": " << *why;
            return;
        }
        engine->tap(*p);
    }
    // The same for an object or a widget the game holds a handle to.
    template <class T>
    void press(const Handle<T>& h) {
        T* t = h.get();
        ASSERT_TRUE(t) << "pressing something that is gone";
        if constexpr (std::is_base_of_v<GameObject, T>) press(t->path());
        else press(t->gameObject().path());
    }
    // Taps where a named object is, whatever lies over it or whether it shows at all: for
    // tests that a hidden or covered thing ignores the finger.
    void tapWhere(const std::string& path) {
        auto p = engine->screenPositionOf(path);
        ASSERT_TRUE(p) << path << " is not in the scene";
        engine->tap(*p);
    }
    void fingerDown(int pointer, Vec2 screen) { engine->input().pointerDown(pointer, screen); }
    void fingerMove(int pointer, Vec2 screen) { engine->input().pointerMove(pointer, screen); }
    void fingerUp(int pointer) { engine->input().pointerUp(pointer); }
    void key(const std::string& name, bool down) { engine->input().keyEvent(name, down); }

    std::string labelText(const std::string& path) {
        GameObject* g = find(path);
        Label* l = g ? g->getComponent<Label>() : nullptr;
        return l ? l->text : "<no label at " + path + ">";
    }
    // The shared line over the board that says who won or that it is a draw.
    std::string resultText() {
        Label* l = ui().resultText.get();
        return l ? l->text : "<no result text>";
    }

    bool logged(const char* category, const std::string& text) { return rt().log().contains(category, text); }
    uint64_t count(const char* category) { return rt().log().count(category); }
    // Entries of a category whose text contains `needle`.
    int countOf(const char* category, const std::string& needle) {
        int n = 0;
        for (const LogEntry& e : rt().log().entries())
            if (e.category == category && e.text.find(needle) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace fo::game::testing
