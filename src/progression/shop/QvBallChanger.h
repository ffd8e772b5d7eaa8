#pragma once

#include "platform/scene/Node.h"
#include "progression/shop/QvBallChooser.h"

namespace sf {

class QvMainScript;

/// Makes the play field's launch ball in the skin in use. Its node stands at the launch point.
class QvBallChanger : public Component {
public:
    static inline Handle<QvBallChanger> Instance;

    Template mainBall, batBall, skullBall, burgerBall, pirateBall, owlBall;
    Template gingerBall, ghostBall, robotBall, fluffBall, iceBall, shurkienBall;
    Template smallBall;
    Handle<QvMainScript> mainScript;
    /// The launch ball, a sibling of this node.
    Handle<Node> mainObject;

    void OnCreate() override;

    /// Null for a value that is no skin.
    Template* TemplateOf(QvBallChooser::BallSkins skin);
    void EnumToBall();
    void SetBall(const Template& ball);
    /// Leaves the previous launch ball to the shot driver.
    void SetSmallRound();

private:
    void Launch(const Template& ball);
};

}  // namespace sf
