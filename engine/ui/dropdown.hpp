// A choice from a list (game length, bot level). Tapped, it opens its list on top of the
// canvas, below the dropdown (or above it when there is no room), turned and scaled as
// the dropdown is, so the top player's dropdown opens the right way up for them. A
// full-canvas blocker behind the list closes it on a tap outside, and keeps that tap from
// reaching anything under it. The caption shows the chosen option.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace fo {

class Dropdown : public Selectable {
public:
    Handle<Label> captionText;
    UiEvent<int> onValueChanged;

    // The open list's look, in the dropdown's local units.
    float itemHeight = 110;
    float itemFontSize = 46;
    Color listColor = Color::rgb(30, 32, 40);
    Color itemColor = Color::rgb(54, 58, 70);
    Color selectedItemColor = Color::rgb(84, 92, 120);
    Color itemTextColor = Colors::white;

    const std::vector<std::string>& options() const { return options_; }
    // Keeps the value when it is still an index of the new list, otherwise clamps it
    // (without notifying: nobody chose anything). Closes an open list.
    void setOptions(std::vector<std::string> options);

    int value() const { return value_; }
    // Clamped to the options; setting the value it already has does nothing.
    void setValue(int index);
    void setValueWithoutNotify(int index);

    bool isOpen() const { return static_cast<bool>(blocker_); }
    void show();
    void hide();
    // The open list ("<name> List" under "<name> Blocker" on the canvas; its rows are
    // "Item N"), for tests and replays; null when closed.
    GameObject* openList() const { return list_.get(); }

    void awake() override { refreshCaption(); }
    void onDisable() override;
    void inspect(Inspector& in) const override;
    std::string typeName() const override { return "Dropdown"; }

protected:
    void handleClick() override;

private:
    int clampIndex(int index) const;
    void refreshCaption();
    void choose(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    Handle<GameObject> blocker_;
    Handle<GameObject> list_;
};

}  // namespace fo
