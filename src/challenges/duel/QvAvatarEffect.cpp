/*
 * Runs a staged search for an opponent. At the start it collects the portraits and, if
 * `searchTime` is above 0, lets them slide by in an endless routine for that long. Then it stops
 * the slides, hides the portraits and shows a result drawn at random, whichever portrait was
 * passing.
 */
#include "challenges/duel/QvAvatarEffect.h"

#include <algorithm>

#include "platform/Engine.h"

namespace sf {

void QvAvatarEffect::OnCreate() {
    // The first instance stays; a later one destroys its own node.
    if (Instance) return Destroy(node());
    Instance = *this;
}

void QvAvatarEffect::OnStart() {
    for (const Handle<Node> child : imageFolder->Children()) avatarImages.push_back(child->Get<Image>());
    if (avatarImages.empty()) return;
    Random::Cosmetic().Pick(avatarImages)->node().SetSiblingIndex(imageFolder->ChildCount() - 1);
    if (searchTime > 0) StartRoutine(Search());
}

void QvAvatarEffect::StartEffect() {
    if (!avatarImages.empty()) Restart(slideshow_, Slideshow());
}

void QvAvatarEffect::SetOponentImage() {
    if (avatarImages.empty()) return;
    // One draw feeds both images, so the found opponent and the result show the same face.
    oponentImageResult->sprite = oponentImageFound->sprite = Random::Cosmetic().Pick(avatarImages)->sprite;
}

void QvAvatarEffect::HideImagesNoInternet() {
    for (const Handle<Image> image : avatarImages) image->node().Hide();
}

Routine QvAvatarEffect::Slideshow() {
    while (true) {
        Log("opponent search goes round");
        for (int i = static_cast<int>(avatarImages.size()) - 1; i >= 0; --i) {
            Log("opponent {} slides by", i);
            const Handle<Node> portrait = avatarImages[i]->node();
            // The lower bound gives a slide some length even when `moveTime` is 0, as the loop
            // around it has no end of its own.
            co_await Tween(std::max(moveTime, Time::kFixedStep),
                           [&](float t) { portrait->SetPosition(Lerp(startPos, endPos, t)); });
            portrait->SetSiblingIndex(0);
            portrait->SetPosition(startPos);
        }
    }
}

Routine QvAvatarEffect::Search() {
    StartEffect();
    co_await Seconds(searchTime);
    slideshow_.Stop();
    HideImagesNoInternet();
    SetOponentImage();
    oponentImageFound->node().Show();
}

}  // namespace sf
