#pragma once

#include "platform/scene/Component.h"

namespace sf {

// Components that only mark a node.

class GiftPop : public Component {
public:
    void GiveGift() {}
};

class CameraScaler : public Component {};
class NewBehaviourScript : public Component {};
class QvDuelBarUnlock : public Component {};
class QvPrivacyPolicy : public Component {};
class SpineUpdateTimeScale : public Component {};

}  // namespace sf
