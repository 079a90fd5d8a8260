// The shape buttons between the candies. A shape button selects its shape once it is
// unlocked (shape 0 always is); a locked one offers a rewarded ad, whose reward unlocks and
// selects it. A bundle button stands in for two shape buttons until a rewarded ad unlocks
// both at once. The stored keys: "Dalgona_Level" (the selected shape), "Dalgona_Shape_" and
// "Dalgona_Bundle_" followed by a number (1 once unlocked).
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_34;

class Level_34_Button : public Component {
public:
    int mylevel = 0;  // the shape number
    std::string prefName = "Dalgona_Shape_";
    Handle<Level_34> myLevel;
    Handle<GameObject> adIcon, selectedIcon;

    bool unlocked() const;
    // Shows whether it is locked and whether it is the selected shape.
    void CheckStatus();
    void ONPressed();
    // The reward's follow-up while this button is still there: shown afresh, selected.
    void ChangeStatusThrowAD();
    // Nothing when already selected; otherwise stored, both candies start again with it.
    void SelectShape();

    void onEnable() override { CheckStatus(); }
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_34_Button"; }
};

class Level_34_BundleRew : public Component {
public:
    int myBundle = 0;
    std::string prefName = "Dalgona_Bundle_";
    Handle<Level_34_Button> shape_1, shape_2;
    Handle<Level_34> myLevel;

    bool unlocked() const;
    // Unlocked: its two shape buttons show in its place. Locked: it shows, they do not.
    void CheckStatus();
    void ONPressed();
    // The reward's follow-up while this button is still there: the first shape selected.
    void ChangeStatusThrowAD();

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_34_BundleRew"; }
};

}  // namespace fo::game
