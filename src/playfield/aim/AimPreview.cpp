/*
 * A launch point is turned to a clamped angle, a circle as wide as the ball is cast from it, and
 * lines are laid along the path found. `Cast` stores the contact and the rebound direction, and
 * `Draw` reads them, so a cast has to come first.
 */
#include "playfield/aim/AimPreview.h"

#include "bricks/BrickLayers.h"
#include "platform/Engine.h"

namespace sf {
namespace {

constexpr float kCastDistance = 100;
constexpr float kLastLineLength = 5;

}  // namespace

float AimRotation(Vec2 direction) {
    // Up has the angle 90, and 90 + 270 wraps to 0; left, at 180, becomes 90.
    return std::fmod(direction.Angle() + 270, 360.0f);
}

float ClampAim(float rotation) {
    // Floor also brings negative turns into 0 to 360: -100 becomes 260, which is then raised to
    // 275, or 85 degrees clockwise.
    const float turn = rotation - 360 * std::floor(rotation / 360);
    return turn <= 180 ? std::min(turn, kWidestAim) : std::max(turn, 360 - kWidestAim);
}

CastHit CastAim(Vec2 origin, float radius, Vec2 direction) {
    return Physics::CircleCast(origin, radius, direction, kCastDistance, LayerMask(kWallsLayer));
}

void LayLine(Node& line, Vec2 from, Vec2 to) {
    line.SetWorldPosition(from);
    line.SetWorldRotation(AimRotation(to - from));
    line.size.y = Distance(from, to);
}

void AimPreview::Cast(float rotation) {
    // The turn comes first because `Direction` reads the node's up vector. On a miss the marker
    // keeps its last place.
    startPointBall->SetWorldRotation(ClampAim(rotation));
    const CastHit hit = CastAim(Origin(), circleCastRadius, Direction());
    normalKeeper = hit.normal;
    ricoDir = Reflect(Direction(), hit.normal);
    if (hit) endPointBall->SetWorldPosition(hit.centre);
}

void AimPreview::Draw(bool superAim) const {
    for (const Handle<Node> part : {endPointBall, ballLine, ballLine2}) part->Show();
    aimPartsObj->SetActive(superAim);

    const Vec2 contact = endPointBall->WorldPosition();
    LayLine(*ballLine, Origin(), contact);
    LayLine(*ballLine2, contact, contact + ricoDir * reboundLength);
    if (superAim) DrawFurtherContacts();
}

void AimPreview::DrawFurtherContacts() const {
    Vec2 from = endPointBall->WorldPosition();
    Vec2 direction = ricoDir;
    Handle<Node> line = ballLine2;
    bool flying = true;
    // Each pass stretches the previous line to the contact it really reaches, then lays a short
    // provisional line onward. A floor contact still shows its marker but hides its outgoing line,
    // and after it or a miss the remaining parts are hidden.
    for (const AimParts& part : aimParts) {
        const CastHit hit = flying ? CastAim(from, circleCastRadius, direction) : CastHit{};
        flying = hit && hit.collider->node().tag != kFloorTag;
        part.ballPoint->SetActive(static_cast<bool>(hit));
        part.pointLine->SetActive(flying);
        if (!hit) continue;

        LayLine(*line, from, hit.centre);
        from = hit.centre;
        direction = Reflect(direction, hit.normal);
        line = part.pointLine;
        part.ballPoint->SetWorldPosition(from);
        LayLine(*line, from, from + direction * kLastLineLength);
    }
}

void AimPreview::Hide() const {
    for (const Handle<Node> part : {endPointBall, ballLine, ballLine2, aimPartsObj}) part->Hide();
}

Vec2 AimPreview::Origin() const {
    return startPointBall->WorldPosition();
}

Vec2 AimPreview::Direction() const {
    return startPointBall->Up();
}

}  // namespace sf
