/*
 * Builds the sound effects from two voices, the rustle and the strike, and writes them as WAV
 * files. Small recipes are layered into larger ones: a slide ends in a pat, a flip is a flick with
 * a slide after it, and the riffle is a row of flips. Melodies are struck notes mixed at their
 * start times. The gains in the recipes only set the balance within an effect, since bakeSounds
 * levels the finished clip just before it is written.
 */
#include "baker/sounds/Sounds.h"

#include "baker/sounds/Clip.h"
#include "baker/sounds/WaveFile.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace belote {
namespace {

using namespace std::chrono_literals;

constexpr std::array<Partial, 3> WOOD{{{1, 1, 1}, {2.3, 0.35, 1.6}, {3.9, 0.12, 2.5}}};
constexpr std::array<Partial, 4> CHIME{{{1, 1, 1}, {2, 0.3, 1.5}, {3, 0.1, 2.5}, {4, 0.08, 4}}};

/// Notes by their MIDI numbers.
enum class Pitch {
    C4 = 60,
    E_FLAT4 = 63,
    F4 = 65,
    G4 = 67,
    C5 = 72,
    E5 = 76,
    G5 = 79,
    A5 = 81,
    C6 = 84
};

struct Note {
    Pitch pitch;
    Seconds start;
    Seconds length;
    double gain = 1;
};

double frequency(Pitch pitch) {
    constexpr int A4 = 69;
    constexpr double A4_HZ = 440;
    constexpr double SEMITONES = 12;
    // Twelve semitones double the frequency: C5 is 72, three above A4, so it gives 440 * 2^(3/12),
    // about 523.3 Hz.
    return A4_HZ * std::exp2((static_cast<int>(pitch) - A4) / SEMITONES);
}

// Notes that overlap add up, so the tune may rise above 1 until it is levelled.
Clip tune(std::initializer_list<Note> notes) {
    Clip clip;
    for (const Note& note : notes) {
        clip.mix(Clip::strike(CHIME, frequency(note.pitch), note.length), note.start, note.gain);
    }
    return clip;
}

/// The edge of a card springing from under a finger.
Clip flick(double hz, unsigned seed) {
    return Clip::rustle({.length = 45ms, .swell = 3ms, .fromHz = hz, .toHz = hz / 2, .seed = seed});
}

/// A card coming to rest on the felt.
Clip pat(unsigned seed) {
    return Clip::rustle({.length = 70ms, .swell = 4ms, .fromHz = 520, .toHz = 240, .seed = seed});
}

Clip slide(Seconds length, double hz, unsigned seed) {
    const Rustle glide{
        .length = length, .swell = length * 0.35, .fromHz = hz, .toHz = hz / 2, .seed = seed};
    // The pat starts at 65% of the slide, while the rustle is fading. In a slide of 200 ms it runs
    // from 130 to 200 ms; in one of 180 ms it starts at 117 ms and lengthens the clip to 187 ms.
    return Clip::rustle(glide).mix(pat(seed), length * 0.65, 0.55);
}

Clip flip(Seconds length, double hz, unsigned seed) {
    return flick(hz * 1.4, seed).mix(slide(length, hz, seed), 25ms, 0.65);
}

/// Cards leaving the pack one after another, unevenly as from a hand, and dying away.
Clip riffle() {
    constexpr unsigned CARDS = 12;
    Clip clip;
    for (unsigned card = 0; card < CARDS; ++card) {
        // The sine stays between -1 and 1, so a start moves by at most 8 ms and the cards, 62 ms
        // apart, keep their order. Card 0 has no shift, which keeps its start from being negative.
        // Card 1 gets about 0.68: it starts near 67 ms, at about 2269 Hz and with a gain of 0.955.
        const double unevenness = std::sin(2.4 * card);
        const Seconds start = card * 62ms + unevenness * 8ms;
        clip.mix(flip(90ms, 2100 + 250 * unevenness, card), start, 1 - 0.045 * card);
    }
    return clip;
}

Clip victory() {
    return tune({{Pitch::G4, 0ms, 500ms},
                 {Pitch::C5, 130ms, 500ms},
                 {Pitch::E5, 260ms, 500ms},
                 {Pitch::G5, 390ms, 700ms},
                 {Pitch::E5, 650ms, 400ms, 0.8},
                 {Pitch::C4, 780ms, 1400ms, 0.6},
                 {Pitch::E5, 795ms, 1300ms, 0.5},
                 {Pitch::G5, 810ms, 1300ms, 0.5},
                 {Pitch::C6, 825ms, 1400ms, 0.8}});
}

Clip defeat() {
    return tune({{Pitch::G4, 0ms, 700ms},
                 {Pitch::F4, 270ms, 700ms, 0.9},
                 {Pitch::E_FLAT4, 540ms, 800ms, 0.85},
                 {Pitch::C4, 880ms, 1200ms, 0.9},
                 {Pitch::E_FLAT4, 900ms, 1100ms, 0.35}});
}

struct Effect {
    std::string name;
    Clip clip;
};

std::vector<Effect> effects() {
    return {
        {"SoundClickBtn", Clip::strike(WOOD, 740, 55ms).mix(flick(2400, 1), 0ms, 0.25)},
        {"SoundCardClicked", flick(2200, 2).mix(pat(2), 4ms, 0.6)},
        {"SoundMoveCardOne", slide(200ms, 2000, 3)},
        {"SoundMoveCardTwo", slide(230ms, 1700, 4)},
        {"SoundMoveCardThree", slide(180ms, 2300, 5)},
        {"SoundMoveFlipCardOne", flip(190ms, 2000, 6)},
        {"SoundMoveFlipCardTwo", flip(220ms, 1750, 7)},
        {"SoundMoveFlipCardThree", flip(170ms, 2250, 8)},
        {"SoundDistributeMorto", riffle()},
        {"SoundChat", tune({{Pitch::A5, 0ms, 200ms}, {Pitch::C6, 80ms, 320ms}})},
        {"SoundTurnStart", tune({{Pitch::C5, 0ms, 350ms}, {Pitch::G5, 120ms, 550ms}})},
        {"SoundCountDown", Clip::strike(WOOD, frequency(Pitch::A5), 130ms)},
        {"SoundPopup", tune({{Pitch::G4, 0ms, 140ms, 0.7}, {Pitch::C5, 45ms, 220ms}})},
        {"SoundVictory", victory()},
        {"SoundDefeat", defeat()},
    };
}

} // namespace

void bakeSounds(const std::filesystem::path& outDir) {
    const std::filesystem::path folder = outDir / "sounds";
    std::filesystem::create_directories(folder);
    for (const Effect& effect : effects()) {
        // Levelling holds the peak at 0.5 or less, which keeps the samples in the range that
        // writeWaveFile requires.
        writeWaveFile(effect.clip.levelled(), folder / (effect.name + ".wav"));
    }
}

} // namespace belote
