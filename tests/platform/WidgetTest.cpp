/*
 * Builds small screens on one canvas, feeds them taps, drags, typing and driver commands, and
 * checks what was clicked, shown or drawn. The constructor launches the scene, so the canvas is
 * there when a test body begins, and buttons made by AddButton put their names into clicks.
 * Widgets get at least one frame between being built and being pressed. Canvas positions count
 * from the centre with y upwards, while pictures and driver commands count from the top left with
 * y downwards.
 */
#include "drive/Commands.h"
#include "platform/render/MemorySurface.h"
#include "platform/render/TextLayout.h"
#include "support/GameTest.h"

namespace sf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WidgetTest : public GameTest {
protected:
    WidgetTest() {
        LaunchScene([&](Node& root) { canvas = root.AddCanvas("canvas", 100); });
    }

    Button& AddButton(Node& parent, const std::string& name, Vec2 at) {
        return parent.AddChild(name, at, {200, 100}).Add<Button>(name).OnClick([this, name] {
            clicks.push_back(name);
        });
    }

    Handle<Node> canvas;
    std::vector<std::string> clicks;
};

TEST_F(WidgetTest, APressReachesOnlyWhatIsDrawnLast) {
    Button& front = AddButton(*canvas, "front", {});
    // Added later, it would be drawn over "front", but its sortingOrder puts it underneath.
    AddButton(*canvas, "back", {}).node().sortingOrder = 50;
    game().Step();
    EXPECT_FALSE(game().CanTap("back"));

    game().TapAt({});
    // Released outside the button where it began, so it is no click. The next tap lands on a
    // disabled button, which still keeps the press from "back". Only the group with takesPresses
    // off lets the last tap through.
    game().Drag({}, {400, 0});
    front.interactable = false;
    game().TapAt({});
    front.node().Add<CanvasGroup>().takesPresses = false;
    game().TapAt({});
    EXPECT_THAT(clicks, ElementsAre("front", "back"));
}

TEST_F(WidgetTest, AClickWithinOneFrameIsStillSeenHeld) {
    // Both events arrive before a single frame. The release is reported one frame later, so code
    // that polls the pointer cannot miss a quick tap.
    game().app().Post({InputEvent::Kind::Press, {10, 10}});
    game().app().Post({InputEvent::Kind::Release});
    game().Step();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
    game().Step();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
}

TEST_F(WidgetTest, ASecondFingerCountsOnlyWithMultiTouch) {
    for (const bool multiTouch : {true, false}) {
        Input::SetMultiTouch(multiTouch);
        game().Press({1, 1}, 0);
        game().Press({2, 2}, 1);
        EXPECT_EQ(Input::Touches().size(), multiTouch ? 2 : 1);
        EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
        // Both fingers go up, so the second pass starts with no touches.
        game().Release(0);
        game().Release(1);
    }
}

TEST_F(WidgetTest, AScrollViewTakesOverADragAndStaysInRange) {
    Node& viewport = canvas->AddChild("view", {}, {400, 400});
    ScrollView& view = viewport.Add<ScrollView>();
    view.content = viewport.AddChild("content", {}, {400, 2000});
    AddButton(*view.content, "top", {0, 900});
    AddButton(*view.content, "bottom", {0, -900});
    view.SetNormalizedPosition({0, 1});
    game().Step();
    EXPECT_FALSE(game().CanTap("bottom"));

    // At the top of its range the content's centre is at y = 200 - 1000 = -800, which puts the
    // "top" button at 100. The drag begins and ends on that button, so only the view taking it
    // over prevents a click.
    game().Drag({0, 100}, {0, 140}, 4);
    EXPECT_LT(view.NormalizedPosition().y, 1);
    // Far more than is left of the range, so the position has to stop at exactly 0. The "bottom"
    // button is then at 800 - 900 = -100, inside the view.
    game().Wheel({}, -100);
    EXPECT_EQ(view.NormalizedPosition().y, 0);
    game().Tap("bottom");
    EXPECT_THAT(clicks, ElementsAre("bottom"));
}

TEST_F(WidgetTest, ATextFieldCountsLettersAndKeepsOnlyGoodText) {
    TextField& field = canvas->AddChild("name", {}, {400, 100}).Add<TextField>("name");
    field.maxLength = 5;
    field.onEndEdit.Add(field, [&](const std::string& text) { clicks.push_back(text); });
    game().Step();
    game().Tap("name");
    // The tab is dropped and the invalid byte becomes U+FFFD. The limit of 5 counts letters, not
    // bytes, so 世 is the fifth and 界 is refused. The backspace then removes 世.
    game().Type("Ž\t\xFF🐶ж世界");
    game().Type("\b");
    game().TapAt({0, 500});
    EXPECT_THAT(clicks, ElementsAre("Ž\uFFFD🐶ж"));
}

TEST_F(WidgetTest, ATextFieldSelectsItsTextWhenFocusedSoThatTypingReplacesIt) {
    TextField& field = canvas->AddChild("name", {}, {400, 100}).Add<TextField>("name");
    field.SetText("Player");
    game().Step();
    // Plays one tap for each character, 'f' on the field and anything else beside it, then types
    // and returns the text.
    const auto edit = [&](std::string_view taps, std::string_view typed) {
        for (const char tap : taps) tap == 'f' ? game().Tap("name") : game().TapAt({0, 500});
        typed == "\b" ? field.EraseLast() : game().Type(typed);
        return field.Text();
    };
    EXPECT_EQ(edit("f", "Zoe"), "Zoe");
    EXPECT_EQ(edit("", "y"), "Zoey") << "only what was there at the tap is replaced";
    EXPECT_EQ(edit("xff", "!"), "Zoey!") << "a second tap keeps the text";
    EXPECT_EQ(edit("xf", "\b"), "");
}

TEST_F(WidgetTest, PicturesAreDrawnInOrderTintedAndClipped) {
    Node& window = canvas->AddChild("window", {}, {200, 200});
    window.clipsChildren = true;
    window.tint.a = 0.5f;
    window.AddChild("red", {}, {800, 800}).Add<Image>(Sprite(), Rgba::Hex(0xFF0000));
    Scenes::Root().AddChild("world", {}, {8, 8}).Add<Image>(Sprite(), Rgba::Hex(0x0000FF));
    game().Step();

    const Bitmap picture = Photograph(0.1f);
    const auto colourAt = [&](int x) {
        // The picture is a tenth of the canvas, 108 by 192 pixels, so canvas x = 0 is column 54
        // and x = 200 is column 74. In the middle, half-transparent red lies over blue. At 200 the
        // window's edge at 100 has cut the red off.
        const Pixel pixel = picture.At(54 + x / 10, 96);
        return std::vector<int>{pixel.r, pixel.g, pixel.b};
    };
    EXPECT_THAT(colourAt(0), ElementsAre(128, 0, 128));
    EXPECT_THAT(colourAt(200), ElementsAre(0, 0, 255));
    EXPECT_THAT(colourAt(400), ElementsAre(0, 0, 0));
}

TEST_F(WidgetTest, APictureThatFillsTheLetterboxGoesOnMirroredIntoTheBars) {
    Node& leftHalf = canvas->AddChild("left", {-kCanvasSize.x / 4, 0}, {kCanvasSize.x / 2, kCanvasSize.y});
    leftHalf.Add<Image>(Sprite(), Rgba::Hex(0xFF0000));
    leftHalf.fillsLetterbox = true;
    canvas->AddChild("right", {kCanvasSize.x / 4, 0}, {kCanvasSize.x / 2, kCanvasSize.y})
        .Add<Image>(Sprite(), Rgba::Hex(0x0000FF));
    game().Step();
    const auto red = [](const Bitmap& picture, int x, int y) { return picture.At(x, y).r; };

    // A tenth of the canvas, with a canvas's width of bar on either side.
    const Bitmap wide = Photograph(Vec2{324, 192});
    // The canvas covers columns 108 to 216, and the bars reflect it at those edges. Column 80
    // shows what is at 136, in the red half, and column 20 what is at 196, in the other half.
    for (const auto& [x, colour] : {std::pair{20, 0}, {80, 255}, {130, 255}, {240, 0}, {300, 255}}) {
        EXPECT_EQ(red(wide, x, 96), colour) << x;
    }
    EXPECT_EQ(wide.At(190, 96).b, 255);

    const Bitmap tall = Photograph(Vec2{108, 576});
    // Here the canvas covers rows 192 to 384, so row 50 reflects row 334 and row 500 reflects row
    // 268. Left and right stay as they are.
    for (const auto& [x, y, colour] : {std::tuple{30, 50, 255}, {80, 50, 0}, {30, 500, 255}, {80, 500, 0}}) {
        EXPECT_EQ(red(tall, x, y), colour) << x << ", " << y;
    }
}

TEST_F(WidgetTest, TextBehindAnOpaqueScreenIsNotVisible) {
    canvas->AddChild("behind").Add<Label>("behind");
    Image& cover = canvas->AddChild("cover", {}, kCanvasSize).Add<Image>();
    canvas->AddChild("before").Add<Label>("before");
    game().Step();
    EXPECT_THAT(game().Texts(), ElementsAre("before"));
    // Texts() goes by the present colours, so no further step is needed.
    cover.colour.a = 0.5f;
    EXPECT_THAT(game().Texts(), ElementsAre("behind", "before"));
}

TEST(TextLayoutTest, LongTextWrapsAndThenShrinksToItsBox) {
    const std::string text = "Break the bricks before they reach the bottom";
    // The height of 0 sets no limit, so the text wraps at full size. A height of 80 below forces
    // it to shrink, and the lower bound of 300 on the width catches shrinking too far.
    const TextLayout wrapped = TextLayout::Fit(text, 40, {400, 0}, true);
    EXPECT_EQ(wrapped.size, 40);
    EXPECT_EQ(wrapped.lines.size(), 3);
    for (const bool wrap : {true, false}) {
        const Vec2 extent = TextLayout::Fit(text, 40, {400, 80}, wrap).Extent();
        EXPECT_TRUE(extent.x <= 400 && extent.x > 300 && extent.y <= 80);
    }
}

TEST_F(WidgetTest, TheDriverAnswersEachLineAndSurvivesBadOnes) {
    // The canvas is 1080 by 1920, so the driver sees this button at x = 540 + 100 = 640 and y =
    // 960 + 355 = 1315.
    AddButton(*canvas, "win.next", {100, -355});
    EXPECT_EQ(RunCommand(game(), "wait 0.1"), R"({"ok":true})");
    EXPECT_THAT(RunCommand(game(), "screen"),
                HasSubstr(R"({"name":"win.next","x":640,"y":1315,"w":200,"h":100,"enabled":true})"));
    // Covers unknown commands, missing or surplus arguments, numbers out of range, a control that
    // is not there, text that is not UTF-8 and a file that cannot be written. The press that
    // follows shows that the game still responds.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "tap nothing", "press 1", "press 1 2 3 4",
                             "type \xFF", "shot /dev/null/x.png"}) {
        EXPECT_THAT(RunCommand(game(), line), HasSubstr(R"({"ok":false,"error":")")) << line;
    }
    RunCommand(game(), "press 640 1315");
    RunCommand(game(), "release");
    EXPECT_THAT(clicks, ElementsAre("win.next"));
}

}  // namespace
}  // namespace sf
