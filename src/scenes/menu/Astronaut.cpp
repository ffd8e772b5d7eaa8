/*
 * Builds the mascot from an arm, a body and eyes under one "figure" node, with the animator on the
 * node above it, which callers place and scale.
 */
#include "scenes/menu/Astronaut.h"

#include "scenes/kit/Kit.h"

namespace sf {

Node& AddAstronaut(Node& parent, Vec2 at) {
    Node& astronaut = parent.AddChild("astronaut", at);
    Node& figure = astronaut.AddChild("figure");
    kit::AddPart(figure, "arm", "menu/astronaut_arm", {72, -44}).node().SetRotation(-58);
    kit::AddImage(figure, "menu/astronaut_body");
    kit::AddPart(figure, "eyes", "menu/astronaut_eyes", {0, 78});
    astronaut.Add<Animator>("menu/astronaut");
    return astronaut;
}

}  // namespace sf
