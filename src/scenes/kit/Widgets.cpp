/*
 * Composes labels, pictures, panels, bars and scroll areas out of nodes with components. AddLabel
 * and AddPart add one child node with its component; larger builders nest such calls and return
 * references to the parts that a caller changes later. Those references point into the node tree,
 * so they must not outlive the nodes. AmountRow adds behaviour over time: it lays out an icon and
 * its text again when the text changes.
 */
#include "scenes/kit/Widgets.h"

#include "scenes/kit/Motion.h"
#include "scenes/kit/Particles.h"

namespace sf::kit {
namespace {

constexpr int kSkyOrder = -1000;

/// Keeps an icon and the label after it centred as one.
class AmountRow : public Component {
public:
    AmountRow(Node& icon, Label& label) : icon_(icon), label_(label) {}

    // Lays out on enabling, so that the row does not first show its icon and text on top of each
    // other.
    void OnEnable() override { OnAnimate(); }
    void OnAnimate() override {
        // `laidOut_` is unset at first, so an empty text is laid out once too. Only the text is
        // compared: a new icon size or text size moves nothing until the text changes as well.
        if (laidOut_ == label_->text) return;
        laidOut_ = label_->text;
        const float textWidth = MeasureText(label_->text, label_->style.size).x;
        const float lead = icon_->size.x * kLeadPerIconWidth;
        // An icon 70 wide gives a lead of 81.2. With a text 100 wide the row takes 181.2, so the
        // icon's centre falls at -55.6 and the text runs from -9.4 to 90.6.
        const float left = -(lead + textWidth) / 2;
        icon_->SetPosition({left + icon_->size.x / 2, 0});
        label_->node().SetPosition({left + lead, 0});
    }

private:
    static constexpr float kLeadPerIconWidth = 1.16f;

    Handle<Node> icon_;
    Handle<Label> label_;
    std::optional<std::string> laidOut_;
};

Sprite BadgeSprite(Colour colour) {
    return colour == Colour::Night ? std::string("ui/badge") : std::string("ui/badge_").append(NameOf(colour));
}

}  // namespace

Label& AddLabel(Node& parent, std::string text, const LabelOptions& options) {
    TextStyle style{.size = options.size, .colour = options.colour, .align = options.align, .wrap = options.wrap};
    if (!options.edge) style.edge = 0;
    return parent.AddChild("label", options.at, options.box).Add<Label>(std::move(text), style);
}

Label& AddParagraph(Node& parent, std::string text, Vec2 at, Vec2 box, float size) {
    return AddLabel(parent, std::move(text), {.at = at, .size = size, .box = box, .wrap = true, .edge = false});
}

Image& AddImage(Node& parent, Sprite sprite, Vec2 at, Vec2 size, Rgba tint) {
    const std::string path = sprite ? sprite.Info().name : "image";
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return AddPart(parent, path.substr(path.rfind('/') + 1), sprite, at, size, tint);
}

Image& AddPart(Node& parent, std::string name, Sprite sprite, Vec2 at, Vec2 size, Rgba tint) {
    return parent.AddChild(std::move(name), at, size).Add<Image>(sprite, tint);
}

Image& AddIcon(Node& parent, Sprite sprite, Vec2 at, float size) {
    return AddImage(parent, sprite, at, {size, size});
}

Image& AddFill(Node& parent, Rgba colour, Vec2 at, Vec2 size) {
    return AddPart(parent, "fill", {}, at, size, colour);
}

Image& AddBackdrop(Node& parent, Rgba colour) {
    Image& backdrop = AddFill(parent, colour, {}, kCanvasSize);
    backdrop.node().fillsLetterbox = true;
    return backdrop;
}

Image& AddGlow(Node& parent, Rgba colour, Vec2 at, float size) {
    return AddImage(parent, "fx/glow", at, {size, size}, colour);
}

Node& AddRays(Node& parent, Vec2 at, float size, Rgba colour) {
    Node& halo = parent.AddChild("halo", at);
    AddGlow(halo, colour.WithAlpha(colour.a * 0.55f), {}, size);
    // Only the rays spin, so the halo node stays free for the caller to move or animate. The two
    // layers split the colour's alpha into 0.55 and 0.45.
    Spin(AddImage(halo, "fx/rays", {}, {size, size}, colour.WithAlpha(colour.a * 0.45f)).node(), -14);
    return halo;
}

Node& AddSlab(Node& parent, Colour colour, Vec2 at, Vec2 size) {
    return AddPart(parent, "slab", SlabSprite(colour), at, size).node();
}

Node& AddCard(Node& parent, Vec2 at, Vec2 size) {
    return AddImage(parent, "ui/card", at, size).node();
}

Node& AddWell(Node& parent, Vec2 at, Vec2 size) {
    return AddImage(parent, "ui/well", at, size).node();
}

Label& AddRibbon(Node& parent, std::string text, Vec2 at, Vec2 size, Colour colour) {
    Node& slab = AddSlab(parent, colour, at, size);
    return AddLabel(slab, std::move(text), {.at = {0, 6}, .size = size.y * 0.52f, .box = size - Vec2{70, 20}});
}

Label& AddBubble(Node& parent, std::string text, Vec2 at, Vec2 size) {
    Label& label =
        AddParagraph(AddImage(parent, "ui/bubble", at, size).node(), std::move(text), {0, 4}, size - Vec2{60, 36}, 42);
    // Set afterwards because AddParagraph takes no colour.
    label.style.colour = kInk;
    return label;
}

Labelled AddCounter(Node& parent, Sprite icon, Vec2 at, float width, std::string text) {
    Node& pill = AddPart(parent, "counter", "ui/pill", at, {width, 72}).node();
    // At a width of 220 the icon reaches from -134 to -46 and the text box from -42 to 90, clear
    // of the icon and 20 short of the right end.
    Label& label = AddLabel(pill, std::move(text), {.at = {24, 0}, .size = 42, .box = {width - 88, 60}});
    return {pill, label, AddPart(pill, "icon", icon, {20 - width / 2, 0}, {88, 88})};
}

Labelled AddAmount(Node& parent, Sprite icon, std::string text, Vec2 at, float size, Rgba colour) {
    Node& row = parent.AddChild("amount", at);
    Image& image = AddPart(row, "icon", icon, {}, Vec2{size, size} * 1.25f);
    // Left-aligned and without a box, so its position is the text's left edge, which is what
    // AmountRow sets.
    Label& label = AddLabel(row, std::move(text), {.size = size, .colour = colour, .align = Align::Left});
    row.Add<AmountRow>(image.node(), label);
    return {row, label, image};
}

Labelled AddBadge(Node& parent, std::string text, Vec2 at, Colour colour, float size) {
    Image& disc = AddPart(parent, "badge", BadgeSprite(colour), at, {size, size});
    Label& label = AddLabel(disc.node(), std::move(text), {.size = size * 0.58f, .box = Vec2{size, size} * 0.78f});
    return {disc.node(), label, disc};
}

Labelled AddTag(Node& parent, std::string text, Vec2 at, float width) {
    Image& tag = AddImage(parent, "ui/tag", at, {width, 44});
    return {tag.node(), AddLabel(tag.node(), std::move(text), {.size = 30, .box = {width - 16, 44}, .edge = false}),
            tag};
}

ProgressBar AddProgressBar(Node& parent, Vec2 at, Vec2 size, Colour colour) {
    Node& track = AddPart(parent, "bar", "ui/bar_track", at, size).node();
    Image& fill = AddPart(track, "fill", BarSprite(colour), {}, size - Vec2{12, 12});
    fill.fillAmount = 0;
    // A bar 44 high would give a text size of 27.28, so the floor of 30 holds there.
    return {track, fill, AddLabel(track, "", {.size = std::max(30.0f, size.y * 0.62f), .box = {size.x - 24, 0}})};
}

ScrollView& AddScrollArea(Node& parent, Vec2 at, Vec2 size, Vec2 contentSize) {
    auto& view = parent.AddChild("scroll", at, size).Add<ScrollView>();
    view.horizontal = contentSize.x > size.x;
    view.vertical = !view.horizontal;
    // How far the content's centre must shift to bring the starting edges together. Content 2000
    // high in a view 800 high is placed at -600, so its top lies at 400, level with the view's.
    // Shorter content has a negative slack and still starts at the top.
    const Vec2 slack = (contentSize - size) / 2;
    view.content = view.node().AddChild("content", view.horizontal ? Vec2{slack.x, 0} : Vec2{0, -slack.y}, contentSize);
    return view;
}

TextField& AddTextField(Node& parent, std::string controlName, Vec2 at, Vec2 size) {
    Node& well = AddWell(parent, at, size);
    AddImage(well, "ui/outline", {}, size, kLine);
    auto& field = well.Add<TextField>(std::move(controlName));
    field.selection = AddImage(well, "ui/rounded", {}, {}, Main(Colour::Blue).WithAlpha(0.75f)).node();
    field.label = AddLabel(well, "", {.size = size.y * 0.46f, .box = size - Vec2{50, 16}});
    field.caret = AddFill(well, kCyan, {}, {7, 0}).node();
    field.selection->Hide();
    field.caret->Hide();
    return field;
}

Node& AddBlocker(Node& parent) {
    Node& sheet = parent.AddChild("blocker", {}, kCanvasSize);
    sheet.Add<PointerTarget>();
    return sheet;
}

Image& AddShade(Node& parent, float alpha) {
    Node& sheet = AddBlocker(parent);
    sheet.fillsLetterbox = true;
    // The picture sits on the same node as the pointer target, so hiding the sheet ends both the
    // darkness and the blocking.
    return sheet.Add<Image>(Sprite(), Rgba::Hex(0x05030F, alpha));
}

Node& AddSky(Node& parent) {
    Node& sky = parent.InCanvas() ? parent.AddChild("sky", {}, kCanvasSize) : parent.AddCanvas("sky", kSkyOrder);
    sky.Add<Image>("ui/sky");
    sky.fillsLetterbox = true;
    // Smaller, fainter and longer-lived than a plain Twinkle: three stars a second, living 1.5 to
    // 3 seconds, keep about seven in the sky at once.
    ParticleStyle stars = Twinkle(kCanvasSize);
    stars.size = {12, 26};
    stars.life = {1.5f, 3};
    stars.rate = 3;
    stars.colours = {kWhite.WithAlpha(0.7f), kCyan.WithAlpha(0.6f)};
    AddParticles(sky, stars);
    return sky;
}

}  // namespace sf::kit
