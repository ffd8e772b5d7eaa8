#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

namespace sf {

struct AnimationClip;
struct AnimationSet;

/// Plays keyframe clips on named nodes below its own: a skeleton and a sprite state machine alike.
/// The file's form is described in assets/animations/README.md.
class Animator : public Component {
public:
    /// "bricks/bomb" is assets/animations/bricks/bomb.json.
    explicit Animator(std::string_view animations);
    /// The set must outlive the animator.
    explicit Animator(const AnimationSet& set) : set_(&set) {}

    float speed = 1;
    /// Unset: game time in the world, real time in the interface.
    std::optional<Clock> clock;
    /// An event keyed in a clip was reached; and the clip of that name, not looping, has ended.
    Event<std::string_view> onEvent;
    Event<std::string_view> onComplete;

    /// Starts a clip from its beginning, looping as its file says or as told. It may be called while hidden.
    void Play(std::string_view clip, std::optional<bool> loop = {});
    /// Plays the clip that the file gives for a trigger.
    void SetTrigger(std::string_view trigger);
    /// Back to the rest pose.
    void Stop();
    /// Shows the current moment now, without waiting for the frame.
    void RefreshPose();

    /// The clip last started, or empty.
    std::string_view Current() const;
    /// False once a clip that does not loop has ended.
    bool Playing() const { return playing_; }
    bool HasClip(std::string_view clip) const;
    float Length(std::string_view clip) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

private:
    /// A track's node, and what it takes to put that node back.
    struct Binding {
        Handle<Node> node;
        Vec2 rest;
        Sprite restSprite;
    };

    void Bind();
    void RestoreRestPose();
    void Advance(float seconds);

    const AnimationSet* set_;
    const AnimationClip* clip_ = nullptr;
    std::vector<Binding> bindings_;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    int plays_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool requested_ = false;
};

}  // namespace sf
