// The difficulty slider's look, scrubbed by the slider's value instead of played in time:
// colours keyed along "Progress" 0..1 (the track's fill turning from green through gold to
// red) and the three captions, each lit while the value is near its rest position.
// It never advances by itself (its speed is 0); only setFloat("Progress", v) moves it.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/label.hpp"

namespace fo::game {

class SliderAnimation : public Component {
public:
    struct ColorTrack {
        Handle<Graphic> target;
        std::vector<std::pair<float, Color>> keys;  // ascending progress
    };
    struct Caption {
        Handle<Label> label;
        float at = 0;  // the rest position it names
    };

    float speed = 0;
    std::vector<ColorTrack> tracks;
    std::vector<Caption> captions;
    Color captionOn = Color::rgb(28, 30, 40);
    Color captionOff = Color::rgb(150, 154, 168);

    // The one parameter is "Progress"; any other name throws std::invalid_argument, since a
    // typo would otherwise leave the look frozen without a word.
    void setFloat(std::string_view name, float value);
    float progress() const { return progress_; }

    void inspect(Inspector& out) const override { out.field("Progress", progress_); }
    std::string typeName() const override { return "SliderAnimation"; }

private:
    void apply();
    float progress_ = 0;
};

}  // namespace fo::game
