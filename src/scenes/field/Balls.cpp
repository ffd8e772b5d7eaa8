/*
 * Makes balls and the dotted preview of a shot. BuildPlainBall gives a node its tag, layer,
 * collider, body and picture; BallTemplate wraps that for the main mode and adds the glow and the
 * special modes. AddAimPreview builds the lines and markers once and returns handles to them,
 * after which whoever aims only has to place, stretch and show them.
 */
#include "scenes/field/Balls.h"

#include "bricks/BallMode.h"
#include "bricks/BrickLayers.h"
#include "platform/Engine.h"
#include "scenes/bricks/BallModes.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

constexpr float kDotSize = 0.17f;
constexpr float kDotGap = 0.45f;
constexpr float kDotSpeed = 0.9f;
constexpr float kReboundLength = 2.4f;

/// Dots that travel up the node's height.
class DottedLine : public Visual {
public:
    DottedLine(Rgba colour, bool fades) : colour_(colour), fades_(fades) {}

    void Draw(Painter& painter) const override {
        const float length = node().size.y;
        // The shift stays below one gap. At 0.9 units a second it wraps every half second, just
        // when each dot has reached the place of the next, so the jump cannot be seen.
        const auto travelled = static_cast<float>(std::fmod(Time::Elapsed(Clock::Real) * kDotSpeed, kDotGap));
        for (float y = travelled; y < length; y += kDotGap) {
            // Dots fade in and out over one gap at both ends instead of popping up. With a gap of
            // 0.45, a dot at 0.225 has half its strength.
            const float nearAnEnd = Clamp01(std::min(y, length - y) / kDotGap);
            // Halfway along a fading line this factor is 0.6, near its end 0.2. The length cannot
            // be zero here, as the loop would not have been entered.
            const float alpha = nearAnEnd * (fades_ ? 1 - 0.8f * y / length : 1);
            painter.Stamp(dot_, {0, y}, {kDotSize, kDotSize}, 0, colour_.WithAlpha(alpha));
        }
    }

private:
    Sprite dot_{"field/dot"};
    Rgba colour_;
    bool fades_;
};

Node& AddLine(Node& parent, Rgba colour, bool fades) {
    // The height is 0, so nothing is drawn until the line is given a length. The pivot at the
    // lower end makes it grow away from its starting point.
    Node& line = parent.AddChild("Line", {}, {kDotSize, 0});
    line.pivot = {0.5f, 0};
    line.Add<DottedLine>(colour, fades);
    return line;
}

Node& AddMarker(Node& parent, float ballRadius) {
    return kit::AddIcon(parent, "field/aim_marker", {}, 5 * ballRadius).node();
}

}  // namespace

Node& BuildPlainBall(Node& ball, Sprite picture, float radius) {
    // A little larger than the ball itself, so that a skin's face can be made out.
    constexpr float kPictureScale = 1.3f;
    ball.tag = kBallTag;
    ball.layer = kBallsLayer;
    ball.Add<Collider>().SetCircle(radius);
    ball.Add<Body>();
    // Gives the picture's node and not the ball's, so that callers can change the look. The scale
    // leaves the collider alone: a radius of 0.2 is drawn 0.52 wide but bounces as 0.4.
    return kit::AddIcon(ball, picture, {}, 2 * radius * kPictureScale).node();
}

Template BallTemplate(Sprite skin, float radius) {
    return {"ball", [=](Node& ball) {
                kit::AddGlow(ball, kit::kCyan.WithAlpha(0.35f), {}, 5 * radius);
                Node& picture = BuildPlainBall(ball, skin, radius);
                // Has to follow BuildPlainBall, which creates both the image and the collider
                // fetched here.
                AddBallModes(ball, *picture.Get<Image>(), *ball.Get<Collider>());
            }};
}

AimPreview AddAimPreview(Node& parent, float ballRadius) {
    AimPreview preview;
    // Should equal the radius of the ball that is shot, or the preview would turn at other points
    // than the ball does. Both share the same default.
    preview.circleCastRadius = ballRadius;
    preview.reboundLength = kReboundLength;
    preview.startPointBall = parent.AddChild("LaunchPoint");
    preview.ballLine = AddLine(parent, kit::kWhite, false);
    preview.ballLine2 = AddLine(parent, kit::kCyan, true);
    preview.endPointBall = AddMarker(parent, ballRadius);
    preview.aimPartsObj = parent.AddChild("SuperAim");
    for (AimPreview::AimParts& part : preview.aimParts) {
        // These hang below one common node, so the whole longer aim can be switched at once.
        part = {AddMarker(*preview.aimPartsObj, ballRadius), AddLine(*preview.aimPartsObj, kit::kCyan, true)};
    }
    preview.Hide();
    return preview;
}

}  // namespace sf
