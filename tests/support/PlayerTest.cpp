/*
 * Turns a new profile into that of a returning player, stores it as the save file, and steps the
 * game until the map is free. WriteSave has to come before the launch that should read it, so
 * later changes to `player` reach the game only with the next write.
 */
#include "support/PlayerTest.h"

#include "profile/ProfileDefaults.h"
#include "profile/XmlLoader.h"
#include "profile/forms/ProfileForms.h"
#include "profile/forms/ProfileSchema.h"
#include "ui/QvUIMainController.h"

namespace sf {

PlayerTest::PlayerTest() : player(NewProfile(*options.now)) {
    player.Email = XmlLoader::EMPTY;
    player.LevelReached = 4;
    player.DailyRewardInfo->LastClaimed = options.now->Date().ToString();
    schema::ForEachMember(player, []<class T>(const auto& field, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (field.name.starts_with("FirstTimeLevel")) value = false;
        }
    });
}

void PlayerTest::WriteSave() {
    Quit();
    files::Replace(SavePath(), ProfileToStream(player));
    const PrefsFile prefs(DataDir() + "/prefs.json");
    // The markers go into the device's stored settings, which are open only while `prefs` lives.
    for (const char* marker : {"newBoosterUpdate", "newProfileUpdate", "livesLoaded"}) Prefs::MarkOnce(marker);
}

void PlayerTest::LaunchToMenu() {
    WriteSave();
    Launch();
    ReachMenu();
}

void PlayerTest::ReachMenu() {
    constexpr int kQuietFrames = 15;
    int quiet = 0;
    for (int frame = 0; frame < 60 * 60 && quiet < kQuietFrames; ++frame) {
        game().Step();
        const Handle ui = QvUIMainController::Instance;
        if (!ui || ui->loadingBricks || ui->CanNotToggle()) continue;
        // A running pop-up sets the count back to zero, so the 15 good frames must come with no
        // bad one among them; the frames skipped above leave the count as it is.
        quiet = !ui->mainMenuPopupsRunning && game().CanTap("tab.levels") ? quiet + 1 : 0;
        for (const ControlView& control : game().Controls()) {
            if (!ui->mainMenuPopupsRunning || !control.name.ends_with(".close")) continue;
            game().Tap(control.name);
            break;
        }
    }
    if (quiet < kQuietFrames) throw DriveError("the menu was not reached");
}

Profile PlayerTest::Saved() const {
    return ProfileFromStream(files::Read(SavePath()).value());
}

}  // namespace sf
