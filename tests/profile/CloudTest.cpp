/*
 * Checks how a login fetches a profile from the cloud, how the player chooses between it and the
 * local one, and that progress survives when the download fails. Cloud requests run in real time
 * and are driven by Await, while the loader's wait and its windows run in game time, so LogIn
 * needs both. The tests of CloudTest need no server; those of CloudServerTest talk to a real store
 * and are skipped without one. Console text is part of what is checked, so it is captured around
 * the calls.
 */
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/services/cloud/CloudStore.h"
#include "profile/AwsConnection.h"
#include "profile/QvGameResources.h"
#include "profile/XmlLoader.h"
#include "profile/XmlSaver.h"
#include "profile/forms/ProfileForms.h"
#include "support/PlayerTest.h"
#include "support/TimeZone.h"

namespace sf {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class CloudTest : public PlayerTest {
protected:
    static QvGameResources& store() { return *QvGameResources::Instance; }
    static XmlLoader& loader() { return *XmlLoader::Instance; }

    // The network needs real time; no game time passes meanwhile.
    static void Await(const std::function<bool()>& done) {
        // The limit keeps a lost answer from hanging the run. The ASSERT leaves only Await, so the
        // caller goes on after a timeout.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            // Lets the requests make progress while passing zero game time.
            Services::Get().Update(0);
        }
    }

    // Gives what the console said.
    std::string LogIn() {
        // Capture starts before the login so that no early message is missed.
        testing::internal::CaptureStderr();
        loader().FacebookLoggedIn();
        Await([] { return !AwsConnection::gettingCloudSave; });
        // The loader gives the cloud copy about two seconds of game time before it decides; 2.5
        // gets past that.
        game().Wait(2.5);
        return testing::internal::GetCapturedStderr();
    }

    void ExpectLocalProfileKept(int coins) {
        EXPECT_FALSE(game().CanTap("save.cloud"));
        // Compares addresses: loader and store must share one profile object, or later changes
        // would reach only one of them.
        EXPECT_EQ(loader().profile.get(), &store().Record());
        // Coins are saved in the profile's Hearts field. Saved is read without a quit, so the save
        // must already have happened.
        EXPECT_EQ(Saved().Hearts, coins);
        EXPECT_EQ(Prefs::GetInt("saveDialogue"), 1);
    }
};

TEST_F(CloudTest, WithoutSettingsALoginIsNotConnectedAndKeepsUnsavedProgress) {
    LaunchToMenu();
    store().SetCoins(321);
    EXPECT_THAT(LogIn(), HasSubstr("Message:'not connected' when reading object\nQV: Not connected to server"));
    EXPECT_FALSE(AwsConnection::Connected);
    ExpectLocalProfileKept(321);
}

TEST_F(CloudTest, TheWaitForACloudCopyRunsInGameTime) {
    LaunchToMenu();
    // At scale 0 the five seconds do not count towards the wait. After the scale is back, 2.1
    // seconds complete it.
    Time::SetScale(0);
    loader().FacebookLoggedIn();
    game().Wait(5);
    EXPECT_FALSE(Prefs::HasKey("saveDialogue"));
    Time::SetScale(1);
    game().Wait(2.1);
    EXPECT_EQ(Prefs::GetInt("saveDialogue"), 1);
}

TEST_F(CloudTest, ChangesMadeWhileTheSaveWindowIsOpenSurviveAQuit) {
    LaunchToMenu();
    loader().LoadServer(ProfileToXml(player));
    loader().FacebookLoggedIn();
    // While the choice is open the loader holds no profile, yet the store still takes changes, and
    // the quit has to save them.
    ASSERT_FALSE(loader().profile);
    store().SetCoins(44);
    store().SetSkinInUse(0);
    Quit();
    EXPECT_EQ(Saved().Hearts, 44);
}

TEST_F(CloudTest, AnAddressCannotLeadOutOfTheDataFolder) {
    // One level deeper, so that "../victim" still points into the folder that belongs to the test.
    options.services.dataDir += "/inner";
    DataFolder{DataDir()};
    const std::string outside = DataDir() + "/../victim.xml";
    files::Replace(outside, "precious");
    player.Email = "../victim";
    LaunchToMenu();
    testing::internal::CaptureStderr();
    AwsConnection::Instance->PostObject();
    game().Step(2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("is not the name of a file in the data folder"));
    EXPECT_EQ(files::Read(outside), "precious");
    // Cuts "/inner" off again, so that the options name the outer folder as before.
    options.services.dataDir.resize(DataDir().rfind('/'));
}

TEST_F(CloudTest, TheUploadPolicyHasItsExactFormAndEscapesItsTexts) {
    // A zone away from UTC: an expiry written in local time would not match the expected text.
    const TimeZone zone(TimeZone::kCentralEurope);
    LaunchScene();
    // The blanks around bucket and content type are trimmed, and the key condition keeps only the
    // folder part, "a/b/" of "a/b/c.xml".
    EXPECT_EQ(AwsConnection::GetPostPolicy(" saves ", "a/b/c.xml", "text/xml "),
              R"({"expiration": "2026-03-06T09:00:00Z","conditions": [{"bucket": "saves"},)"
              R"(["starts-with", "$key", "a/b/"],{"acl": "private"},["eq", "$Content-Type", "text/xml"]]})");
    // Quotes, braces and a backslash must come back unchanged from a JSON parser. A file name
    // without a folder gives an empty prefix, which is the third item of the second condition.
    const auto conditions = nlohmann::json::parse(AwsConnection::GetPostPolicy("a\"},\\", "c.xml", "t"))["conditions"];
    EXPECT_EQ(conditions[0]["bucket"], "a\"},\\");
    EXPECT_EQ(conditions[1][2], "");

    // Each row holds three arguments and the message expected. The rows also fix the order of the
    // checks: a leading slash is reported even when the bucket is empty, then come the bucket, the
    // file name and the content type. A blank counts as empty.
    const std::array<std::array<const char*, 4>, 4> refusals = {{{"", " /x", "", "uploadFileName cannot start with / "},
                                                                 {" ", "", "", "bucketName cannot be null or empty"},
                                                                 {"b", "", "", "uploadFileName cannot be null"},
                                                                 {"b", "k", " ", "contentType cannot be null"}}};
    for (const auto& row : refusals) {
        EXPECT_THAT([&] { AwsConnection::GetPostPolicy(row[0], row[1], row[2]); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(row[3])));
    }
}

// Against a real object store, which .ci/with-cloud starts.
class CloudServerTest : public CloudTest {
protected:
    void SetUp() override {
        const char* address = std::getenv("SHATTERFIELD_TEST_STORE");
        const char* pool = std::getenv("SHATTERFIELD_TEST_POOL");
        // Skipping in SetUp keeps the test body from running.
        if (!address || !pool) GTEST_SKIP() << "no object store; run the tests through .ci/with-cloud";
        settings = {{"identityPoolId", "eu-west-1:players"},
                    {"bucket", "saves"},
                    {"identityEndpoint", pool},
                    {"storeEndpoint", address}};
        // Unique to this test, and full of what means something in an address.
        player.Email = DataDir().substr(DataDir().rfind('-')) + " a+b?c#d%2F@example.com";
        player.Hearts = 100;
    }

    void Connect() {
        // Written before the launch, so the game starts with the settings of the test, including
        // any that it changed.
        files::Replace(DataDir() + "/settings.json", settings.dump());
        LaunchToMenu();
    }

    void Upload() {
        AwsConnection::Instance->PostObject();
        // The local copy disappears when the upload is over, whether it was stored or refused, so
        // this shows the end and not success.
        Await([&] { return !files::Exists(DataDir() + "/" + *AwsConnection::FileName); });
    }

    // Leaves a richer profile in the cloud than the device has, and opens the save window.
    void OfferAChoice() {
        // Two launches play two devices: the first uploads the richer profile, then player is put
        // back and the second starts with the old one.
        const Profile onDevice = player;
        player.Hearts = 9000;
        player.LevelReached = 11;
        player.StarsAmountScore = {3, 2, 1};
        player.BallSkinsList = {{true, false}, {false, false}, {true, true}};
        Connect();
        // What an upload cut short by a quit left behind, which must not be sent in place of the live profile.
        files::Replace(DataDir() + "/" + *AwsConnection::FileName, ProfileToXml(onDevice));
        Upload();
        player = onDevice;
        Connect();
        // Differs from the 100 the device started with, so the local side has progress of its own.
        store().SetCoins(101);
        EXPECT_EQ(LogIn(), "");
        EXPECT_TRUE(AwsConnection::Connected);
    }

    nlohmann::json settings;
};

TEST_F(CloudServerTest, ChoosingTheCloudCopyBringsTheStoreAndTheMenuIntoLine) {
    OfferAChoice();
    game().Click("save.cloud");
    game().Wait(1);
    EXPECT_EQ(loader().profile.get(), &store().Record());
    EXPECT_EQ(store().StarsAmounScore()[1], 2);
    // The third skin is the one marked as in use, hence index 2.
    EXPECT_EQ(store().SkinInUse(), 2);
    EXPECT_TRUE(game().Shows("9000"));
    EXPECT_TRUE(game().Shows("Lv13"));
    // Choosing changes the running game at once, but the file on the device keeps 100 until the
    // quit writes 9000.
    EXPECT_EQ(Saved().Hearts, 100);
    Quit();
    EXPECT_EQ(Saved().Hearts, 9000);
}

TEST_F(CloudServerTest, ChoosingTheLocalProfileSavesIt) {
    OfferAChoice();
    // Changed while the window is open: the choice must save 102, not the 101 from the time of the
    // login.
    store().SetCoins(102);
    game().Click("save.local");
    game().Wait(1);
    ExpectLocalProfileKept(102);
}

TEST_F(CloudServerTest, APlayerWithoutAnAddressHasNoCloudCopyWhateverTheStoreHolds) {
    player.Email = XmlLoader::EMPTY;
    Connect();
    // Puts an object in the store, so that the missing offer is due to the missing address and not
    // to an empty store.
    Upload();
    EXPECT_EQ(LogIn(), "");
    EXPECT_TRUE(AwsConnection::Connected);
    ExpectLocalProfileKept(100);
}

TEST_F(CloudServerTest, AnObjectThatIsNoProfileCountsAsAFailedDownload) {
    Connect();
    bool stored = false;
    Services::Get()
        .Cloud(Services::Get().Config().cloud)
        .Put("saves", *AwsConnection::FileName, "<profile><hearts>", [&](const CloudResult& result) {
            // A failure here leaves stored false, and Await then runs to its limit.
            ASSERT_EQ(result.outcome, CloudResult::Outcome::Done);
            stored = true;
        });
    Await([&] { return stored; });
    EXPECT_THAT(LogIn(), HasSubstr("Unknown encountered on server. Message:'malformed XML"));
    ExpectLocalProfileKept(100);
}

TEST_F(CloudServerTest, RefusalsAreToldApartKeepProgressAndShowNoSecret) {
    struct Case {
        const char *setting, *value, *download, *upload;
    };
    constexpr char kNobodyListens[] = "http://127.0.0.1:1";
    const nlohmann::json working = settings;
    // Each case changes one setting. The first keeps the working bucket and must come first:
    // nothing has been uploaded yet, so the key is missing, and its own upload then creates it.
    // Its empty upload text matches any output. A refusal by the store itself gives "Server save
    // failed 1"; without usable credentials or a connection it is 2.
    for (const Case& c : {
             Case{"bucket", "saves", "Error encountered ***. Message:'NoSuchKey", ""},
             Case{"bucket", "other", "Error encountered ***. Message:'NoSuchBucket", "Server save failed 1"},
             Case{"identityPoolId", "eu-west-1:revoked", "Message:'InvalidAccessKeyId", "Server save failed 1"},
             Case{"identityPoolId", "eu-west-1:unknown", "Unknown encountered on server.", "Server save failed 2"},
             Case{"storeEndpoint", kNobodyListens, "Unknown encountered on server.", "Server save failed 2"},
         }) {
        SCOPED_TRACE(c.value);
        // Starts from the working settings again, so that the changes do not pile up.
        settings = working;
        settings[c.setting] = c.value;
        Connect();
        // Set before the login, to show that a failed download does not cost unsaved coins.
        store().SetCoins(555);
        const std::string console = LogIn();
        EXPECT_THAT(console, HasSubstr(c.download));
        EXPECT_THAT(console, Not(HasSubstr("secret")));
        EXPECT_FALSE(AwsConnection::Connected);
        ExpectLocalProfileKept(555);

        testing::internal::CaptureStderr();
        Upload();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(c.upload));
    }
}

}  // namespace
}  // namespace sf
