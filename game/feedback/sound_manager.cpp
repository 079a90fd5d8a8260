/*
 * Turns requests for effects into one-shots on a pool of sources and keeps music and icons in step
 * with the saved switches. The switches live in the preferences, not in fields, so each check
 * reads the current value. An effect passes the sound switch, then the clip check, then the pool
 * choice, and only then may a pulse follow. The toggles save first and refresh afterwards, since
 * the refreshes read the saved values back.
 */
#include "game/feedback/sound_manager.hpp"

#include "game/base/enums.hpp"
#include "game/base/pref_keys.hpp"
#include "game/feedback/sound_rules.hpp"
#include "game/feedback/vibration_manager.hpp"

namespace fo::game {

bool SoundManager::CanPlaySound() const { return switchOn(prefs(), keys::kSound); }
bool SoundManager::CanPlayBGMusic() const { return switchOn(prefs(), keys::kMusic); }

// Moves the pool position and remembers the chosen source in audiosource. The result can be null
// even for a pool with entries, because a handle may no longer resolve, so callers check it.
EffectSource* SoundManager::choosePoolSource() {
    int size = static_cast<int>(allAudioSources.size());
    auto pick = pickPoolSource(curAudNum, size, [this](int i) {
        EffectSource* s = allAudioSources[size_t(i)].get();
        return s && s->isPlaying();
    });
    if (!pick) return nullptr;
    curAudNum = pick->curAudNum;
    audiosource = allAudioSources[size_t(pick->index)];
    return audiosource.get();
}

void SoundManager::PlayClip(const SoundClip& clip, bool isVibrate) {
    SoundDecision d = decideSound(CanPlaySound(), isVibrate);
    // Sound switched off is a normal state, so it returns without a debug line, before the clip is
    // looked at.
    if (!d.play) return;
    if (clip.empty()) {
        log().debug("SoundManager: no clip set; nothing played");
        return;
    }
    EffectSource* source = choosePoolSource();
    if (!source) {
        log().debug("SoundManager: the effect pool is empty; '" + clip.name + "' not played");
        return;
    }
    source->playOnce(clip);
    if (d.pulse) {
        if (VibrationManager* v = VibrationManager::Instance(runtime())) v->Vibrate(vibType::rigid, false);
    }
}

void SoundManager::SoundOnOff() {
    toggleSwitch(prefs(), keys::kSound);
    RefreshIcons();
}

void SoundManager::MusicOnOff() {
    toggleSwitch(prefs(), keys::kMusic);
    RefreshIcons();
    // Applies the new setting to the music at once.
    RefreshMusic();
}

void SoundManager::VibrateOnOff() {
    toggleSwitch(prefs(), keys::kVibrate);
    RefreshIcons();
}

// Silences the effect pool only; the background music plays on.
void SoundManager::OffSound() {
    for (auto& h : allAudioSources)
        if (EffectSource* s = h.get(); s && s->isPlaying()) s->stop();
}

void SoundManager::OpenLink(const std::string& url) {
    PlatformServices& p = Services::of(runtime()).platform;
    if (!p.links) {
        log().debug("SoundManager: no link opener; '" + url + "' not opened");
        return;
    }
    p.links->open(url);
}

void SoundManager::RefreshIcons() {
    // Icons that are not set or no longer exist are skipped, so the switches work without a home
    // screen.
    auto show = [](const Handle<GameObject>& h, bool on) {
        if (GameObject* g = h.get()) g->setActive(on);
    };
    bool soundOff = !switchOn(prefs(), keys::kSound);
    bool vibOff = !switchOn(prefs(), keys::kVibrate);
    bool musicOff = !switchOn(prefs(), keys::kMusic);
    show(SoundOn, !soundOff);
    show(SoundOff, soundOff);
    show(VibrationOn, !vibOff);
    show(VibrationOff, vibOff);
    show(MusicOn, !musicOff);
    show(MusicOff, musicOff);
}

void SoundManager::RefreshMusic() {
    AudioSource* bg = BG_audiosource.get();
    if (!bg) return;
    bool on = CanPlayBGMusic();
    bg->setEnabled(on);  // disabling stops it
    // Music that is already playing is left alone, so another refresh does not start it again from
    // the beginning.
    if (on && !bg->isPlaying()) bg->play();
}

void SoundManager::start() {
    // Sets audiosource before the first effect; this needs the pool to be filled before start
    // runs.
    choosePoolSource();
    RefreshIcons();
    RefreshMusic();
}

void SoundManager::inspect(Inspector& out) const {
    out.field("curAudNum", curAudNum)
        .field("pool", static_cast<int>(allAudioSources.size()))
        .field("Sound", prefs().getInt(keys::kSound, 0))
        .field("Music", prefs().getInt(keys::kMusic, 0))
        .field("Vibrate", prefs().getInt(keys::kVibrate, 0));
}

}  // namespace fo::game
