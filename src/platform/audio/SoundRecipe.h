#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace sf {

class Data;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One pitch of a voice. Times are in seconds from the voice's start.
struct Note {
    float start = 0;
    float length = 0;
    float hertz = 0;
};

/// An instrument and the notes it plays.
struct Voice {
    Wave wave = Wave::Sine;
    std::vector<Note> notes;
    float start = 0;
    float gain = 1;
    float pan = 0;  // -1 is left, 1 is right.

    float attack = 0.003F;
    float halfLife = 0;  // Seconds in which the note falls to half its level; 0 holds it.
    float release = 0.03F;

    float slide = 0;  // Semitones that the pitch travels over the note.
    float vibratoRate = 0;
    float vibratoDepth = 0;  // Semitones.

    /// Frequency modulation, which fades with the note and so sounds struck: bells, wood, metal.
    float toneRatio = 1;
    float toneDepth = 0;

    /// Filters in hertz; 0 is off. The low-pass sweeps from its first value to its second over the note.
    float lowPass = 0;
    float lowPassEnd = 0;
    float highPass = 0;

    /// When the last note has died away.
    float End() const;
};

/// Repeats that alternate between left and right.
struct Echo {
    float delay = 0;
    float level = 0;
    int repeats = 0;
};

/// Everything the synthesiser needs to make one clip. assets/sounds/README.md describes the file form.
struct SoundRecipe {
    std::vector<Voice> voices;
    Echo echo;
    float peak = 0.5F;  // The clip is scaled so that its loudest sample has this level.
    float loop = 0;     // When above 0, the length at which the clip wraps round onto its own start.

    float Length() const;
};

/// The pitch of a note name such as "A4", "F#5" or "Bb2", or of a plain number of hertz.
std::optional<float> ParsePitch(std::string_view text);

/// Reads a score of one word per step: a pitch, pitches joined by "+", "-" to hold, "." to rest. "|" marks a bar.
std::optional<std::vector<Note>> ParseScore(std::string_view score, float stepSeconds);

/// Reads and checks one recipe of a sound file.
SoundRecipe ReadSoundRecipe(const Data& data);

}  // namespace sf
