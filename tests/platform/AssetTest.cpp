/*
 * Loads every shipped picture and animation, then feeds faulty animation texts to the reader to
 * check its messages. `Named` turns a folder listing into asset names for the first two tests.
 */
#include "platform/animation/AnimationSet.h"
#include "platform/render/Rasteriser.h"
#include "support/GameTest.h"

namespace sf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The names, without the ending, of the files of one kind.
std::vector<std::string> Named(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names;
    for (const std::string& file : Assets::List(folder)) {
        if (file.ends_with(ending)) names.push_back(file.substr(0, file.size() - ending.size()));
    }
    // Without this, a wrong folder or ending would give an empty list and the loops over it would
    // pass unnoticed.
    EXPECT_FALSE(names.empty());
    return names;
}

// The rasteriser draws nothing, and says nothing, for what it does not understand.
TEST(AssetTest, EveryPictureDrawsSomethingWithFeaturesThatTheRasteriserHas) {
    for (const std::string& name : Named("art", ".svg")) {
        const Bitmap bitmap = RasterisePicture(Sprite(name).Info(), 32);
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Pixel pixel) { return pixel.a > 0; })) << name;
        const std::string text = Assets::Read("art/" + name + ".svg");
        // A picture that mixes shapes with one of these elements would still pass the pixel check
        // above, so the text is searched too. The tags are left open because attributes may
        // follow.
        for (const char* element : {"<text", "<use", "<clipPath", "<mask", "<filter"}) {
            EXPECT_EQ(text.find(element), text.npos) << name << " has " << element;
        }
    }
}

TEST(AssetTest, EveryAnimationLoads) {
    for (const std::string& name : Named("animations", ".json")) EXPECT_NO_THROW(AnimationSet::Load(name)) << name;
}

TEST(AssetTest, AnErrorNamesTheFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "x.json: parse error at line 1"},
        {"{}", "x.json: \"clips\" is missing"},
        {R"({"clips": {"a": {"length": "long"}}})", "x.json: clips.a.length: must be a number"},
        {R"({"clips": {"a": {"length": 1, "next": "b"}}})", "clips.a.next: names no clip"},
        {R"({"clips": {"a": {"length": 1, "tracks": {"eye.x": [[0]]}}}})", "eye.x[0]: needs at least 2 entries"},
        {R"({"clips": {"a": {"length": 1, "tracks": {".sprite": [[0, "no"]]}}}})", "art/no.svg: the asset is missing"},
    };
    for (const auto& each : cases) {
        // Parsing happens inside the lambda, so faults in the JSON itself, as in the first case,
        // are caught like those found by `Read`. Both the exception type and the message must
        // match.
        EXPECT_THAT([&] { AnimationSet::Read(Data::Parse(each.first, "x.json"), "x"); },
                    ThrowsMessage<AssetError>(HasSubstr(each.second)));
    }
}

}  // namespace
}  // namespace sf
