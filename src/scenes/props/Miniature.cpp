#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/props/QvLevelSetter.h"
#include "scenes/kit/Kit.h"
#include "scenes/props/PropScene.h"

namespace sf {
namespace {

using Kind = QvLevel::brickTypes;

constexpr float kCellSide = 56;

constexpr std::pair<Kind, const char*> kPictures[] = {
    {Kind::Square, "props/mini_square"},
    {Kind::Triangle, "props/mini_triangle"},
    {Kind::BagSquare, "props/mini_square"},
    {Kind::Laser, "brick_icons/laser"},
    {Kind::PlusBall, "brick_icons/plus_ball"},
    {Kind::AngleChanger, "brick_icons/angle_changer"},
    {Kind::BombBrick, "brick_icons/bomb"},
    {Kind::Portal, "brick_icons/portal"},
    {Kind::FirePortal, "brick_icons/fire_portal"},
    {Kind::IcePortal, "brick_icons/ice_portal"},
    {Kind::Gift, "icons/gift"},
    {Kind::Bricklop, "brick_icons/bricklop"},
    {Kind::BlackHoleAlienInvasion, "brick_icons/black_hole"},
    {Kind::AlienBrick, "brick_icons/alien"},
    {Kind::JumperBrick, "brick_icons/jumper"},
};

// Scales the cells from their top left corner, so that a field of any width fills the square.
class FitToField : public Component {
public:
    explicit FitToField(float side) : side_(side) {}

    void OnAnimate() override {
        node().SetScale(side_ / (kCellSide * static_cast<float>(std::max(1, QvGrid::Instance->gridLength))));
    }

private:
    float side_;
};

Template MiniTemplate(Kind kind, Sprite picture) {
    return {"mini", [kind, picture](Node& node) {
                node.size = {kCellSide, kCellSide};
                node.Add<Image>(picture);
                if (kind == Kind::BagSquare) kit::AddIcon(node, "icons/coin", {0, 2}, kCellSide * 0.66f);
            }};
}

}  // namespace

void AddMiniature(Node& parent, QvLevelSetter& setter, Vec2 at, float side) {
    Node& frame = kit::AddImage(parent, "ui/field", at, {side + 44, side + 44}).node();
    Node& cells = frame.AddChild("cells", {-side / 2, side / 2});
    cells.Add<FitToField>(side);
    for (int row = 0; row < QvLevelSetter::kMiniatureColumns; ++row) {
        for (int column = 0; column < QvLevelSetter::kMiniatureColumns; ++column) {
            cells.AddChild("cell", Vec2{column + 0.5, -row - 0.5} * kCellSide);
        }
    }

    setter.brickPreviewHolder = cells;
    for (const auto& [kind, picture] : kPictures) setter.miniPropPrefabs.push_back({MiniTemplate(kind, picture), kind});
    setter.purple = kit::Light(Colour::Purple);
    setter.green = kit::Light(Colour::Green);
    setter.red = kit::Light(Colour::Red);
    setter.yellow = kit::Light(Colour::Yellow);
    setter.blue = kit::Light(Colour::Blue);
    setter.special = kit::Light(Colour::Steel);
    setter.glass = kit::kCyan.WithAlpha(0.45f);
}

}  // namespace sf
