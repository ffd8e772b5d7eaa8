/*
 * Builds the player's card: the button in the menu, the profile window with totals and challenge
 * records, and the editor for name, avatar and frame. The avatar in its frame comes from
 * `AddProfileImage` in all three places. An avatar or frame is known by its position in the lists
 * below, and that index runs from the choice buttons into `QvProfile` and back into the gold
 * outlines, which read the picked index in every frame. The window and the editor fill handles in
 * `QvProfile` and `QvUIMainController`, which write the texts later.
 */
#include "scenes/progression/PlayerCard.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "challenges/endpanel/EndPanelController.h"
#include "scenes/progression/Pieces.h"
#include "scenes/progression/Progression.h"
#include "ui/card/QvProfile.h"

namespace sf {
namespace {

/// The profile stores positions in these two lists, so new entries go at the end.
constexpr std::string_view kAvatars[] = {"astronaut", "alien", "cat",     "fox",   "panda",
                                         "robot",     "frog",  "penguin", "pilot", "bunny"};
// The first entry has a special part: `AddFrame` gives it no charm and `AddProfileImage` makes it
// the default frame. Every other name needs a second picture that ends in "_charm".
constexpr std::string_view kFrames[] = {"plain", "royal", "garden", "frost", "blaze", "orbit"};
constexpr int kLongestName = 16;

// `index` has to be a position in `kAvatars`, as nothing checks it here; 2 gives "avatars/cat".
Sprite AvatarPicture(int index) {
    return fmt::format("avatars/{}", kAvatars[index]);
}

// The charm is a child of the frame, so it hides and moves with it. Its place and size follow
// `size`: a frame of 290 has a charm of 104.4 at (-101.5, 107.3), its upper left corner.
Node& AddFrame(Node& parent, int index, float size) {
    Node& frame = kit::AddIcon(parent, fmt::format("frames/{}", kFrames[index]), {}, size).node();
    if (index == 0) return frame;
    const Sprite charm = fmt::format("frames/{}_charm", kFrames[index]);
    Node& corner = kit::AddIcon(frame, charm, Vec2{-0.35f, 0.37f} * size, size * 0.36f).node();
    corner.SetRotation(20);
    kit::Pulse(kit::Sway(corner, 10), 0.08f);
    return frame;
}

/// A button of the editor, outlined while `picked` holds its index.
Node& AddChoice(const Window& editor, std::string_view kind, int index, Vec2 at, float size, const int& picked,
                std::function<void()> pick) {
    // `picked` is kept by reference and read in every frame, so it must be a field of something
    // that outlives the button, as the two indices in `QvProfile` are meant to be, and not a
    // temporary value.
    kit::SlabButton& button =
        kit::AddBareButton(editor, editor.ControlName(fmt::format("{}{}", kind, index)), at, {size, size});
    button.OnClick(std::move(pick));
    // Larger than the button by 14, so 7 stick out on every side. It is added before the caller
    // puts a picture on the face, and so lies beneath it as a rim.
    Node& mark = kit::AddImage(*button.face, "ui/rounded", {}, {size + 14, size + 14}, kit::kGold).node();
    // The callback belongs to the button because it hides the mark; on the mark itself it could
    // not run again to show it.
    WhileShown(button.node(), [&mark, &picked, index] { mark.SetActive(picked == index); });
    return *button.face;
}

void AddAvatarChoices(const Window& editor, QvProfile& card) {
    constexpr int kColumns = 5;
    constexpr float kSize = 142, kStep = 166;
    kit::AddLabel(editor, "Avatar", {.at = {0, 280}, .size = 46});
    kit::AddWell(editor, {0, 55}, {860, 360});
    for (int i = 0; i < std::ssize(kAvatars); ++i) {
        // The whole-number division comes first and picks the row. Avatar 7 is in column 2 of row
        // 1, at a height of 138 - 166 = -28. The rows at 138 and -28 lie evenly about the well's
        // centre of 55; a third at -194 would fall outside its height of 360.
        const Vec2 at{kit::Spread(i % kColumns, kColumns, kStep), 138 - i / kColumns * kStep};
        Node& face =
            AddChoice(editor, "avatar", i, at, kSize, card.newAvatarIndex, [&card, i] { card.SetNewAvatar(i); });
        kit::AddIcon(face, AvatarPicture(i), {}, kSize);
    }
}

void AddFrameChoices(const Window& editor, QvProfile& card) {
    constexpr float kSize = 120, kRowY = -330;
    kit::AddLabel(editor, "Frame", {.at = {0, -195}, .size = 46});
    kit::AddWell(editor, {0, kRowY}, {860, 180});
    for (int i = 0; i < std::ssize(kFrames); ++i) {
        const Vec2 at{kit::Spread(i, std::size(kFrames), 138), kRowY};
        Node& face = AddChoice(editor, "frame", i, at, kSize, card.newFrameIndex, [&card, i] { card.SetNewFrame(i); });
        // Covers the middle of the gold mark, which would otherwise show through the opening of
        // the frame as a full square instead of a rim.
        kit::AddImage(face, "ui/rounded", {}, {kSize, kSize}, kit::kInk);
        AddFrame(face, i, kSize);
    }
}

// Picks go to `SetNewAvatar` and `SetNewFrame` at once, but `ConfrimChanges` is called from the
// save button alone. The close button just hides the editor.
void BuildEditor(Node& parent, QvProfile& card) {
    const Window editor =
        kit::AddWindow(parent, "editor", {940, 1400}, {.title = "Edit profile", .colour = Colour::Blue, .shade = true});
    card.submenuPopup = editor.root;
    // Binds to the node that `editor.root` refers to. The local `editor` itself is gone by the
    // time of a click, so it must not be captured by reference.
    kit::AddCloseButton(editor).OnClick([&root = editor.root] { root.Hide(); });
    card.profileImageEdit = AddProfileImage(editor, {-290, 460}, 270);
    kit::AddLabel(editor, "Tap to type your name", {.at = {140, 540}, .size = 36, .colour = kit::kMuted});
    TextField& name = kit::AddTextField(editor, "editor.name", {140, 445}, {540, 116});
    name.maxLength = kLongestName;
    // Called when the player ends the edit and not for each letter.
    name.onEndEdit.Add(card, &QvProfile::UpdateName);
    // Both handles of the controller refer to this one field.
    card.inputField = card.tmproInputField = name;
    // The field takes no more letters than this, so the player is shown how many are left.
    Label& room = kit::AddLabel(editor, "", {.at = {405, 358}, .size = 32, .align = Align::Right});
    // A name of 5 letters reads "5/16" in the muted colour; at 16 of 16 the text turns gold.
    WhileShown(room.node(), [&room, &name] {
        room.text = fmt::format("{}/{}", name.Length(), name.maxLength);
        room.style.colour = name.Length() < name.maxLength ? kit::kMuted : kit::kGold;
    });

    AddAvatarChoices(editor, card);
    AddFrameChoices(editor, card);
    kit::AddButton(editor, "save", {.text = "Save", .at = {0, -555}, .icon = "icons/check"})
        .OnClick(card, &QvProfile::ConfrimChanges);
}

// Gives back the label of the number, which reads "0" until its holder writes to it.
Label& AddTotal(Node& panel, float x, Sprite icon, std::string caption) {
    Node& card = kit::AddCard(panel, {x, 200}, {400, 150});
    kit::AddIcon(card, icon, {-120, 4}, 104);
    kit::AddLabel(card, std::move(caption), {.at = {55, 38}, .size = 34, .colour = kit::kMuted});
    return kit::AddLabel(card, "0", {.at = {55, -20}, .size = 56, .box = {230, 70}});
}

void AddRecords(Node& panel, QvUIMainController& ui) {
    struct Record {
        std::string_view picture;
        MinigameType type;
        // A reference to the handle inside the controller, so that the assignment in the loop
        // below fills the controller's field and not a copy.
        Handle<Label>& label;
    };
    const Record records[] = {{"balls100", MinigameType::Balls100, ui.ballsBestScoreProfile},
                              {"hide", MinigameType::HideNSeek, ui.hideBestScoreProfile},
                              {"snake", MinigameType::Snake, ui.snakeBestScoreProfile},
                              {"golf", MinigameType::Golf, ui.golfBestsScoreProfile},
                              {"arcanoid", MinigameType::Arcanoid, ui.arcanoidBestScoreProfile}};
    kit::AddLabel(panel, "Challenge records", {.at = {0, 65}, .size = 46});
    // The rows are 116 high with gaps of 12, and the fifth has its centre at -557. A sixth would
    // be at -685 and so needs a taller window.
    float y = -45;
    for (const Record& record : records) {
        Node& row = kit::AddWell(panel, {0, y}, {820, 116});
        kit::AddIcon(row, fmt::format("challenges/cards/{}", record.picture), {-335, 0}, 110);
        kit::AddLabel(row, MinigameTitle(record.type), {.at = {-262, 0}, .size = 40, .align = Align::Left});
        record.label = kit::AddLabel(
            row, "", {.at = {215, 0}, .size = 36, .colour = kit::kGold, .box = {330, 60}, .align = Align::Right});
        y -= 128;
    }
}

void BuildProfileWindow(MenuSlots& menu, QvProfile& card) {
    QvUIMainController& ui = menu.ui;
    const Window window = kit::AddWindow(menu.windows, "profile", {920, 1360}, {.title = "Profile"});
    ui.profileWindow = window.panel;
    kit::AddCloseButton(window).OnClick(ui, &QvUIMainController::ProfileToggle);
    kit::AddGlow(window, kit::kCyan.WithAlpha(0.35f), {-270, 440}, 420);
    card.profileImageProfile = AddProfileImage(window, {-270, 440}, 290);
    card.playerNameProfile =
        kit::AddLabel(window, "", {.at = {150, 515}, .size = 64, .box = {500, 90}, .align = Align::Left});
    card.levelNumProfile =
        kit::AddLabel(window, "", {.at = {-100, 390}, .size = 60, .colour = kit::kGold, .align = Align::Left});
    kit::AddButton(window, "edit", {.text = "Edit", .at = {270, 385}, .size = {280, 116}, .icon = "menu_icons/pencil"})
        .OnClick(card, &QvProfile::OpenEditor);
    ui.starsAmountProfile = AddTotal(window, -210, "icons/star", "Stars");
    ui.propsAmount = AddTotal(window, 210, "boosters/column", "Boosters");
    AddRecords(window, ui);

    // The editor hangs from the root of the window and not from its panel, so hiding the panel
    // alone does not hide the editor.
    BuildEditor(window.root, card);
    // Each visit begins with the editor closed, even if it was open at the end of the last one,
    // and with fresh scores and booster counts. `submenuPopup` is set by `BuildEditor`, which
    // therefore has to run before the window shows.
    WhenShown(window.panel, [&card, &ui] {
        card.submenuPopup->Hide();
        ui.UpdateChallengeScore();
        ui.UpdatePropsAmount();
    });
}

}  // namespace

QvProfileImage& AddProfileImage(Node& parent, Vec2 at, float size) {
    Node& node = parent.AddChild("profileImage", at);
    auto& view = node.Add<QvProfileImage>();
    const float pictureSize = size * 0.76f;
    view.defaultAvatar = kit::AddIcon(node, AvatarPicture(0), {}, pictureSize).node();
    view.avatarImage = kit::AddIcon(node, AvatarPicture(0), {}, pictureSize);
    // Makes one frame for each entry in the order of `kFrames`, so that an index means the same
    // frame here and in the editor. The two lines after this loop rely on the list being filled:
    // `front()` of an empty one is undefined.
    for (int i = 0; i < std::ssize(kFrames); ++i) view.spineFrames.emplace_back(AddFrame(node, i, size));
    view.defaultFrame = view.spineFrames.front();
    view.UpdateFrame(0);
    return view;
}

void BuildPlayerCard(MenuSlots& menu) {
    auto& card = menu.services.AddChild("PlayerCard").Add<QvProfile>();
    // Filled in the order of `kAvatars`, so that the index which an avatar button passes to
    // `SetNewAvatar` finds the same picture in this list.
    for (int i = 0; i < std::ssize(kAvatars); ++i) card.avatarImages.push_back(AvatarPicture(i));

    kit::SlabButton& button = kit::AddBareButton(menu.profileCard, "menu.profile", {}, {130, 130});
    button.OnClick(menu.ui, &QvUIMainController::ProfileToggle);
    card.profileImageMenu = AddProfileImage(*button.face, {0, 4}, 140);
    card.levelNumMenu = kit::AddTag(*button.face, "", {0, -56}, 112).label;
    card.playerNameMenu =
        kit::AddLabel(menu.profileCard, "", {.at = {350, 56}, .size = 34, .box = {520, 46}, .align = Align::Left});
    BuildProfileWindow(menu, card);
}

}  // namespace sf
