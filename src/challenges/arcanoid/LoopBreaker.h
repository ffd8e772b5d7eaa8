#pragma once

#include "platform/scene/Component.h"

namespace sf {

/// On the arcanoid ball. Perfect bounces can repeat for ever, so once no brick has broken for a while, each bounce
/// off a wall or metal goes slightly astray.
class LoopBreaker : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    void OnContact(const Contact& contact) override;

private:
    float idleSeconds_ = 0;
};

}  // namespace sf
