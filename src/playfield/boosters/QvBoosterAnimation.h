#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace sf {

class Image;

/// A showcase that fades a few booster pictures in and out, one after another.
class QvBoosterAnimation : public Component {
public:
    /// Each carries an `Image`.
    std::vector<Handle<Node>> smallBooster;
    std::vector<Handle<Image>> smallBoosterImage;
    Rgba visible;
    Rgba unvisible = Rgba{}.WithAlpha(0);
    int counter = 0;

    void ChangeBooster();

    void OnEnable() override;

private:
    Routine Cycle();

    RoutineHandle cycle_;
};

}  // namespace sf
