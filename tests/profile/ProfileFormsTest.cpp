/*
 * Tests the conversion of a Profile to and from its binary stream and its XML text. Stored samples
 * are read and written back, streams put together by hand try arrangements of records that a plain
 * save need not have, and truncated, oversized or mutated input has to end in a std::runtime_error
 * or a usable profile. JSON text serves as the measure of equality: two profiles count as the same
 * when ProfileToJson gives the same text for both.
 */
#include "profile/forms/ProfileForms.h"

#include "platform/storage/Bytes.h"
#include "platform/storage/ObjectGraph.h"
#include "profile/ProfileDefaults.h"
#include "support/GameTest.h"

namespace sf {
namespace {

using nrbf::RecordType;
using testing::ElementsAre;

// NewProfile is given this moment and its result is compared with new.xml as text, so the two must
// agree.
const DateTime kSampleTime(2026, 3, 5, 7, 4, 9);

// A missing sample throws from value(), so a test cannot go on with empty input.
std::string Sample(const std::string& name) {
    return files::Read(TestFile("profile/saves/" + name)).value();
}

// Every class of a stream, with its members' names and types.
std::map<std::string, nrbf::ClassInfo> ClassesOf(const std::string& stream) {
    std::map<std::string, nrbf::ClassInfo> classes;
    const nrbf::Graph graph = nrbf::Read(stream, {});
    // The library's name goes in as a key with an empty description, so that comparing two of
    // these maps compares the library names too.
    classes[graph.library] = {};
    for (const auto& [id, object] : graph.objects) {
        if (const auto* instance = std::get_if<nrbf::Instance>(&object))
            classes[instance->info->name] = *instance->info;
    }
    return classes;
}

// A stream written by hand, whose root has the id 1.
class Stream {
public:
    // Library 99 is the id that the class records in the tests below refer to; records of system
    // classes carry no library id.
    Stream() { Put(RecordType::StreamHeader, 1, -1, 1, 0, RecordType::Library, 99, "Another library"); }

    template <class... Fields>
    Stream& Put(Fields... fields) {
        (PutOne(fields), ...);
        return *this;
    }
    // Appends the end record on each call, so it belongs after the last Put and is called once per
    // stream.
    std::string End() { return Put(RecordType::End).bytes_; }

private:
    // The C++ type of an argument decides its encoding: an int goes through bytes::Append, while
    // enums, bool and char match the template and take one byte. Writing 2 for '\2' would
    // therefore shift everything after it.
    void PutOne(int number) { bytes::Append(bytes_, number); }
    // The length takes a single byte, which limits a text to 127 characters; the format continues
    // longer lengths in further bytes.
    void PutOne(const char* text) { (bytes_ += static_cast<char>(std::string_view(text).size())) += text; }
    void PutOne(auto byte) { bytes_ += static_cast<char>(byte); }

    std::string bytes_;
};

class SampleTest : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(Saves, SampleTest, testing::Values("new", "veteran", "older"));

TEST_P(SampleTest, BothFormsHoldTheSameValuesAndAreWrittenBackAlike) {
    const std::string stream = Sample(GetParam() + ".bin");
    const std::string xml = Sample(GetParam() + ".xml");
    const Profile profile = ProfileFromStream(stream);
    // The sample files end without a newline, while ProfileToXml writes one.
    EXPECT_EQ(ProfileToXml(profile), xml + "\n");
    EXPECT_EQ(ProfileToJson(ProfileFromXml(xml)), ProfileToJson(profile));

    const std::string written = ProfileToStream(profile);
    // Reading has to stop at the end record and ignore whatever follows it.
    EXPECT_EQ(ProfileToJson(ProfileFromStream(written + "bytes of an older, longer save")), ProfileToJson(profile));
    // The comparison goes one way: each class of the sample must be in our stream with the same
    // members, but ours may have more, as it does when the sample lacks some records.
    const auto ours = ClassesOf(written);
    for (const auto& [name, info] : ClassesOf(stream))
        EXPECT_TRUE(ours.contains(name) && ours.at(name) == info) << name;
}

TEST(ProfileFormsTest, ANewProfileIsTheNewSample) {
    Profile profile = NewProfile(kSampleTime);
    profile.Email = "empty";
    EXPECT_EQ(ProfileToXml(profile), Sample("new.xml") + "\n");
}

TEST(ProfileFormsTest, TheRecordsThatNoSampleHasSurviveBothForms) {
    Profile profile = NewProfile(kSampleTime);
    // The values include an empty text, one too long for a one-byte length, and a single space,
    // which a reader that trims XML text would lose.
    profile.Action = ActionInfo{{"a", "", std::string(20'000, 'c')}, {{4}, {5}}, true, 6, " "};
    EXPECT_EQ(ProfileToJson(ProfileFromStream(ProfileToStream(profile))), ProfileToJson(profile));
    EXPECT_EQ(ProfileToJson(ProfileFromXml(ProfileToXml(profile))), ProfileToJson(profile));
}

TEST(ProfileFormsTest, MembersAreMatchedByNameInAnyArrangementOfRecords) {
    using enum RecordType;
    using nrbf::Primitive;
    using nrbf::TypeKind;
    Stream stream;
    stream.Put(String, 7, "before@example.com");
    stream.Put(ClassWithMembersAndTypes, 1, "Profile", 7, "<Ratio>k__BackingField", "<Keys>k__BackingField",
               "<GoldChest>k__BackingField", "<Email>k__BackingField", "<Stars>k__BackingField",
               "<BallSkinsList>k__BackingField", "<PiggyBank>k__BackingField");
    // Seven kinds, one for each member in the order above, then the detail for the one primitive
    // member, then the library's id.
    stream.Put(TypeKind::Primitive, TypeKind::Object, TypeKind::Object, TypeKind::String, TypeKind::String,
               TypeKind::Object, TypeKind::Object, Primitive::Double, 99);
    // The values follow the order of the names: two zero ints form the eight bytes of the double,
    // then come 3 for Keys, null for GoldChest, the earlier text 7 for Email, a text for Stars,
    // and for BallSkinsList the id 2, which is defined only further down.
    stream.Put(0, 0, TypedPrimitive, Primitive::Int32, 3, Null, Reference, 7, String, 8, "not a number", Reference, 2);
    // In place, of a class that is not the member's, and holding the root.
    stream.Put(ClassWithMembers, -3, "Intruder", 1, "root", 99, Reference, 1);
    // Without types, and with an array that is longer than the count.
    stream.Put(SystemClassWithMembers, 2, "List", 2, "_size", "_items", 4, ObjectArray, 4, 300);
    stream.Put(ClassWithMembers, 5, "BallSkin", 1, "<IsPurchased>k__BackingField", 99, true);
    // One skin, 2 nulls, one skin and 296 nulls fill the 300 places. Object 6 borrows its layout
    // from object 5. As _size is 4, only the first four places count, and the nulls among them
    // become default skins.
    stream.Put(ShortNullRun, '\2', ClassWithId, 6, 5, true, LongNullRun, 296);

    const Profile profile = ProfileFromStream(stream.End());
    EXPECT_EQ(profile.Keys, 3);
    EXPECT_EQ(profile.Email, "before@example.com");
    // A text in the place of a number leaves the number at 0.
    EXPECT_EQ(profile.Stars, 0);
    EXPECT_FALSE(profile.PiggyBank);
    const auto owned = [](bool flag) { return testing::Field(&BallSkin::IsPurchased, flag); };
    EXPECT_THAT(profile.BallSkinsList, ElementsAre(owned(true), owned(false), owned(false), owned(true)));
}

TEST(ProfileFormsTest, OtherRootsAndInputsThatWouldExhaustTheMachineAreRefused) {
    using enum RecordType;
    constexpr int kHuge = 2'000'000'000;
    Stream deep;
    // Each array's only element is the next array, which makes a nesting of 49,999 levels that a
    // reader recursing without a limit could not survive.
    for (int id = 1; id < 50'000; ++id) deep.Put(ObjectArray, id, 1);
    // One long text, referred to again and again.
    Stream echo;
    // Each reference costs 5 bytes but stands for 127 characters, so about 250 KB of input would
    // grow into more than 6 MB of text.
    echo.Put(ClassWithMembers, 1, "Profile", 1, "<Action>k__BackingField", 99, ClassWithMembers, 2, "ActionInfo", 1,
             "<OwnedActions>k__BackingField", 99, SystemClassWithMembers, 3, "List", 2, "_size", "_items", 50'000,
             StringArray, 4, 50'000, String, 5, std::string(127, 'x').c_str());
    for (int i = 1; i < 50'000; ++i) echo.Put(Reference, 5);

    // In order: a root of another class, a reference to an id that is never defined, an array and
    // a class that claim two billion entries, then the two streams built above.
    for (const std::string& stream :
         {Stream().Put(ClassWithMembers, 1, "BallSkin", 0, 99).End(),
          Stream().Put(ClassWithMembers, 1, "Profile", 1, "x", 99, Reference, 2).End(),
          Stream().Put(ObjectArray, 1, kHuge, LongNullRun, kHuge).End(),
          Stream().Put(ClassWithMembers, 1, "Profile", kHuge).End(), deep.End(), echo.End()}) {
        EXPECT_THROW(ProfileFromStream(stream), std::runtime_error);
    }
    // Opening and closing tags balance, so no missing tag can explain the refusal.
    std::string nested;
    for (const char* tag : {"<profile>", "</profile>"}) {
        for (int i = 0; i < 50'000; ++i) nested += tag;
    }
    // The last number does not fit into 32 bits and must be refused, not wrapped around.
    for (const std::string& xml :
         {std::string(), std::string("<other/>"), nested, std::string("<profile><keys>99999999999</keys></profile>")}) {
        EXPECT_THROW(ProfileFromXml(xml), std::runtime_error);
    }
}

TEST_P(SampleTest, EveryTruncationIsRefused) {
    for (const auto& [extension, read] : {std::pair(".bin", &ProfileFromStream), std::pair(".xml", &ProfileFromXml)}) {
        const std::string sample = Sample(GetParam() + extension);
        // Length 0 is included and the full length is not. This needs samples without a final
        // newline, since cutting that off would leave a complete XML document.
        for (std::size_t size = 0; size < sample.size(); ++size) {
            ASSERT_THROW(read(sample.substr(0, size)), std::runtime_error) << extension << " cut to " << size;
        }
    }
}

std::string Mutated(std::string bytes, RandomStream& random) {
    for (int edits = random.Int(1, 4); edits > 0; --edits) {
        const int at = random.Int(0, static_cast<int>(bytes.size()));
        const int length = random.Int(1, 24);
        switch (random.Int(0, 6)) {
            case 0:
                bytes.erase(at, length);
                break;
            case 1:
                bytes.insert(at, bytes.substr(random.Int(0, static_cast<int>(bytes.size())), length));
                break;
            case 2:
                // Read as a little-endian int these bytes are 2,147,483,647, the largest there is,
                // which turns a count or length into an absurd one.
                bytes.replace(at, 4, "\xFF\xFF\xFF\x7F");
                break;
            default:
                // The inner draw picks the range: usually small values, otherwise the whole range
                // of a byte.
                bytes[at] = static_cast<char>(random.Int(0, random.Int(0, 2) ? 20 : 256));
        }
    }
    return bytes;
}

TEST_P(SampleTest, MutationsEndInAUsableProfileOrACleanRefusal) {
    constexpr int kMutations = 2000;
    // A fixed seed repeats the same mutations in each run, so a failure can be reproduced.
    RandomStream random(7);
    for (const auto& [extension, read] : {std::pair(".bin", &ProfileFromStream), std::pair(".xml", &ProfileFromXml)}) {
        const std::string sample = Sample(GetParam() + extension);
        int accepted = 0;
        for (int i = 0; i < kMutations; ++i) {
            Profile profile;
            try {
                profile = read(Mutated(sample, random));
            } catch (const std::runtime_error&) {
                // Only std::runtime_error counts as a refusal; any other exception fails the test.
                continue;
            }
            ++accepted;
            RepairProfile(profile, 130, kSampleTime);
            ASSERT_EQ(ProfileFromStream(ProfileToStream(profile)).Hearts, profile.Hearts);
        }
        // Both outcomes must occur, or the loop would have tested only one of them.
        EXPECT_GT(accepted, 0) << extension;
        EXPECT_LT(accepted, kMutations) << extension;
    }
}

}  // namespace
}  // namespace sf
