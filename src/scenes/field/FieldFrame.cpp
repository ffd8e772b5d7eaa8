/*
 * Creates a field's framed backdrop and its solid wall blocks, each centred on the rectangle it is
 * given.
 */
#include "scenes/field/FieldFrame.h"

#include "bricks/BrickLayers.h"
#include "platform/Engine.h"
#include "scenes/kit/Kit.h"

namespace sf {

Node& AddFieldFrame(Node& world, const Rect& area) {
    // Added to the whole size, so 0.18 shows beyond each side.
    constexpr Vec2 kRim{0.36f, 0.36f};
    return kit::AddImage(world, "field/frame", area.Centre(), area.Size() + kRim).node();
}

Node& AddWall(Node& world, std::string name, const Rect& area) {
    Node& wall = world.AddChild(std::move(name), area.Centre());
    wall.layer = kWallsLayer;
    wall.Add<Collider>().SetBox(area.Size());
    return wall;
}

}  // namespace sf
