/*
 * Turns a press and drag into the directions of a volley. OnPress only raises mouseIsDown; the
 * waiting Aim routine sees it, recasts and redraws the previews every frame, and on release calls
 * ShootCoroutineStart, which reads the directions from those same previews. A drag too far up or
 * down, a small tutorial or a pause ends in CancelAim, which starts a fresh Aim through
 * EnableShoot.
 */
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/aim/QvSlider.h"
#include "playfield/boosters/QvBooster.h"
#include "playfield/tutorial/QvTutorialTZ.h"
#include "profile/QvGameResources.h"

namespace sf {
namespace {

/// Dragging this far above or below the play area calls the shot off.
constexpr float kCancelMargin = 2;

}  // namespace

bool QvMainScript::ReadyForShot() const {
    const QvGrid& grid = *gridScript;
    const bool turnGoesOn = isShooting || Recalling() || grid.TurnResolving() || grid.boosterScript->animRunning;
    // The flag coroutineStarted stands for an Aim routine that waits for a press; without one, a
    // press would have no reader.
    return canClick && coroutineStarted && collider->Enabled() && !turnGoesOn && !grid.gameFinished;
}

void QvMainScript::OnPress() {
    // A second finger is ignored, while no touches at all, as with a mouse, still pass.
    if (ReadyForShot() && Input::Touches().size() <= 1) mouseIsDown = true;
}

bool QvMainScript::SuperAimAvailable() const {
    return QvGameResources::Instance->SuperAimEndDate() > DateTime::Now() || gridScript->superAimBooster;
}

Routine QvMainScript::Aim() {
    PreAimSettigns();
    co_await Until([this] { return mouseIsDown; });

    QvTutorialTZ& tutorial = *QvTutorialTZ::Instance;
    tutorial.DisableAimAnim();
    tutorial.TurnOffTutorials();
    Log("Aim mouse is downnn");
    // From here ReadyForShot is false, so further presses have no effect during the drag and the
    // volley. In this aiming code only CancelAim gives canClick back.
    canClick = mouseIsDown = coroutineStarted = sliderScript->coroutineStarted = false;

    const Rect area = collider->node().WorldRect();
    // The body runs before the pointer is tested, so even a short tap casts a direction before the
    // shot.
    do {
        const Vec2 point = Input::PointerInWorld();
        FollowPointer(point);
        // Only height counts: with the area's top at 5, the aim ends above 7, and a drag to the
        // side never ends it.
        const bool strayed = point.y < area.min.y - kCancelMargin || point.y > area.max.y + kCancelMargin;
        if (strayed || tutorial.smallTutorialOpen || gridScript->Paused()) {
            CancelAim();
            // CancelAim has already started a new Aim, so this one must not go on to shoot.
            co_return;
        }
        co_await NextFrame();
    } while (Input::PointerHeld());

    HidePreviews();
    ShootCoroutineStart();
}

void QvMainScript::PreAimSettigns() {
    // Drops a press left over from before, which would otherwise start the drag at once.
    mouseIsDown = false;
    shootStart = mainBall->WorldPosition();
    for (const Handle<Node> follower : {mainAim.startPointBall, mirrorAim.startPointBall, textCanvas}) {
        follower->SetWorldPosition(shootStart);
    }
}

void QvMainScript::FollowPointer(Vec2 point) {
    const Vec2 diff = (point - mainAim.Origin()).Normalized();
    const float classicRotation = AimRotation(diff);
    AimFunction(classicRotation);
    AimAnchor();
    if (mirror) {
        // The same angle on the other side of zero: 30 becomes 330.
        AimFunctionMirror(360 - classicRotation);
        AimAnchorMirror();
    }
    if (!tripleBallsPower) return;
    // Both extra launch points take the main rotation, so the three streams leave in parallel.
    for (AimPreview* preview : {&secondAim, &thirdAim}) {
        AimFunctionTripleBalls(classicRotation, *preview);
        AimAnchorTripleBalls(*preview);
    }
}

void QvMainScript::AimFunction(float rotation) {
    mainAim.Cast(rotation);
    const Vec2 rebound = mainAim.ricoDir;
    const Vec2 normal = mainAim.normalKeeper;
    // Unsigned, from 0 to 180 degrees: perpendicular vectors give 90. It serves the log alone.
    const float ricoAngle = Degrees(std::atan2(std::abs(Cross(rebound, normal)), Dot(rebound, normal)));
    Log("Rico dir is ({:.2f}, {:.2f})", rebound.x, rebound.y);
    Log("Rico angle is {:.1f}", ricoAngle);
    Log("Rico normal angle (not rico) is {:.1f}", (-mainAim.Direction()).Angle());
    Log("Rico normal is({:.2f}, {:.2f})", normal.x, normal.y);
}

void QvMainScript::AimFunctionMirror(float rotation) {
    mirrorAim.Cast(rotation);
}

void QvMainScript::AimFunctionTripleBalls(float rotation, AimPreview& preview) {
    preview.Cast(rotation);
}

void QvMainScript::AimAnchor() {
    mainAim.Draw(SuperAimAvailable());
}

void QvMainScript::AimAnchorMirror() {
    mirrorAim.Draw(SuperAimAvailable());
}

void QvMainScript::AimAnchorTripleBalls(AimPreview& preview) {
    preview.Draw(SuperAimAvailable());
}

void QvMainScript::HidePreviews() {
    for (const AimPreview* preview : {&mainAim, &mirrorAim, &secondAim, &thirdAim}) preview->Hide();
}

void QvMainScript::CancelAim() {
    StopAimCrt();
    // Has to be restored here, since Aim cleared it and EnableShoot does not set it.
    canClick = true;
    EnableShoot();
}

void QvMainScript::StopAimCrt() {
    aim.Stop();
    coroutineStarted = false;
    HidePreviews();
}

}  // namespace sf
