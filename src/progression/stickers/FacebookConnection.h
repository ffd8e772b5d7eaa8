#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace sf {

/// Opens the game's social page, and pays for the first visit.
class FacebookConnection : public Component {
public:
    static inline Handle<FacebookConnection> Instance;

    std::string FacebookPageLink;
    int rewardAmountFb = 90;
    int rewardAmountLogIn = 100;

    void OnCreate() override;

    void FacebookLike();
    void LoginRewardCheck();
    void CheckFbLike() {}

    bool FbLiked() const { return fbLiked; }
    /// Setting it pays the reward, unless the profile has had it.
    void SetFbLiked(bool liked);

private:
    bool fbLiked = false;
};

}  // namespace sf
