#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace sf {

class Image;

/// An avatar in a frame.
class QvProfileImage : public Component {
public:
    /// By frame index; the first stands in for `defaultFrame`.
    std::vector<Handle<Node>> spineFrames;
    Handle<Node> defaultAvatar;
    Handle<Node> defaultFrame;
    Handle<Image> avatarImage;

    void SetNewFrameAndAvatar(int frameIndex, Sprite avatarImageNew);
    void SetNewFrameAndAvatar(int frameIndex, int avatarIndex);
    void SetCurrentProfileImage();
    void UpdateFrame(int frameIndex);
};

}  // namespace sf
