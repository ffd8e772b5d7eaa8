/*
 * Subscribes to the animator on its own node and hands each event name to the boosters and to the
 * stars, if those singletons exist, and to the monster's bite sound. The name alone decides what
 * happens, so the strings here must match the event names in the animations.
 */
#include "playfield/boosters/QvSpineTriggers.h"

#include "platform/Engine.h"
#include "playfield/QvBricksUI.h"
#include "playfield/QvMainScript.h"
#include "playfield/boosters/QvBooster.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {
namespace {

void RelayToBoosters(QvBooster& booster, std::string_view name) {
    if (name == "ufo-light") booster.DestroyLastRowTrigger();
    if (name == "explosion") booster.DecreaseBooster();
    // The tests are separate on purpose, since one name can meet several. "ball-end" clears
    // animRunning here, then hides its holder and refreshes the ball count below.
    if (name.find("end") != std::string_view::npos) booster.animRunning = false;
    if (name == "ufo-end") booster.lastRowAnimHolder->Hide();
    if (name == "rocket-end") booster.columnAnimHolder->Hide();
    if (name == "bomb-end") booster.decereaseAnimHolder->Hide();
    if (name == "ball-end") {
        booster.plusBallAnimHolder->Hide();
        booster.mainScript->ShowBallCount();
    }
}

void RelayToStars(Animator& stars, std::string_view name) {
    if (name == "end1") stars.Play("one-star-idle", true);
    if (name == "end2") stars.Play("two-star-idle", true);
    if (name == "end3") stars.Play("three-star-idle", true);
}

}  // namespace

void QvSpineTriggers::OnStart() {
    Log("Skeleton parent is {}", node().name);
    // On a node without an Animator nothing is subscribed, and the component stays idle.
    if (const Handle<Animator> skeleton = node().Get<Animator>()) {
        skeleton->onEvent.Add(*this, &QvSpineTriggers::HandleEvent);
    }
}

void QvSpineTriggers::HandleEvent(std::string_view name) {
    if (QvBooster::Instance) RelayToBoosters(*QvBooster::Instance, name);
    if (QvBricksUI::Instance) RelayToStars(*QvBricksUI::Instance->starsGraphic, name);
    if (name == "eat") QvShatterfieldSoundFx::Play(&QvShatterfieldSoundFx::monsterEat);
}

}  // namespace sf
