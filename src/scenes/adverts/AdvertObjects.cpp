/*
 * Builds the nodes for the house adverts and the reminders under the services node and connects
 * them to their components. BuildAdverts reads the tuning data, fills in the network with its
 * topics, times, card and banner strip, and then hands it to the manager. The card and the strip
 * are both built hidden. The reminder components are added separately, in an order that matters.
 */
#include "scenes/adverts/AdvertObjects.h"

#include "scenes/field/FieldMeasures.h"
#include "scenes/kit/Kit.h"
#include "services/adverts/QV_AdMob_Manager.h"
#include "services/adverts/house/HouseAdNetwork.h"
#include "services/notifications/QV_NotificationsManager.h"
#include "services/notifications/Reminders.h"

namespace sf {
namespace {

// Over the play field's display, under the store and every window.
constexpr int kBannerOrder = CanvasOrder::kMenuScreen - 10;

std::vector<HouseTopic> ReadTopics(const Data& data) {
    std::vector<HouseTopic> topics;
    for (const Data& topic : data.Items()) {
        // The values go in by position, so they must follow the order of HouseTopic's fields; the
        // first four are all read as text and could be swapped unnoticed.
        topics.push_back({topic["title"].Text(), topic["text"].Text(), topic["hint"].Text(), topic["picture"].Text(),
                          topic["glow"].Colour()});
    }
    // An empty list is treated as an error in the data, so the network can count on having a
    // topic.
    if (topics.empty()) data.Reject("must hold a card");
    return topics;
}

void BuildStrip(Node& canvas, HouseAdNetwork& network) {
    // The banner's top is measured from the middle of the canvas, so adding half the height gives
    // its distance from the bottom edge. A canvas 1920 high with the top at -800, for instance,
    // would give a strip of 160.
    const Vec2 size = {kCanvasSize.x, kCanvasSize.y / 2 + field::kBannerTop};
    Node& strip = canvas.AddChild("Banner", {}, size);
    network.strip = strip;
    kit::AddFill(strip, kit::kInk, {}, size);
    // The line is 4 high and centred 2 below the strip's upper edge, so it sits just inside it.
    kit::AddFill(strip, kit::kLine, {0, size.y / 2 - 2}, {size.x, 4});

    // In a strip 160 high the button would run from -72 to 64, which keeps it clear of the line at
    // the top.
    auto& button = kit::AddBareButton(strip, "advert.banner", {0, -4}, {size.x, size.y - 24});
    button.OnClick(network, &HouseAdNetwork::OpenBanner);
    Node& face = *button.face;
    network.stripPicture = kit::AddImage(face, "ui/app_icon", {-420, 0}, {170, 104});
    network.stripTitle = kit::AddLabel(
        face, "", {.at = {20, 24}, .size = 42, .colour = kit::kGold, .box = {660, 52}, .align = Align::Left});
    network.stripHint = kit::AddLabel(
        face, "", {.at = {20, -24}, .size = 32, .colour = kit::kMuted, .box = {660, 42}, .align = Align::Left});
    kit::AddIcon(face, "icons/info", {450, 0}, 72);
    strip.Hide();
}

void BuildCardTimer(Node& screen, HouseCard& card) {
    Node& timer = screen.AddChild("Timer", {0, -690});
    card.timer = timer;
    card.countdown = kit::AddLabel(timer, "", {.at = {0, 50}, .size = 52});
    card.progress = kit::AddProgressBar(timer, {0, -30}, {760, 48}, Colour::Yellow).fill;

    // The gift and the warning share one node that the card holds, so they can be shown or hidden
    // together without touching the countdown.
    Node& note = timer.AddChild("RewardNote");
    card.rewardNote = note;
    kit::Sway(kit::AddIcon(note, "icons/gift", {390, -20}, 120).node(), 8, 1);
    kit::AddLabel(note, "Close early and there is no reward", {.at = {0, -120}, .size = 34, .colour = kit::kMuted});
}

HouseCard& BuildCard(Node& canvas) {
    // The component sits on the canvas and not on the screen node, so hiding the screen does not
    // hide the node that carries it.
    auto& card = canvas.Add<HouseCard>();
    Node& screen = canvas.AddChild("Advert");
    card.screen = screen;
    kit::AddBlocker(screen);
    kit::AddSky(screen);
    kit::AddImage(screen, "ui/logo", {0, 770}, {440, 240});

    const Window window = kit::AddWindow(screen, "advert", {920, 1060}, {.at = {0, 10}});
    // The window itself stays shown; whether the advert is visible depends on the screen node
    // around it.
    window.root.Show();
    card.panel = window.panel;
    card.title = window.title;
    kit::AddCloseButton(window).OnClick(card, &HouseCard::Skip);
    Node& stage = kit::AddWell(window, {0, 150}, {820, 540});
    // The rays are 860 across in a well of 820 by 540, so without clipping they would spill over
    // the panel.
    stage.clipsChildren = true;
    card.glow = kit::AddRays(stage, {}, 860, kit::kWhite);
    card.picture = kit::AddImage(stage, "ui/app_icon", {}, {740, 420});
    kit::Bob(card.picture->node(), 12, 1.8f);
    kit::AddParticles(stage, kit::Twinkle({760, 480}));
    // The well ends at -120, this text spans -150 to -350 and the hint spans -395 to -455, so none
    // of them overlap.
    card.text = kit::AddParagraph(window, "", {0, -250}, {800, 200}, 48);
    card.hint = kit::AddLabel(window, "", {.at = {0, -425}, .size = 40, .colour = kit::kCyan, .box = {800, 60}});

    BuildCardTimer(screen, card);
    screen.Hide();
    return card;
}

}  // namespace

void BuildAdverts(Node& services) {
    const Data data = Data::Load("tuning/adverts");
    Node& adverts = services.AddChild("Adverts");
    // At 800 the card covers the windows, message box and loading cover, and only the splash lies
    // above it. The banner needs its own canvas because it sorts at 90, below even the menu's sky.
    Node& top = adverts.AddCanvas("AdvertCanvas", CanvasOrder::kAdverts);

    auto& network = adverts.Add<HouseAdNetwork>();
    network.topics = ReadTopics(data["house"]["cards"]);
    network.interstitialSeconds = data["house"]["interstitialSeconds"].Float();
    network.rewardedSeconds = data["house"]["rewardedSeconds"].Float();
    network.card = BuildCard(top);
    BuildStrip(adverts.AddCanvas("BannerCanvas", kBannerOrder), network);

    auto& manager = adverts.Add<QV_AdMob_Manager>();
    // The manager gets the network once its card and strip exist, and before Configure is called.
    manager.network = network;
    manager.Configure(data);
}

void BuildReminders(Node& services) {
    // This one first: its start cancels whatever is scheduled.
    services.AddChild("NotificationSystem").Add<NotificationSystem>();
    services.AddChild("DailyReminder").Add<QvNotificationManager>();
    services.AddChild("Notifications").Add<QV_NotificationsManager>().Configure(Data::Load("tuning/notifications"));
}

}  // namespace sf
