/*
 * Builds the leaderboard window and the LeaderboardManager that feeds it. BuildLeaderboard loads
 * the rivals from tuning into the manager, then gives it the map button, the scrolling list and
 * the two focus buttons. The list receives BuildRow as its template, so a row is made empty, with
 * handles in its LeaderboardInfoCard for the values to be filled in later.
 */
#include "scenes/progression/Pieces.h"
#include "scenes/progression/PlayerCard.h"
#include "scenes/progression/Progression.h"
#include "ui/leaderboard/LeaderboardInfoCard.h"

namespace sf {
namespace {

constexpr Vec2 kRowSize{850, 144};
constexpr Vec2 kBadgeAt{-358, 2};

// Adds the entries {1, 1}, {2, 1}, {3, 1} and {4, kLargestAmount}: a starting place, then how many
// places the badge covers. Each medal carries its own label, while from fourth place on a plain
// number acts as both badge and label.
void AddBadges(Node& row, LeaderboardInfoCard& card) {
    int rank = 1;
    for (const char* medal : {"ranks/gold", "ranks/silver", "ranks/bronze"}) {
        Node& badge = kit::AddIcon(row, medal, kBadgeAt, 124).node();
        card.ranks.push_back({rank++, 1, badge, kit::AddLabel(badge, "", {.at = {0, 10}, .size = 48})});
    }
    Label& number = kit::AddLabel(row, "", {.at = kBadgeAt, .size = 48, .box = {104, 70}});
    card.ranks.push_back({rank, kLargestAmount, number.node(), number});
}

// Works from the row alone, as the list's template. The two backgrounds, othersData and yourData,
// lie in the same spot at full size, so one of them should show at a time.
void BuildRow(Node& row) {
    row.size = kRowSize;
    auto& card = row.Add<LeaderboardInfoCard>();
    card.othersData = {kit::AddCard(row, {}, kRowSize)};
    card.yourData = {kit::AddSlab(row, Colour::Purple, {}, kRowSize)};
    AddBadges(row, card);
    card.avatar = AddProfileImage(row, {-232, 3}, 128);
    card.playerName = {kit::AddLabel(row, "", {.at = {35, 26}, .size = 44, .box = {370, 58}, .align = Align::Left})};
    card.levelReached = {
        kit::AddLabel(row, "", {.at = {-150, -26}, .size = 36, .colour = kit::kCyan, .align = Align::Left})};
    card.trophiesAmount = {kit::AddCounter(row, "icons/star", {325, 3}, 170).label};
}

// The initialisers must stay in the order in which RankingData declares its fields, or this will
// not compile.
LeaderboardManager::RankingData ReadRival(const Data& data) {
    return {.playerName = data["name"].Text(),
            .trophies = data["stars"].IntIn(0, kLargestAmount),
            .frameIndex = data["frame"].Int(),
            .avatarIndex = data["avatar"].Int(),
            .levelReached = data["level"].IntIn(1, kLargestAmount)};
}

}  // namespace

void BuildLeaderboard(MenuSlots& menu) {
    const Data tuning = Data::Load("tuning/leaderboard");
    auto& board = menu.services.AddChild("Leaderboard").Add<LeaderboardManager>();
    board.maxPlayerAmount = tuning["playerCount"].IntIn(1, kLargestAmount);
    for (const Data& rival : ItemsOf(tuning["rows"])) board.rankingData.push_back(ReadRival(rival));
    board.leaderboardIcon = AddMapButton(menu, MapSlot::Ranks, "map.ranks", "icons/trophy", "Ranks").button;

    const Window window = kit::AddWindow(menu.windows, "ranks", {960, 1540}, {.title = "Leaderboard", .at = {0, -30}});
    menu.ui.leaderBoardWindow = window.panel;
    kit::AddCloseButton(window).OnClick(menu.ui, &QvUIMainController::LeaderboardToggle);

    Node& view = kit::AddWell(window, {0, 60}, {890, 1230}).AddChild("rows", {}, {890, 1214});
    // A row of 144 with a spacing of 10 takes 154, so a height of 1214 holds between seven and
    // eight rows; clipping cuts off the one at the edge.
    view.clipsChildren = true;
    auto& list = view.Add<RankingData_CustomScrollRect>();
    list.content = view;
    list.spawnOffset = {10, 10};
    list.spacing = 10;
    list.elementTemplate = {"row", BuildRow};
    board.rankingDataList = list;

    constexpr Vec2 kButtonSize{400, 124};
    // No click handler is attached here to either focus button; the manager just gets hold of
    // them.
    board.focusFirstPlace = kit::AddButton(
        window, "top",
        {.text = "Top", .at = {-215, -650}, .size = kButtonSize, .colour = Colour::Blue, .icon = "icons/trophy"});
    board.focusPlayer = kit::AddButton(window, "me", {.text = "My place", .at = {215, -650}, .size = kButtonSize});
}

}  // namespace sf
