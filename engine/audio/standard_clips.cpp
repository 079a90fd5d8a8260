#include "engine/audio/standard_clips.hpp"

#include <array>

namespace fo {

namespace {

// Pleasant sounds need quick but not instant attacks: 1 ms and up never clicks, and the
// releases end on silence.
constexpr Adsr kPluck{0.002f, 0.04f, 0.5f, 0.05f};
constexpr Adsr kPercussive{0.001f, 0.02f, 0.3f, 0.04f};

// A rounded square: a triangle body with some square for brightness, softened on top.
Recipe brightNote(float hz, float seconds, Adsr adsr) {
    return mix({tone(Wave::Triangle, hz, seconds), tone(Wave::Square, hz, seconds).withGain(0.25f)})
        .lowPassed(6000)
        .withEnvelope(adsr);
}

Recipe pop() {
    return mix({sweep(Wave::Sine, 1400, 350, 0.07f).withEnvelope({0.001f, 0.02f, 0.4f, 0.04f}),
                lowNoise(0.015f, 3000, 21).withEnvelope({0.0005f, 0.005f, 0.3f, 0.008f}).withGain(0.3f)})
        .withGain(0.7f);
}

Recipe tick() {
    return tone(Wave::Triangle, 2400, 0.025f).withEnvelope({0.0008f, 0.008f, 0.2f, 0.012f}).withGain(0.45f);
}

Recipe countdownTick() {
    const Adsr beep{0.003f, 0.04f, 0.35f, 0.07f};
    return mix({note(Wave::Sine, 880, 0.14f, beep), note(Wave::Sine, 1760, 0.14f, beep).withGain(0.25f)})
        .withGain(0.6f);
}

// Two close pitches beat against each other at 40 Hz: the trill of a pea whistle.
Recipe whistle() {
    return mix({chord(Wave::Sine, {2600, 2640}, 0.55f), lowNoise(0.55f, 4000, 31).withGain(0.12f)})
        .withEnvelope({0.02f, 0.05f, 0.85f, 0.12f})
        .withGain(0.55f);
}

Recipe win() {
    const Adsr step{0.003f, 0.03f, 0.6f, 0.03f};
    return sequence({brightNote(midiHz(72), 0.09f, step), brightNote(midiHz(76), 0.09f, step),
                     brightNote(midiHz(79), 0.09f, step),
                     chord(Wave::Triangle, {midiHz(72), midiHz(76), midiHz(79), midiHz(84)}, 0.45f)
                         .withEnvelope({0.004f, 0.1f, 0.5f, 0.25f})})
        .withGain(0.55f);
}

// Three falling semitones, then a sagging last note.
Recipe lose() {
    const Adsr step{0.006f, 0.05f, 0.6f, 0.05f};
    return sequence({note(Wave::Triangle, midiHz(67), 0.18f, step), note(Wave::Triangle, midiHz(66), 0.18f, step),
                     note(Wave::Triangle, midiHz(65), 0.18f, step),
                     sweep(Wave::Triangle, midiHz(64), midiHz(64) * 0.88f, 0.5f)
                         .withEnvelope({0.006f, 0.1f, 0.6f, 0.3f})})
        .lowPassed(2500)
        .withGain(0.6f);
}

Recipe hit() {
    return mix({lowNoise(0.12f, 1800, 7).withEnvelope({0.001f, 0.04f, 0.2f, 0.07f}),
                sweep(Wave::Sine, 180, 55, 0.14f).withEnvelope({0.001f, 0.05f, 0.5f, 0.08f})})
        .withGain(0.8f);
}

Recipe click() {
    return mix({tone(Wave::Square, 1600, 0.012f).lowPassed(5000), lowNoise(0.006f, 6000, 13).withGain(0.3f)})
        .withEnvelope({0.0005f, 0.003f, 0.4f, 0.006f})
        .withGain(0.4f);
}

// Air rushing past: dark and bright noise swelling in and out.
Recipe swoosh() {
    return mix({lowNoise(0.32f, 1200, 11).withEnvelope({0.14f, 0.04f, 0.8f, 0.14f}),
                lowNoise(0.32f, 3500, 12).withEnvelope({0.18f, 0.02f, 0.7f, 0.12f}).withGain(0.3f)})
        .withGain(0.5f);
}

Recipe bounce() {
    const Adsr boing{0.002f, 0.05f, 0.5f, 0.07f};
    return mix({sweep(Wave::Sine, 220, 520, 0.14f).withEnvelope(boing),
                sweep(Wave::Triangle, 110, 260, 0.14f).withEnvelope(boing).withGain(0.3f)})
        .withGain(0.6f);
}

// A rumble, a crack on top and a falling thump underneath.
Recipe explosion() {
    return mix({lowNoise(1.1f, 700, 3).withEnvelope({0.004f, 0.35f, 0.35f, 0.7f}),
                lowNoise(0.25f, 3000, 4).withEnvelope({0.001f, 0.06f, 0.2f, 0.15f}).withGain(0.5f),
                sweep(Wave::Sine, 110, 35, 0.7f).withEnvelope({0.002f, 0.2f, 0.5f, 0.45f})})
        .withGain(0.85f);
}

Recipe coin() {
    return sequence({note(Wave::Square, midiHz(83), 0.06f, {0.001f, 0.01f, 0.8f, 0.005f}),
                     note(Wave::Square, midiHz(88), 0.32f, {0.001f, 0.05f, 0.6f, 0.25f})})
        .lowPassed(7000)
        .withGain(0.35f);
}

// An open fifth, twice: neither happy nor sad.
Recipe draw() {
    const std::vector<float> fifth{midiHz(69), midiHz(76)};
    return sequence({chord(Wave::Triangle, fifth, 0.16f).withEnvelope(kPluck), silence(0.04f),
                     chord(Wave::Triangle, fifth, 0.34f).withEnvelope({0.003f, 0.06f, 0.5f, 0.2f})})
        .withGain(0.5f);
}

// A quick rising arpeggio: shorter and lighter than the win jingle, as it happens mid-game.
Recipe line() {
    const Adsr step{0.002f, 0.02f, 0.6f, 0.02f};
    auto voice = [&](int midi, float seconds, Adsr adsr) {
        return mix({tone(Wave::Sine, midiHz(midi), seconds), tone(Wave::Triangle, midiHz(midi), seconds).withGain(0.4f)})
            .withEnvelope(adsr);
    };
    return sequence({voice(76, 0.055f, step), voice(80, 0.055f, step), voice(83, 0.055f, step),
                     voice(88, 0.18f, {0.002f, 0.04f, 0.5f, 0.12f})})
        .withGain(0.5f);
}

// A soft wooden knock.
Recipe place() {
    return mix({sweep(Wave::Triangle, 340, 170, 0.07f).withEnvelope(kPercussive),
                lowNoise(0.025f, 2500, 5).withEnvelope({0.0005f, 0.005f, 0.3f, 0.015f}).withGain(0.4f)})
        .withGain(0.6f);
}

// Four chords at 120 BPM (Am F C G), one second each. Every note's envelope ends on silence
// exactly at its slot boundary and every slot is a whole number of samples, so the end of
// the bed runs into its start without a seam.
Recipe music() {
    struct Bar {
        int bass;
        std::array<int, 3> triad;
    };
    const std::array<Bar, 4> bars{{{45, {69, 72, 76}}, {41, {69, 72, 77}}, {48, {67, 72, 76}}, {43, {67, 71, 74}}}};
    const Adsr bassEnv{0.005f, 0.15f, 0.5f, 0.15f};
    const Adsr arpEnv{0.004f, 0.06f, 0.35f, 0.12f};
    const Adsr padEnv{0.15f, 0.2f, 0.7f, 0.3f};

    std::vector<Recipe> bass, arp, pad;
    for (const Bar& b : bars) {
        bass.push_back(note(Wave::Triangle, midiHz(b.bass), 0.5f, bassEnv));
        bass.push_back(note(Wave::Triangle, midiHz(b.bass + 12), 0.5f, bassEnv));
        for (int i : {0, 1, 2, 1}) arp.push_back(note(Wave::Sine, midiHz(b.triad[static_cast<std::size_t>(i)]), 0.25f, arpEnv));
        pad.push_back(chord(Wave::Sine, {midiHz(b.triad[0] - 12), midiHz(b.triad[1] - 12), midiHz(b.triad[2] - 12)}, 1.0f)
                          .withEnvelope(padEnv));
    }
    return mix({sequence(bass).withGain(0.5f), sequence(arp).withGain(0.3f), sequence(pad).withGain(0.35f)})
        .withGain(0.6f);
}

// A stadium crowd: a steady murmur under swells of brighter chatter, six seconds round.
// Every layer starts and ends on silence and is wrapped into the loop, so the bed's fade-out
// crosses its own fade-in at the join and the chatter that runs past the end carries on at
// the start: the murmur never dips and the join cannot be heard.
Recipe crowd() {
    constexpr float kLoop = 6.0f;
    const Adsr crossfade{1.0f, 0.0f, 1.0f, 1.0f};
    std::vector<Recipe> layers{lowNoise(kLoop + 1.0f, 650, 41).withEnvelope(crossfade).withGain(0.5f),
                               lowNoise(kLoop + 1.0f, 220, 42).withEnvelope(crossfade).withGain(0.35f)};
    struct Swell {
        float start, seconds, hz;
    };
    const Swell swells[] = {{0.2f, 1.6f, 1700}, {1.3f, 1.3f, 2100}, {2.4f, 1.9f, 1500},
                            {3.6f, 1.2f, 2300}, {4.5f, 1.8f, 1800}, {5.3f, 1.5f, 2000}};
    std::uint32_t seed = 50;
    for (const Swell& w : swells) {
        layers.push_back(sequence({silence(w.start),
                                   lowNoise(w.seconds, w.hz, seed++).withEnvelope({w.seconds * 0.4f, 0.0f, 1.0f, w.seconds * 0.5f})})
                             .withGain(0.22f));
    }
    return mix(layers).wrappedInto(kLoop).withGain(0.8f);
}

}  // namespace

std::vector<ClipRecipe> standardClipRecipes() {
    return {
        {"pop", pop()},
        {"tick", tick()},
        {"whistle", whistle()},
        {"countdown_tick", countdownTick()},
        {"win", win()},
        {"lose", lose()},
        {"hit", hit()},
        {"click", click()},
        {"swoosh", swoosh()},
        {"bounce", bounce()},
        {"explosion", explosion()},
        {"coin", coin()},
        {"draw", draw()},
        {"line", line()},
        {"place", place()},
        {"music", music(), ClipKind::Loop},
        {"crowd", crowd(), ClipKind::Loop},
    };
}

}  // namespace fo
