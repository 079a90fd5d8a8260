// One source of the effect pool. Unlike a plain audio source it never cuts what it plays:
// a one-shot started on a busy source plays on top, and the source counts as playing
// while any of its one-shots does.
#pragma once

#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/component.hpp"
#include "game/feedback/sound_clip.hpp"

namespace fo::game {

class EffectSource : public Component {
public:
    // Plays once; false when nothing played (unknown clip, no audio).
    bool playOnce(const SoundClip& clip);
    bool isPlaying() const;
    void stop();

    void onDisable() override { stop(); }
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "EffectSource"; }

private:
    mutable std::vector<VoiceId> voices_;
};

}  // namespace fo::game
