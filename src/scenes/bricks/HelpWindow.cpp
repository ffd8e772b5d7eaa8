/*
 * Builds the help window from the pages in the tuning data: each page is a title over a column of
 * cards, with a dot for it in the footer. The pages lie on top of one another, and a `HelpPages`
 * component on the panel shows one of them. The arrow buttons call its `Turn` with -1 or 1.
 */
#include "scenes/bricks/HelpWindow.h"

#include <string>
#include <vector>

#include "scenes/bricks/Parts.h"
#include "scenes/field/FieldSlots.h"
#include "scenes/kit/Kit.h"
#include "ui/QvUIMainController.h"

namespace sf {

namespace {

constexpr Vec2 kWindowSize{960, 1540};
constexpr Vec2 kCardSize{864, 206};
// A card's height of 206 and a gap of 16.
constexpr float kCardStep = 222;
constexpr float kFooterY = -656;
constexpr float kDotStep = 44;

/// Shows one page at a time; the last is followed by the first.
class HelpPages : public Component {
public:
    // Both lists run in step: `dots[i]` belongs to `pages[i]`, and `Turn` uses one index for the
    // two.
    std::vector<Handle<Node>> pages;
    std::vector<Handle<Image>> dots;

    void Turn(int by) {
        const int count = static_cast<int>(pages.size());
        // Adding `count` keeps the sum from going negative: with 5 pages, -1 from page 0 gives (0
        // - 1 + 5) % 5 = 4, the last page. There must be at least one page.
        open_ = (open_ + by + count) % count;
        for (int i = 0; i < count; ++i) {
            pages[i]->SetActive(i == open_);
            dots[i]->colour = i == open_ ? kit::kGold : kit::kLine;
        }
    }

private:
    int open_ = 0;
};

/// Puts the bricks' tuning value in the place of each "{name}".
std::string WithTunedValues(std::string text) {
    // The search starts afresh after each replacement; a number has no brace in it, so the loop
    // ends once the last name is gone.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{')) {
        // Counts from one brace to the other: for "{abc}" it is 4, so the name takes 3 characters
        // and the replacement covers 5.
        const std::size_t length = text.find('}', open) - open;
        const int value = brick_parts::Tuning()[text.substr(open + 1, length - 1)].Int();
        text.replace(open, length + 1, std::to_string(value));
    }
    return text;
}

void AddEntry(Node& page, const Data& entry, float y) {
    Node& card = kit::AddCard(page, {0, y}, kCardSize);
    Node& well = kit::AddWell(card, {-328, 0}, {172, 172});
    kit::Pulse(kit::AddIcon(well, entry["picture"].Text(), {}, 148).node(), 0.025f, 2.2f);
    kit::AddLabel(card, entry["name"].Text(),
                  {.at = {96, 62}, .size = 44, .colour = kit::kGold, .box = {630, 56}, .align = Align::Left});
    kit::AddLabel(card, WithTunedValues(entry["text"].Text()),
                  {.at = {96, -28}, .size = 32, .box = {630, 124}, .align = Align::Left, .wrap = true, .edge = false});
}

Node& AddPage(const Window& window, const Data& content) {
    Node& page = window.panel.AddChild("page");
    kit::AddLabel(page, content["title"].Text(), {.at = {0, window.Top() - 36}, .size = 48, .colour = kit::kCyan});
    float y = window.Top() - 192;
    for (const Data& entry : content["entries"].Items()) {
        AddEntry(page, entry, y);
        y -= kCardStep;
    }
    return page;
}

}  // namespace

void BuildHelpWindow(FieldSlots& field) {
    // The main controller must exist before the window is built.
    QvUIMainController& ui = *QvUIMainController::Instance;
    const Window window = kit::AddWindow(field.windows, "help", kWindowSize, {.title = "How to play"});
    ui.helpWindow = window.panel;
    kit::AddCloseButton(window).OnClick(ui, &QvUIMainController::ContinueGameplay);

    auto& book = window.panel.Add<HelpPages>();
    const Data pages = Data::Load("tuning/help")["pages"];
    for (int i = 0; i < pages.Size(); ++i) {
        book.pages.push_back(AddPage(window, pages[i]));
        book.dots.push_back(kit::AddIcon(window, "ui/circle", {kit::Spread(i, pages.Size(), kDotStep), kFooterY}, 24));
    }
    // A turn by 0 stays on the first page, but hides the others and colours the dots. It has to
    // come after the loop that fills both lists.
    book.Turn(0);

    kit::AddIconButton(window, "previous", "icons/arrow_left", {-300, kFooterY}, Colour::Blue, 120)
        .OnClick(book, &HelpPages::Turn, -1);
    kit::AddIconButton(window, "next", "icons/arrow_right", {300, kFooterY}, Colour::Green, 120)
        .OnClick(book, &HelpPages::Turn, 1);
}

}  // namespace sf
