/*
 * Holds, moves and releases the pointer over a prepared level and compares the aim preview with
 * the pointer and with the ball's real flight. SetUp starts the level and waits until a shot can
 * be taken, so each test begins with the launch ball ready.
 */
#include "playfield/FieldTest.h"
#include "profile/QvGameResources.h"

namespace sf {
namespace {

class Aiming : public FieldTest {
protected:
    void SetUp() override { StartLevel("balls 1\nstart-row 1\nfield\n◤90 90 . 90 90 90 . ◥90 90"); }

    // Zero is straight up and positive is to the left: the direction (-2, 2) has an angle of 135,
    // which gives 45.
    static float Lean(const AimPreview& preview) { return preview.Direction().Angle() - 90; }
    void PointAt(Vec2 fromLaunch) { game().Move(Camera::ToCanvas(shooter().mainAim.Origin() + fromLaunch)); }
};

TEST_F(Aiming, FollowsThePointerWithinItsLimits) {
    // Leans stop at 85 to either side. The order matters for the last case: a pointer on the
    // launch point gives no direction, so the -85 of the case before it stands.
    const std::pair<Vec2, float> cases[] = {{{-2, 2}, 45}, {{0, 3}, 0}, {{-3, -1}, 85}, {{3, -1}, -85}, {{0, 0}, -85}};
    shooter().PowerBall(QvMainScript::kMirror);
    HoldAim(game(), 0);
    for (const auto& [pointer, lean] : cases) {
        PointAt(pointer);
        EXPECT_NEAR(Lean(shooter().mainAim), lean, 0.01);
        EXPECT_NEAR(Lean(shooter().mirrorAim), -lean, 0.01);
    }
    // Straight down, which mirrors onto itself, would send the volley into the floor.
    PointAt({0, -1});
    EXPECT_NEAR(Lean(shooter().mainAim), 85, 0.01);
    EXPECT_NEAR(Lean(shooter().mirrorAim), 85, 0.01);
}

TEST_F(Aiming, TheBallFliesThePathThatSuperAimShows) {
    // Has to be in force before the aim is held, as the preview shows its further parts only then.
    QvGameResources::Instance->SetSuperAimEndDate(DateTime::Now().AddHours(1));
    HoldAim(game(), 62);
    const AimPreview& preview = shooter().mainAim;
    ASSERT_TRUE(preview.aimParts[1].ballPoint->Active());

    struct Witness : Component {
        std::vector<Vec2> contacts;
        // Notes where the ball's centre is at each contact, to be compared with the points the
        // preview drew.
        void OnContact(const Contact&) override { contacts.push_back(node().WorldPosition()); }
    };
    const auto& contacts = shooter().mainBall->Add<Witness>().contacts;
    game().Release();
    EXPECT_FALSE(preview.ballLine->Active() || preview.aimPartsObj->Active());
    ASSERT_TRUE(game().WaitUntil([&] { return contacts.size() >= 3; }));
    // The preview is hidden by now, but its nodes keep the positions they had at release.
    EXPECT_LT(Distance(contacts[0], preview.endPointBall->WorldPosition()), 0.01);
    EXPECT_LT(Distance(contacts[1], preview.aimParts[0].ballPoint->WorldPosition()), 0.01);
    EXPECT_LT(Distance(contacts[2], preview.aimParts[1].ballPoint->WorldPosition()), 0.01);
}

TEST_F(Aiming, DraggingAwayOrPausingCallsTheShotOff) {
    // One point lies below the launch height and the other far above the field. Either hides the
    // line, and letting go there fires nothing.
    for (const float height : {-3.0f, 17.0f}) {
        HoldAim(game(), 10);
        PointAt({0, height});
        EXPECT_FALSE(shooter().mainAim.ballLine->Active());
        game().Release();
        EXPECT_EQ(CurrentFieldState(), FieldState::Ready);
    }

    HoldAim(game(), 10);
    game().Back();
    game().Release();
    EXPECT_FALSE(shooter().isShooting);
    game().Click("pause.resume");
    EXPECT_EQ(CurrentFieldState(), FieldState::Ready);
}

TEST_F(Aiming, ASecondFingerStartsNoAim) {
    // This finger starts no aim where it lands and stays down, so the next one is a second touch.
    game().Press({0, 780}, 0);
    game().Press({0, 0}, 1);
    EXPECT_FALSE(shooter().Aiming());
}

}  // namespace
}  // namespace sf
