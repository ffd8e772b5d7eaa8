#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Component.h"

namespace sf {

struct CastHit;

/// How far a shot may lean from straight up, in degrees.
constexpr float kWidestAim = 85;
/// A solid with this tag ends a ball's flight, so no preview goes on beyond it.
constexpr std::string_view kFloorTag = "floor";

/// The rotation that turns "up" toward a direction: degrees counter-clockwise, from 0 up to 360.
float AimRotation(Vec2 direction);
/// The nearest rotation within `kWidestAim` of straight up.
float ClampAim(float rotation);
/// The first wall or brick that a ball of this radius would touch.
CastHit CastAim(Vec2 origin, float radius, Vec2 direction);
/// Lays a line, a node whose pivot is its lower end, from one world point to another.
void LayLine(Node& line, Vec2 from, Vec2 to);

/// The dotted path from one launch point; every shooter in the game aims with it.
struct AimPreview {
    /// A further contact that super aim shows, and the line that leaves it.
    struct AimParts {
        Handle<Node> ballPoint;
        Handle<Node> pointLine;
    };

    /// The launch point; its up direction is the aim.
    Handle<Node> startPointBall;
    /// The marker at the first contact, the line to it and the line of the rebound.
    Handle<Node> endPointBall;
    Handle<Node> ballLine;
    Handle<Node> ballLine2;
    Handle<Node> aimPartsObj;
    std::array<AimParts, 2> aimParts;
    float circleCastRadius = 0;
    /// The length of the rebound line without super aim.
    float reboundLength = 0;

    /// What the last cast found: the way on from the contact, and the surface's normal.
    Vec2 ricoDir;
    Vec2 normalKeeper;

    /// Turns to a rotation, clamped, and puts the marker where the ball will be at its first contact.
    void Cast(float rotation);
    /// Shows the path found by `Cast`: one rebound, or three contacts with super aim.
    void Draw(bool superAim = false) const;
    void Hide() const;

    Vec2 Origin() const;
    Vec2 Direction() const;

private:
    void DrawFurtherContacts() const;
};

}  // namespace sf
