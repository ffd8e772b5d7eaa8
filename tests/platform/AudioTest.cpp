/*
 * Follows sound from its text to the device: scores and recipes are parsed, recipes are
 * synthesised into interleaved samples, and the samples go through the limiter. `RecipeFrom` and
 * `Loudest` serve these steps. The synthesiser tests measure the samples themselves, so they need
 * no sound card, and the device test picks its driver through the environment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/audio/Synthesiser.h"
#include "platform/core/Data.h"

namespace sf {
namespace {

SoundRecipe RecipeFrom(std::string_view text) {
    return ReadSoundRecipe(Data::Parse(text, "test.json"));
}

float Loudest(const std::vector<float>& samples) {
    // Compares by magnitude, so a deep trough counts like a high peak. `samples` must not be
    // empty, as the result of the search is dereferenced.
    return std::abs(*std::ranges::max_element(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST(Score, HoldsChordsAndSkipsRestsAndBars) {
    // With steps of 0.5 s, the rest takes the second step and the bar takes none, so the chord
    // starts at 1 s. The `-` holds it for a second step, and the bare number is a pitch in hertz
    // at 2 s.
    const std::vector<Note> notes = ParseScore("A4 . | C#5+Bb2 - 100", 0.5f).value();
    const Note expected[] = {{0, 0.5f, 440}, {1, 1, 554.37f}, {1, 1, 116.54f}, {2, 0.5f, 100}};
    ASSERT_EQ(notes.size(), std::size(expected));
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_FLOAT_EQ(notes[i].start, expected[i].start);
        EXPECT_FLOAT_EQ(notes[i].length, expected[i].length);
        EXPECT_NEAR(notes[i].hertz, expected[i].hertz, 0.01f);
    }
}

TEST(SoundRecipe, AFaultNamesItsFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"voices": [{"wave": "sine", "step": 1, "notes": "H4"}]})", "notes"},
        {R"({"voices": [{"wave": "sine", "step": 1, "notes": "C99"}]})", "notes"},
        {R"({"voices": [{"wave": "organ", "step": 1}]})", "wave"},
        {R"({"voices": [{"wave": "sine", "step": 0}]})", "step"},
        {R"({"voices": [{"wave": "sine", "step": 1}], "peak": 2})", "peak"},
        {R"({"voices": []})", "must last"},
    };
    for (const auto& [text, field] : cases) {
        try {
            RecipeFrom(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const AssetError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.find("test.json") != message.npos && message.find(field) != message.npos) << message;
        }
    }
    EXPECT_THROW(AudioClip("bricks/no_such_clip"), AssetError);
}

TEST(Synthesiser, EveryWavePlaysThePitchAskedFor) {
    for (const std::string wave : {"sine", "triangle", "square", "saw"}) {
        const auto samples =
            Synthesise(RecipeFrom(R"({"voices": [{"step": 1, "notes": "A4", "wave": ")" + wave + "\"}]}"));
        int rises = 0;
        // Counts upward zero crossings in the first channel, one for each cycle, during the first
        // second. The loop starts at the second frame because each sample is compared with the one
        // before it.
        for (size_t i = kAudioChannels; i < size_t{kSampleRate} * kAudioChannels; i += kAudioChannels) {
            rises += samples[i - kAudioChannels] < 0 && samples[i] >= 0;
        }
        EXPECT_NEAR(rises, 440, 2) << wave;
    }
}

TEST(Synthesiser, ALoopCarriesItsTailRoundToItsStart) {
    const auto samples = Synthesise(
        RecipeFrom(R"({"loop": 1, "voices": [{"wave": "sine", "notes": ". A4", "step": 0.5, "release": 0.2}]})"));
    ASSERT_EQ(samples.size(), size_t{kSampleRate} * kAudioChannels);
    // The score opens with a rest, so sound here can only be the release of the note that ends at
    // 1 s, wrapped round to the start.
    EXPECT_GT(Loudest({samples.begin(), samples.begin() + 400}), 0.4f);
}

TEST(Synthesiser, TheGamesEffectsAreShortSoftDistinctAndEndWithoutAClick) {
    std::set<std::vector<float>> heard;
    for (const AudioClip clip : AudioClip::All()) {
        if (clip.Recipe().loop > 0) continue;
        SCOPED_TRACE(clip.Name());
        const std::vector<float> samples = Synthesise(clip.Recipe());
        EXPECT_LT(clip.Length(), 2.5f);
        EXPECT_NEAR(Loudest(samples), 0.4f, 0.3f);
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.005f);
        // Inserting fails when another effect has exactly the same samples.
        EXPECT_TRUE(heard.insert(samples).second);
    }
}

TEST(Limiter, HoldsABurstUnderTheCeilingAndLetsQuietSoundThrough) {
    Limiter limiter;
    std::vector<float> burst = Synthesise(AudioClip("bricks/explosion").Recipe());
    for (float& sample : burst) sample *= 20;
    limiter.Process(burst);
    EXPECT_NEAR(Loudest(burst), Limiter::kCeiling, 1e-4f);

    // The same limiter goes on from the burst, so the last sample also shows that its gain has
    // recovered.
    std::vector<float> quiet(4 * kSampleRate, 0.5f);
    limiter.Process(quiet);
    EXPECT_NEAR(quiet.back(), 0.5f, 0.01f);
}

TEST(AudioDevice, IsSilentWithoutASoundCardAndOpensAgainAndAgainWithOne) {
    for (const std::string driver : {"no-such-driver", "dummy", "dummy"}) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        AudioDevice device(false);
        // Without a mixer the play is still counted. Each pass has a new device, whose count
        // starts from zero.
        EXPECT_EQ(device.mixer() != nullptr, driver == "dummy");
        device.PlayOnce("bricks/hit", 1);
        EXPECT_EQ(device.PlayCount("bricks/hit"), 1);
    }
    // The environment belongs to the whole process, so the setting must not reach later tests.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace sf
