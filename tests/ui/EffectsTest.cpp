/*
 * Runs interface effects and controls on one canvas node while the game's time scale is zero, so
 * whatever still moves does not depend on it. SetUp leaves the node hidden; each test adds its
 * component in that state and then calls ShowAnew, since the effects begin with a showing. The
 * driver's waits still let time pass for them.
 */
#include "scenes/kit/Kit.h"
#include "support/GameTest.h"
#include "ui/effects/PropGetterAnim.h"
#include "ui/effects/QvAnimationPicker.h"
#include "ui/effects/QvUIItemAnim.h"
#include "ui/effects/ScrollKeeper.h"

namespace sf {
namespace {

/// A hidden node of the interface, with game time stopped: these effects must go on regardless.
class EffectsTest : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([&](Node& root) { item = root.AddCanvas("canvas", 100).AddChild("item"); });
        item->Hide();
        Time::SetScale(0);
    }
    void ShowAnew() {
        item->Hide();
        item->Show();
    }

    Handle<Node> item;
};

TEST_F(EffectsTest, AnItemBreathesAroundItsRestScale) {
    item->SetScale(2);
    auto& breath = item->Add<QvUIItemAnim>(0.5f);
    // The second showing starts with the scale the first one left, about 2.4, and must still begin
    // at 1.8: the rest scale of 2 is kept, not read anew.
    for (int showing = 0; showing < 2; ++showing) {
        ShowAnew();
        EXPECT_FLOAT_EQ(item->Scale().x, 1.8f);
        game().Wait(1.5);
        EXPECT_NEAR(item->Scale().x, 2.4f, 0.03);
    }
    const Vec2 caught = item->Scale();
    breath.StopWaver();
    game().Wait(0.3);
    EXPECT_EQ(item->Scale(), caught);
}

TEST_F(EffectsTest, ContentGrowsInFromNothingAtEveryShowing) {
    item->Add<PropGetterAnim>().scaleObject = item;
    for (int showing = 0; showing < 2; ++showing) {
        ShowAnew();
        game().Wait(0.5);
        EXPECT_NEAR(item->Scale().x, 0.5f, 0.02);
    }
}

TEST_F(EffectsTest, ThePickerTriggersOnceInEachWait) {
    auto& picker = item->Add<QvAnimationPicker>();
    auto& animator = item->Add<Animator>("flyer/counter");
    picker.itemAnimatos = {animator};
    int plays = 0;
    animator.onComplete.Add(animator, [&](std::string_view) { ++plays; });
    ShowAnew();
    // The extra half second lets the third clip report its end before a fourth is counted.
    game().Wait(3 * picker.waitTime + 0.5);
    EXPECT_EQ(plays, 3);
}

TEST_F(EffectsTest, AKeptScrollViewIgnoresDragsForAMoment) {
    ScrollView& view = kit::AddScrollArea(*item, {}, {500, 500}, {500, 2000});
    view.node().Add<ScrollKeeper>();
    ShowAnew();
    game().Drag({}, {0, 200});
    // The view starts at its top, where y is 1, and the early drag must leave it exactly there.
    EXPECT_EQ(view.NormalizedPosition().y, 1);
    game().Wait(0.5);
    game().Drag({}, {0, 200});
    EXPECT_LT(view.NormalizedPosition().y, 1);
}

TEST_F(EffectsTest, AButtonSinksUnlessItIsGrey) {
    kit::SlabButton& button = kit::AddButton(*item, "test.go", {.text = "Go"});
    ShowAnew();
    // Grey comes between two usable turns, so the button must also get its colour and its sinking
    // back.
    for (const bool usable : {true, false, true}) {
        button.interactable = usable;
        game().Press({});
        game().Wait(0.2);
        EXPECT_EQ(button.face->Position().y < 0, usable);
        EXPECT_EQ(button.slab->sprite, kit::SlabSprite(usable ? Colour::Green : Colour::Steel));
        game().Release();
        game().Wait(0.2);
        EXPECT_EQ(button.face->Position().y, 0);
    }
}

}  // namespace
}  // namespace sf
