/*
 * Draws an avatar in a frame by switching prepared nodes on and off, with the index overload
 * building on the sprite overload.
 */
#include "ui/card/QvProfileImage.h"

#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "ui/card/QvProfile.h"

namespace sf {

void QvProfileImage::SetNewFrameAndAvatar(int frameIndex, Sprite avatarImageNew) {
    defaultFrame->SetActive(frameIndex == 0);
    defaultAvatar->Hide();
    avatarImage->node().Show();
    avatarImage->sprite = avatarImageNew;
    UpdateFrame(frameIndex);
}

void QvProfileImage::SetNewFrameAndAvatar(int frameIndex, int avatarIndex) {
    SetNewFrameAndAvatar(frameIndex, QvProfile::Instance->GetImageFromIndex(avatarIndex));
    // Has to follow the sprite overload, which hides the default avatar and shows the image; index
    // 0 reverses both.
    defaultAvatar->SetActive(avatarIndex == 0);
    avatarImage->node().SetActive(avatarIndex != 0);
}

void QvProfileImage::SetCurrentProfileImage() {
    const QvGameResources& store = *QvGameResources::Instance;
    SetNewFrameAndAvatar(store.FrameIndex(), store.AvatarIndex());
}

void QvProfileImage::UpdateFrame(int frameIndex) {
    // At most one frame stays on; an index outside the list hides them all.
    for (int i = 0; i < std::ssize(spineFrames); ++i) spineFrames[i]->SetActive(i == frameIndex);
}

}  // namespace sf
