#pragma once

#include "platform/scene/Component.h"

namespace sf {

class ScrollView;

/// Brings the quests and achievements up to date whenever their window opens.
class QuestsUI : public Component {
public:
    Handle<ScrollView> dailyScrollView;
    Handle<ScrollView> achievementScrollView;
    Handle<Node> dailyContent;

    void OnEnable() override;
    void OnDisable() override { SetScrolling(false); }

private:
    void SetScrolling(bool enabled);
};

}  // namespace sf
