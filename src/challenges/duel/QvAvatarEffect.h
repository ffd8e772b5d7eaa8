#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace sf {

class Image;

/// The search for an opponent: portraits slide by until one is picked.
class QvAvatarEffect : public Component {
public:
    static inline Handle<QvAvatarEffect> Instance;

    /// Each child is a portrait.
    Handle<Node> imageFolder;
    std::vector<Handle<Image>> avatarImages;
    Vec2 startPos, endPos;
    /// Seconds of one portrait's slide.
    float moveTime = 0;
    /// Above 0, a search of this many seconds runs from the first frame.
    float searchTime = 0;
    Handle<Image> oponentImageFound, oponentImageResult;

    void StartEffect();
    void SetOponentImage();
    void HideImagesNoInternet();

    void OnCreate() override;
    void OnStart() override;

private:
    Routine Slideshow();
    Routine Search();

    RoutineHandle slideshow_;
};

}  // namespace sf
