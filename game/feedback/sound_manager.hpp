// Effect sounds with their optional haptic pulse, the background music, and the three
// switches (sound, music, vibration) with their icons.
#pragma once

#include <string>
#include <vector>

#include "engine/harness/services.hpp"
#include "game/feedback/effect_source.hpp"
#include "game/base/scene_singleton.hpp"
#include "game/feedback/sound_clip.hpp"

namespace fo::game {

class SoundManager : public AbstractSingleton<SoundManager> {
public:
    static constexpr const char* kSingletonName = "SoundManager";

    SoundClip ButtonClickClip{"click"};
    SoundClip LevelCompleteRed{"win"};
    SoundClip LevelCompleteBlue{"win", 1, 1.19f};  // the same fanfare a third higher: the blue side's
    SoundClip LevelDraw{"draw"};

    Handle<EffectSource> audiosource;
    std::vector<Handle<EffectSource>> allAudioSources;
    Handle<AudioSource> BG_audiosource;
    Handle<GameObject> SoundOn, SoundOff, VibrationOn, VibrationOff, MusicOn, MusicOff;
    int curAudNum = 0;
    bool isDrag = false;

    bool CanPlaySound() const;
    bool CanPlayBGMusic() const;
    // Plays once on a pool source when sound is on, with a rigid pulse if asked. An empty
    // pool or clip plays nothing and leaves a debug line.
    void PlayClip(const SoundClip& clip, bool isVibrate);
    void ButtonClickSound() { PlayClip(ButtonClickClip, true); }
    void LevelDrawSound() { PlayClip(LevelDraw, true); }
    void LevelCompleteSound(bool isRed) { PlayClip(isRed ? LevelCompleteRed : LevelCompleteBlue, true); }

    void SoundOnOff();
    void MusicOnOff();
    void VibrateOnOff();
    void OffSound();
    void OpenLink(const std::string& url);

    void RefreshIcons();
    void RefreshMusic();

    void start() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "SoundManager"; }

private:
    EffectSource* choosePoolSource();
    PrefStore& prefs() const { return Services::of(runtime()).prefs; }
};

}  // namespace fo::game
