/*
 * Turns golf courses written as data into templates that build them. Reading and building are
 * separate: ReadPiece checks an entry's values and pairs them with the function for its kind, and
 * that function runs only when a course is made. ReadCourse gathers these with the name and the
 * hole into one template. The obstacles share AddSolid for their picture and collider, while holes
 * and portals use triggers, which a ball can enter.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bricks/BrickLayers.h"
#include "challenges/golf/CoursePieces.h"
#include "challenges/golf/MovingBrickController.h"
#include "challenges/golf/RotatingBrickController.h"
#include "scenes/challenges/ChallengeFrame.h"
#include "scenes/challenges/Layouts.h"
#include "scenes/kit/Kit.h"

namespace sf {
namespace {

constexpr float kThickness = 0.6f;
constexpr Vec2 kPane{1.1f, 0.78f};
constexpr float kHoleReach = 0.5f;
constexpr float kPortalReach = 0.55f;

/// One entry of a course; each kind uses the members that it needs.
struct Piece {
    Vec2 at;
    // Where a mover turns back, or where the exit portal stands.
    Vec2 to;
    // A spinner's further stops after its starting place; empty if it stays there.
    std::vector<Vec2> path;
    float length = 0;
    float angle = 0;
    // Speed of travel along a track or path; turn below is the speed of rotation.
    float speed = 0;
    float turn = 0;
    float radius = 0;
    // The number of panes in a row of glass.
    int count = 0;
};

// The collider gets a box of the picture's size. It is returned so that a caller can give it
// another shape, as AddRock does, or go on to its node.
Collider& AddSolid(Node& parent, std::string_view picture, Vec2 at, Vec2 size, float angle = 0) {
    Node& node = kit::AddImage(parent, fmt::format("challenges/golf/{}", picture), at, size).node();
    node.layer = kWallsLayer;
    node.SetRotation(angle);
    return node.Add<Collider>().SetBox(size);
}

void AddTrigger(Node& node, float radius) {
    node.Add<Collider>().SetCircle(radius).isTrigger = true;
}

// Shows where an obstacle will go.
void AddRail(Node& course, Vec2 from, Vec2 to) {
    constexpr float kDotGap = 0.45f;
    Node& rail = course.AddChild("rail");
    // Goes to the front of the course's children, so that the dots come before the pieces in their
    // order.
    rail.SetSiblingIndex(0);
    // The distance is cut into equal gaps with a dot at both ends. A distance of 2 gives 2 / 0.45,
    // cut to 4 gaps, so 5 dots stand 0.5 apart. The minimum of 1 prevents a division by zero when
    // the ends are closer than one gap.
    const int gaps = std::max(1, static_cast<int>(Distance(from, to) / kDotGap));
    for (int dot = 0; dot <= gaps; ++dot) {
        kit::AddImage(rail, "ui/circle", Lerp(from, to, static_cast<float>(dot) / gaps), {0.14f, 0.14f},
                      kit::kWhite.WithAlpha(0.25f));
    }
}

void AddFence(Node& course, const Piece& piece) {
    AddSolid(course, "wall", piece.at, {piece.length, kThickness}, piece.angle);
}

void AddRock(Node& course, const Piece& piece) {
    // The radius is doubled for the picture, and the circle takes the place of the box, so that
    // balls do not meet corners that are not drawn.
    AddSolid(course, "rock", piece.at, Vec2{2, 2} * piece.radius).SetCircle(piece.radius);
}

void AddGlass(Node& course, const Piece& piece) {
    for (int i = 0; i < piece.count; ++i) {
        // Panes are set one pane's width apart along the row's own direction, so they touch edge
        // to edge at whatever angle. Each is a separate brick with its own shards.
        const Vec2 at = piece.at + Vec2::FromAngle(piece.angle) * kit::Spread(i, piece.count, kPane.x);
        Node& pane = AddSolid(course, "glass", at, kPane, piece.angle).node();
        pane.Add<MGGolfGlassBrick>().particles = kit::AddParticles(pane, kit::Shards(kit::kCyan, 12));
    }
}

MGGolfPortal& AddPortal(Node& course, Vec2 at, bool exit) {
    Node& node = course.AddChild("portal", at);
    AddTrigger(node, kPortalReach);
    auto& portal = node.Add<MGGolfPortal>();
    portal.isOutPortal = exit;
    portal.rotateObject = kit::AddImage(node, exit ? "challenges/golf/portal_out" : "challenges/golf/portal_in").node();
    return portal;
}

// Both portals must exist before they can be linked, and each is given the other's node.
void AddPortalPair(Node& course, const Piece& piece) {
    MGGolfPortal& entry = AddPortal(course, piece.at, false);
    MGGolfPortal& exit = AddPortal(course, piece.to, true);
    entry.partnerPortal = exit.node();
    exit.partnerPortal = entry.node();
}

void AddMover(Node& course, const Piece& piece) {
    AddRail(course, piece.at, piece.to);
    auto& mover = course.AddChild("mover").Add<MovingBrickController>();
    // The end points are children of the course and not of the brick, so they stay in place while
    // it moves.
    mover.PointA = course.AddChild("pointA", piece.at);
    mover.PointB = course.AddChild("pointB", piece.to);
    mover.Brick = AddSolid(course, "mover", piece.at, {piece.length, kThickness}, piece.angle).node();
    mover.moveSpeed = piece.speed;
}

// Without a path the blade only turns where it stands. With one, its starting place becomes the
// first stop: a piece at A with the path B, C gets the stops A, B, C and rails from A to B, B to C
// and C back to A.
void AddSpinner(Node& course, const Piece& piece) {
    Node& blade = AddSolid(course, "blade", piece.at, {piece.length, 0.5f}, piece.angle).node();
    kit::AddImage(blade, "challenges/golf/hub");
    auto& spinner = blade.Add<RotatingBrickController>();
    spinner.rotate = true;
    spinner.rotationSpeed = piece.turn;
    if (piece.path.empty()) return;

    spinner.followPath = true;
    spinner.moveSpeed = piece.speed;
    spinner.movePoints = {course.AddChild("point", piece.at)};
    for (const Vec2 point : piece.path) {
        AddRail(course, spinner.movePoints.back()->Position(), point);
        spinner.movePoints.push_back(course.AddChild("point", point));
    }
    AddRail(course, piece.path.back(), piece.at);
}

void AddHole(Node& course, Vec2 at) {
    Node& hole = kit::AddImage(course, "challenges/golf/hole", at).node();
    AddTrigger(hole, kHoleReach);
    hole.Add<MGGolfGoalController>();

    Node& pin = hole.AddChild("pin");
    // The size is given in pixels and converted to world units. The pivot is the middle of the
    // flag's left edge, where it meets the pole.
    kit::AddImage(pin, "challenges/golf/flag", {0, 1.22f}, Vec2{76, 56} / kPixelsPerUnit).node().pivot = {0, 0.5f};
    kit::AddImage(pin, "challenges/golf/pole", {0, 0.8f});

    auto& anim = hole.Add<Animator>("challenges/golf_flag");
    ParticleEffect& stars = kit::AddParticles(hole, kit::Fountain("icons/star", 7));
    ParticleEffect& ring = kit::AddParticles(hole, kit::Shockwave(kit::kWhite));
    // The event belongs to the class and not to one goal, so the handler is registered with the
    // hole it serves. The captured names are references to parts of that hole.
    MGGolfGoalController::_ballHitGoal.Add(hole, [&] {
        anim.SetTrigger("holed");
        stars.Play();
        ring.Play();
    });
}

// As if mown into the turf, where no piece stands.
void AddName(Node& course, const std::string& name) {
    kit::AddLabel(course, name,
                  {.at = {0, -5.4f}, .size = 96, .colour = kit::Light(Colour::Green).WithAlpha(0.22f), .edge = false});
}

// Tests the point alone, not the piece's size, so a long fence near the edge may still reach past
// the field.
Vec2 Place(const Data& point) {
    if (!challenge::kField.Contains(point.Point())) point.Reject("lies outside the field");
    return point.Point();
}

float Measure(const Data& value) {
    if (value.Float() <= 0) value.Reject("must be above 0");
    return value.Float();
}

std::function<void(Node&)> ReadPiece(const Data& data) {
    // The order must match both the builders and the names below, since the index of the name
    // picks the function. "portal" is 3 and so leads to AddPortalPair.
    enum Kind { Wall, Rock, Glass, Portal, Mover, Spinner };
    constexpr std::array kBuilders{AddFence, AddRock, AddGlass, AddPortalPair, AddMover, AddSpinner};
    const int kind = data["kind"].OneOf({"wall", "rock", "glass", "portal", "mover", "spinner"});

    Piece piece{.at = Place(data["at"]), .angle = data.Float("angle", 0)};
    // Each kind demands just the members that its builder uses, and the others keep their
    // defaults. A missing angle counts as 0.
    if (kind == Wall || kind == Mover || kind == Spinner) piece.length = Measure(data["length"]);
    if (kind == Portal || kind == Mover) piece.to = Place(data["to"]);
    if (kind == Rock) piece.radius = Measure(data["radius"]);
    if (kind == Glass) piece.count = data["count"].IntIn(1, 12);
    // Not passed through Measure, because a negative turn is valid and spins the blade the other
    // way.
    if (kind == Spinner) piece.turn = data["turn"].Float();
    // A spinner needs a speed only if it has a path, whereas a mover needs one in each case.
    if (kind == Mover || data.Has("path")) piece.speed = Measure(data["speed"]);
    if (data.Has("path")) std::ranges::transform(data["path"].Items(), std::back_inserter(piece.path), Place);
    return [piece, add = kBuilders[kind]](Node& course) { add(course, piece); };
}

// Pieces are read here, not inside the template, so a bad value is reported when the courses load
// and not when one is played. The template holds its own copies of all it needs.
Template ReadCourse(const Data& course) {
    std::vector<std::function<void(Node&)>> pieces;
    for (const Data& piece : course["pieces"].Items()) pieces.push_back(ReadPiece(piece));
    const std::string name = course["name"].Text();
    return {"course", [name, pieces, hole = Place(course["hole"])](Node& node) {
                // The name and the hole are added ahead of the pieces, which then follow in the
                // order of the data.
                AddName(node, name);
                AddHole(node, hole);
                for (const auto& add : pieces) add(node);
            }};
}

}  // namespace

// An empty list is rejected, so the result holds at least one course, in the order of the data.
std::vector<Template> ReadGolfCourses(const Data& courses) {
    if (courses.Size() == 0) courses.Reject("must hold a course");
    std::vector<Template> templates;
    for (const Data& course : courses.Items()) templates.push_back(ReadCourse(course));
    return templates;
}

}  // namespace sf
