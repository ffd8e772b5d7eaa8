#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Component.h"

namespace sf {

/// Holds the ball skin in use.
class QvBallChooser : public Component {
public:
    enum class BallSkins { main, bat, skull, burger, pirate, owl, ginger, ghost, robot, fluff, ice, shuriken };

    /// The order of the skins in the store and in the profile, which is not that of the enumeration.
    static constexpr std::array kListOrder{
        BallSkins::main,   BallSkins::bat,   BallSkins::skull, BallSkins::burger, BallSkins::pirate,   BallSkins::owl,
        BallSkins::ginger, BallSkins::ghost, BallSkins::robot, BallSkins::ice,    BallSkins::shuriken, BallSkins::fluff,
    };

    static inline Handle<QvBallChooser> Instance;

    BallSkins activeBallskin = BallSkins::main;
    /// The next change comes from loading the profile.
    bool setOnLoad = false;

    /// The skin in use; `main` while there is no chooser.
    static BallSkins ActiveSkin() { return Instance ? Instance->activeBallskin : BallSkins::main; }
    static std::string_view NameOf(BallSkins skin);

    void OnCreate() override;

    void SetSkinFromIndex(int position);
    /// Puts a skin to use; refused during a level.
    void ResetSceenChangeBall(BallSkins skin);

    void SetBallMain() { ResetSceenChangeBall(BallSkins::main); }
    void SetBallBat() { ResetSceenChangeBall(BallSkins::bat); }
    void SetBallSkull() { ResetSceenChangeBall(BallSkins::skull); }
    void SetBallBurger() { ResetSceenChangeBall(BallSkins::burger); }
    void SetBallPirate() { ResetSceenChangeBall(BallSkins::pirate); }
    void SetBallOwl() { ResetSceenChangeBall(BallSkins::owl); }
    void SetBallGinger() { ResetSceenChangeBall(BallSkins::ginger); }
    void SetBallGhost() { ResetSceenChangeBall(BallSkins::ghost); }
    void SetBallRobot() { ResetSceenChangeBall(BallSkins::robot); }
    void SetBallIce() { ResetSceenChangeBall(BallSkins::ice); }
    void SetBallShuriken() { ResetSceenChangeBall(BallSkins::shuriken); }
    void SetBallFluff() { ResetSceenChangeBall(BallSkins::fluff); }
};

}  // namespace sf
