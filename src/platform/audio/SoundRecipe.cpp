/*
 * Turns the JSON description of a sound into checked numbers, and short text scores into timed
 * notes. ReadSoundRecipe reads each voice through ReadVoice, which keeps the defaults of the
 * members left out and gets its notes from ReadNotes, ParseScore and ParsePitch in turn. The text
 * parsers report failure with an empty optional, while the readers of Data throw through Reject,
 * which adds the file and the field. The length is checked last because it depends on voices, echo
 * and loop together.
 */
#include "platform/audio/SoundRecipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/core/Data.h"

namespace sf {
namespace {

constexpr float kConcertPitch = 440;
constexpr int kConcertOctave = 4;
constexpr int kSemitonesPerOctave = 12;
// Must stay above 0: the synthesiser divides by the low-pass start and raises the ratio to a
// power.
constexpr float kLowestHertz = 1;
constexpr float kHighestHertz = 16000;
// Also the floor for a score step, an attack and a release, which the synthesiser divides by.
constexpr float kShortestSeconds = 0.001F;
constexpr float kLongestSeconds = 300;
constexpr int kMostRepeats = 64;
constexpr std::string_view kNoiseStroke = "x";

// The whole text must be a number: "44x", an empty text and a leading "+" all fail, while "-3"
// passes.
std::optional<int> ParseWhole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseNoteName(std::string_view text) {
    // The dots hold the places of the black keys, so a letter's index is its semitones above C: C
    // is 0, A is 9, B is 11.
    constexpr std::string_view kKeys = "C.D.EF.G.A.B";
    if (text.size() < 2 || text[0] == '.' || kKeys.find(text[0]) == std::string_view::npos) return std::nullopt;

    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const std::optional<int> octave = ParseWhole(text.substr(accidental == 0 ? 1 : 2));
    if (!octave) return std::nullopt;

    // Counts semitones from A. "C4" gives -9, so -0.75 octaves and about 261.6 hertz; "Bb2" gives
    // 11 - 9 - 1 = 1 in octave 2, about 116.5 hertz.
    const int key = static_cast<int>(kKeys.find(text[0])) - static_cast<int>(kKeys.find('A')) + accidental;
    const float octaves = static_cast<float>(*octave) - kConcertOctave + static_cast<float>(key) / kSemitonesPerOctave;
    return kConcertPitch * std::exp2(octaves);
}

float ReadIn(const Data& value, float least, float most) {
    const float number = value.Float();
    if (number < least || number > most) value.Reject("is out of range");
    return number;
}

// Leaves `field` at its default when the member is left out.
void ReadOptional(const Data& data, std::string_view key, float least, float most, float& field) {
    if (data.Has(key)) field = ReadIn(data[key], least, most);
}

std::vector<Note> ReadNotes(const Data& data) {
    // Without "notes" the voice plays a single stroke one step long.
    std::string score(kNoiseStroke);
    if (data.Has("notes")) {
        const Data notes = data["notes"];
        score.clear();
        // The added space keeps the last word of one line apart from the first word of the next.
        for (const std::string& line : notes.IsList() ? notes.Texts() : std::vector{notes.Text()}) score += line + ' ';
    }

    std::string repeated;
    const int repeats = data.Has("repeat") ? data["repeat"].IntIn(1, kMostRepeats) : 1;
    // Repeating the text, not the notes, lets a "-" at the start of a round hold the last note of
    // the round before.
    for (int i = 0; i < repeats; ++i) repeated += score + ' ';

    const auto notes = ParseScore(repeated, ReadIn(data["step"], kShortestSeconds, kLongestSeconds));
    // The default score always parses, so a failure here means that "notes" exists and can be
    // named.
    if (!notes) data["notes"].Reject("holds a word that is not a pitch, a chord, a hold or a rest");
    return *notes;
}

Voice ReadVoice(const Data& data) {
    Voice voice;
    // The names must stand in the order of the Wave enumerators, because OneOf gives a position.
    voice.wave = static_cast<Wave>(data["wave"].OneOf({"sine", "triangle", "square", "saw", "noise"}));
    voice.notes = ReadNotes(data);
    ReadOptional(data, "start", 0, kLongestSeconds, voice.start);
    ReadOptional(data, "pan", -1, 1, voice.pan);
    ReadOptional(data, "attack", kShortestSeconds, kLongestSeconds, voice.attack);
    // Unlike attack and release this may be 0, which turns the decay off.
    ReadOptional(data, "halfLife", 0, kLongestSeconds, voice.halfLife);
    ReadOptional(data, "release", kShortestSeconds, kLongestSeconds, voice.release);
    ReadOptional(data, "highPass", kLowestHertz, kHighestHertz, voice.highPass);
    voice.gain = data.Float("gain", voice.gain);
    voice.slide = data.Float("slide", voice.slide);
    if (data.Has("vibrato")) {
        voice.vibratoRate = data["vibrato"][0].Float();
        voice.vibratoDepth = data["vibrato"][1].Float();
    }
    if (data.Has("tone")) {
        voice.toneRatio = data["tone"][0].Float();
        voice.toneDepth = data["tone"][1].Float();
    }
    if (data.Has("lowPass")) {
        voice.lowPass = ReadIn(data["lowPass"][0], kLowestHertz, kHighestHertz);
        voice.lowPassEnd = ReadIn(data["lowPass"][1], kLowestHertz, kHighestHertz);
    }
    return voice;
}

}  // namespace

float Voice::End() const {
    float end = 0;
    // A score of rests has no notes and ends at 0, whatever the voice's start.
    for (const Note& note : notes) end = std::max(end, start + note.start + note.length + release);
    return end;
}

float SoundRecipe::Length() const {
    // A loop fixes the length alone; voices and echoes that run longer wrap round in the
    // synthesiser.
    if (loop > 0) return loop;
    float end = 0;
    for (const Voice& voice : voices) end = std::max(end, voice.End());
    // The last echo ends this much after the voices: an end at 2 s with 3 repeats of 0.25 s gives
    // 2.75 s.
    return end + echo.delay * static_cast<float>(echo.repeats);
}

std::optional<float> ParsePitch(std::string_view text) {
    const std::optional<int> whole = ParseWhole(text);
    const std::optional<float> hertz = whole ? static_cast<float>(*whole) : ParseNoteName(text);
    if (!hertz || *hertz < kLowestHertz || *hertz > kHighestHertz) return std::nullopt;
    return hertz;
}

std::optional<std::vector<Note>> ParseScore(std::string_view score, float stepSeconds) {
    std::vector<Note> notes;
    size_t firstSounding = 0;
    int step = 0;

    std::istringstream words{std::string(score)};
    for (std::string word; words >> word;) {
        // A bar takes no step and leaves the held notes as they are.
        if (word == "|") continue;
        const float start = static_cast<float>(step++) * stepSeconds;
        if (word == "-") {
            // Lengthens every note of the latest chord. With steps of 0.5 s, "A4+C5 - . -" gives
            // two notes of 1 s; the last "-" follows a rest, finds no notes and only prolongs the
            // silence.
            for (size_t i = firstSounding; i < notes.size(); ++i) notes[i].length += stepSeconds;
            continue;
        }
        firstSounding = notes.size();
        if (word == ".") continue;

        std::istringstream chord(word);
        for (std::string name; std::getline(chord, name, '+');) {
            const std::optional<float> hertz = name == kNoiseStroke ? kConcertPitch : ParsePitch(name);
            // Noise ignores the pitch, but a stroke in a voice with another wave sounds at 440
            // hertz.
            if (!hertz) return std::nullopt;
            notes.push_back({start, stepSeconds, *hertz});
        }
    }
    return notes;
}

SoundRecipe ReadSoundRecipe(const Data& data) {
    SoundRecipe recipe;
    for (const Data& voice : data["voices"].Items()) recipe.voices.push_back(ReadVoice(voice));
    ReadOptional(data, "peak", 0, 1, recipe.peak);
    ReadOptional(data, "loop", 0, kLongestSeconds, recipe.loop);
    if (data.Has("echo")) {
        const Data echo = data["echo"];
        recipe.echo = {ReadIn(echo["delay"], 0, kLongestSeconds), ReadIn(echo["level"], 0, 1),
                       echo["repeats"].IntIn(0, kMostRepeats)};
    }
    if (recipe.Length() <= 0 || recipe.Length() > kLongestSeconds) data.Reject("must last between 0 and 300 seconds");
    return recipe;
}

}  // namespace sf
