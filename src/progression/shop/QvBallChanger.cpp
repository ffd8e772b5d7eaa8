/*
 * Makes the launch ball from a template, puts it beside this node and hands it to the main script.
 * A skin change runs from the chooser's active skin through the template lookup to SetBall, while
 * the small round goes straight to Launch.
 */
#include "progression/shop/QvBallChanger.h"

#include <array>

#include "playfield/QvMainScript.h"

namespace sf {

void QvBallChanger::OnCreate() {
    if (!Instance) Instance = this;
    EnumToBall();
}

Template* QvBallChanger::TemplateOf(QvBallChooser::BallSkins skin) {
    // The skin's value is the index, so this order must follow the enumeration and not the store's
    // list: 9 is fluff here but ice there.
    const std::array bySkin{&mainBall,   &batBall,   &skullBall, &burgerBall, &pirateBall, &owlBall,
                            &gingerBall, &ghostBall, &robotBall, &fluffBall,  &iceBall,    &shurkienBall};
    const auto index = static_cast<std::size_t>(skin);
    return index < bySkin.size() ? bySkin[index] : nullptr;
}

void QvBallChanger::EnumToBall() {
    if (const Template* ball = TemplateOf(QvBallChooser::ActiveSkin())) SetBall(*ball);
}

void QvBallChanger::SetBall(const Template& ball) {
    // This must come before Launch, which overwrites the handle to the old ball.
    Destroy(mainObject);
    mainScript->ballStart = node().WorldPosition();
    Launch(ball);
}

void QvBallChanger::SetSmallRound() {
    Launch(smallBall);
}

void QvBallChanger::Launch(const Template& ball) {
    // The new ball shares this node's parent, so the local position fits it; ballStart takes the
    // world position instead.
    mainObject = Instantiate(ball, *node().Parent(), node().Position());
    mainScript->SetShootBall(*mainObject, ball);
}

}  // namespace sf
