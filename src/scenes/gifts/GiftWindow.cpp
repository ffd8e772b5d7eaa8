/*
 * Builds the gift manager and the window in which a gift is unpacked. A table gives each listed
 * gift type its picture and words, and the manager receives these along with handles to the stage,
 * the texts and the buttons. The buttons offer several ways to take the gift, by coins, key, video
 * or for free. The manager sits on a node in the world, apart from the window, so hiding the
 * window leaves it active.
 */
#include "platform/Engine.h"
#include "playfield/gifts/QvGiftManager.h"
#include "scenes/adverts/RewardButton.h"
#include "scenes/field/FieldSlots.h"
#include "scenes/gifts/GiftScene.h"
#include "scenes/kit/Kit.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

using Type = QvGiftManager::GiftTypes;

struct GiftLook {
    Type type;
    const char* picture;
    const char* name;
    const char* description;
};

// Rows are tied to their gift by the type in the first field, which is passed on with them. A new
// gift needs a row here before the manager has a picture and words for it.
constexpr GiftLook kGifts[] = {
    {Type::Decrease, "boosters/decrease", "Big bomb", "Halves the number on every brick. One goes off right away!"},
    {Type::LastRow, "boosters/last_row", "Saucer", "Beams up the lowest row of bricks. One flies in right away!"},
    {Type::ColumnBooster, "boosters/column", "Rocket", "Clears the column you tap. One launches right away!"},
    {Type::PlusBall, "boosters/plus_balls", "Extra balls", "Adds 15 balls for the level. One is used right away!"},
    {Type::Coin, "gifts/coins", "Coins", "A heap of coins to spend as you like."},
    {Type::Mirror, "gifts/mirror", "Mirror shot", "Twice the balls in your next volley, flying both left and right."},
    {Type::Triple, "gifts/triple", "Triple shot", "Three times the balls in your next volley, from three places."},
    {Type::Key, "icons/key", "Key", "Opens a later gift for free."},
    {Type::Strong, "gifts/strong", "Strong balls", "Every ball of your next volley hits twice as hard."},
    {Type::Bounce, "gifts/bounce", "Bouncy balls", "Every ball of your next volley bounces off the floor once."},
    {Type::BlackHole, "brick_icons/black_hole", "Black hole", "Break it, and it swallows three bricks."},
    {Type::NewBalls, "gifts/new_balls", "More balls", "They stay with you for the rest of the level."},
    {Type::FireBall, "gifts/fire_ball", "Fireball", "The last ball of your next volley burns every brick it hits."},
};

void AddBoxAndContent(const Window& window, QvGiftManager& gifts) {
    constexpr Vec2 kContentAt{0, 300};
    Node& stage = window.panel.AddChild("stage");
    kit::AddRays(stage, kContentAt, 560).name = "rays";
    Node& present = stage.AddChild("present", {0, 20});
    kit::AddPart(present, "box", "gifts/box", {0, 115});
    kit::AddPart(present, "lid", "gifts/lid", {0, 280});

    Node& content = stage.AddChild("content", kContentAt);
    for (const GiftLook& look : kGifts) {
        // All thirteen pictures lie at the same point, so they would cover each other if shown
        // together.
        Node& picture = kit::Bob(kit::AddIcon(content, look.picture, {}, 280).node(), 2);
        // Cancels a scale of kContentScale on the parent: were it 2, the picture would be at 0.5,
        // and the two would multiply back to 280 pixels.
        picture.SetScale(1 / QvGiftManager::kContentScale);
        gifts.giftImages.push_back({look.type, picture, look.name, look.description});
    }

    Node& words = stage.AddChild("words");
    gifts.giftAmoutnText =
        kit::AddLabel(words, "", {.at = {165, 210}, .size = 68, .colour = kit::kGold, .align = Align::Left});
    gifts.giftName = kit::AddLabel(words, "", {.at = {0, -60}, .size = 68, .box = {720, 90}});
    gifts.giftDescription = kit::AddParagraph(words, "", {0, -165}, {720, 120});
    // The teaser hangs on the stage and not on `words`, as it takes the same place as the
    // description and has to show without it.
    kit::AddLabel(stage, "What's inside?", {.at = {0, -190}, .size = 56, .colour = kit::kMuted}).node().name = "teaser";

    ParticleStyle firework = kit::Fountain("fx/confetti", 44);
    firework.size = {22, 36};
    firework.colours = kit::Confetti().colours;
    gifts.fireworkParticle = kit::AddParticles(stage, firework, {0, 200});
    gifts.giftObject = content;
    // Sits on the stage, above the box, the lid, the contents and the texts, so one animation can
    // reach them all. Check "gifts/box" before renaming any of these nodes.
    gifts.giftSpine = stage.Add<Animator>("gifts/box");
}

void AddButtons(const Window& window, QvGiftManager& gifts) {
    // The two price buttons share this place, so they are alternatives. They span -388 to -252 and
    // the video button -543 to -407, which leaves 19 between, so a price and the video can stand
    // together. The free button, at -458 to -322, overlaps both places and needs them empty.
    constexpr Vec2 kMainAt{0, -320};
    constexpr Vec2 kSize{600, 136};
    gifts.coins100 =
        kit::AddPriceButton(window, "buy", QvGiftManager::kGiftPrice, {.text = "Take it", .at = kMainAt, .size = kSize})
            .OnClick(gifts, &QvGiftManager::GetFor100);
    gifts.keyButton =
        kit::AddPriceButton(window, "key", 1, {.text = "Take it", .at = kMainAt, .size = kSize, .icon = "icons/key"})
            .OnClick(gifts, &QvGiftManager::GetForKey);
    gifts.justGet = kit::AddButton(window, "free", {.text = "Take it free!", .at = {0, -390}, .size = kSize})
                        .OnClick(gifts, &QvGiftManager::GiveGift);
    gifts.claimReward = kit::AddButton(
        window, "video",
        {.text = "Take it free", .at = {0, -475}, .size = kSize, .colour = Colour::Yellow, .icon = "icons/video"});
    MakeRewardButton(gifts.claimReward->node(), Location::Gift);
    gifts.declineButton = kit::AddCloseButton(window).OnClick(gifts, &QvGiftManager::HideGiftWindow);
}

}  // namespace

void BuildGiftWindow(FieldSlots& field) {
    auto& gifts = field.world.AddChild("Gifts").Add<QvGiftManager>();
    const Window window = kit::AddWindow(field.windows, "gift", {860, 1200}, {.title = "A gift!"});
    AddBoxAndContent(window, gifts);
    AddButtons(window, gifts);
    QvUIMainController::Instance->giftWindow = window.panel;
}

}  // namespace sf
