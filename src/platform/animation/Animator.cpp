/*
 * Plays a clip by moving a clock, firing the cues it passes and posing the bound nodes. Binding
 * happens at the first pose after a start or an enable and notes how the nodes stood, so that
 * stopping or hiding can undo the clip. Bindings run parallel to the clip's tracks, by index.
 * Listeners and visibility changes can re-enter the animator in the middle of a call, which is why
 * state is swapped out early and plays are counted.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationSet.h"
#include "platform/core/Log.h"
#include "platform/widgets/Image.h"

namespace sf {
namespace {

using Property = AnimationTrack::Property;

// The value of a track that leaves its node as the clip found it.
float NeutralValue(Property property, Vec2 rest) {
    if (property == Property::Alpha || property == Property::Visible) return rest.x;
    return property == Property::X || property == Property::Y || property == Property::Rotation ? 0 : 1;
}

// Offsets are applied as changes, with `rest.x` holding the last, so the rules may move the same node meanwhile.
void Apply(Node& node, Property property, float value, Vec2& rest) {
    switch (property) {
        case Property::X:
        case Property::Y: {
            // A value going from 10 to 14 moves the node by 4 pixels, wherever other code has put
            // it. Restoring applies 0, which takes back the last offset.
            const float step = (value - std::exchange(rest.x, value)) * node.UnitsPerPixel();
            return node.SetPosition(node.Position() + (property == Property::X ? Vec2{step, 0} : Vec2{0, step}));
        }
        case Property::Rotation:
            return node.SetRotation(node.Rotation() + value - std::exchange(rest.x, value));
        case Property::Scale:
            return node.SetScale(rest * value);
        case Property::ScaleX:
            // The other axis is read from the node as it is now, so that a `scaleY` track can run
            // beside this one.
            return node.SetScale({rest.x * value, node.Scale().y});
        case Property::ScaleY:
            return node.SetScale({node.Scale().x, rest.y * value});
        case Property::Alpha:
            node.tint.a = Clamp01(value);
            return;
        case Property::Visible:
            return node.SetActive(value > 0.5f);
        case Property::Sprite:
            return;
    }
}

Vec2 RestOf(const Node& node, Property property) {
    if (property == Property::Alpha) return {node.tint.a, 0};
    if (property == Property::Visible) return {node.ActiveSelf() ? 1 : 0, 0};
    // Scales remember the node's own scale; offsets start from 0, as nothing has been applied yet.
    return NeutralValue(property, {}) == 1 ? node.Scale() : Vec2{};
}

}  // namespace

Animator::Animator(std::string_view animations) : set_(&AnimationSet::Load(animations)) {}

std::string_view Animator::Current() const {
    return clip_ ? clip_->name : std::string_view();
}

bool Animator::HasClip(std::string_view clip) const {
    return set_->clips.contains(clip);
}

float Animator::Length(std::string_view clip) const {
    return set_->Clip(clip).length;
}

void Animator::Play(std::string_view clip, std::optional<bool> loop) {
    // Looked up before `Stop`, so an unknown name throws while the current clip is still intact.
    const AnimationClip& chosen = set_->Clip(clip);
    Stop();
    clip_ = &chosen;
    loop_ = loop.value_or(chosen.loop);
    playing_ = true;
    // A clip started while the animator is not running is remembered, or `OnEnable` would replace
    // it with the default clip.
    requested_ = !Running();
    if (Running()) RefreshPose();
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = set_->triggers.find(trigger);
    if (found == set_->triggers.end()) {
        throw AssetError(fmt::format("{}: there is no trigger \"{}\"", set_->name, trigger));
    }
    Play(found->second);
}

void Animator::Stop() {
    // Must come before `clip_` is cleared, because restoring reads the clip's tracks.
    RestoreRestPose();
    clip_ = nullptr;
    playing_ = requested_ = false;
    time_ = 0;
    nextEvent_ = 0;
    // Tells `Advance` that a listener stopped or restarted playback, even with the same clip.
    ++plays_;
}

void Animator::Bind() {
    for (const AnimationTrack& track : clip_->tracks) {
        const Handle<Node> target = track.node.empty() ? node() : node().Find(track.node);
        const bool showsSprites = track.property == Property::Sprite;
        if (!target || (showsSprites && !target->Get<Image>())) {
            throw AssetError(fmt::format("{}: clip \"{}\": \"{}\" has no {} \"{}\"", set_->name, clip_->name,
                                         node().name, showsSprites ? "picture" : "node", track.node));
        }
        bindings_.push_back(
            {target, RestOf(*target, track.property), showsSprites ? target->Get<Image>()->sprite : Sprite()});
    }
}

void Animator::RestoreRestPose() {
    // Emptied before any node is touched: restoring can change visibility and lead back here, and
    // that inner call must find nothing to undo.
    std::vector<Binding> bindings = std::exchange(bindings_, {});
    const AnimationClip* clip = clip_;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        auto& [target, rest, restSprite] = bindings[i];
        const Property property = clip->tracks[i].property;
        if (!target) continue;
        if (property == Property::Sprite) target->Get<Image>()->sprite = restSprite;
        // Its own node's visibility is not the animator's to give back.
        if (property != Property::Visible || target != node())
            Apply(*target, property, NeutralValue(property, rest), rest);
    }
}

void Animator::RefreshPose() {
    if (!clip_) return;
    if (bindings_.empty()) Bind();
    // A track that hides this node empties the bindings on the way.
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const AnimationTrack& track = clip_->tracks[i];
        Node* target = bindings_[i].node.Get();
        if (!target) continue;
        if (track.property == Property::Sprite) {
            target->Get<Image>()->sprite = track.KeyAt(time_).sprite;
        } else {
            // Visibility takes the key's plain value. Blended from 1 to 0, it would cross the 0.5
            // threshold between the keys and hide the node too early.
            const float value = track.property == Property::Visible ? track.KeyAt(time_).value : track.ValueAt(time_);
            Apply(*target, track.property, value, bindings_[i].rest);
        }
    }
}

void Animator::OnEnable() {
    // With no clip requested while hidden, the default starts afresh. Otherwise the held clip goes
    // on from `time_`, which `OnDisable` leaves alone.
    if (!std::exchange(requested_, false) && !set_->defaultClip.empty()) return Play(set_->defaultClip);
    RefreshPose();
}

void Animator::OnDisable() {
    RestoreRestPose();
}

void Animator::OnAnimate() {
    const float seconds = Time::Delta(clock.value_or(node().InCanvas() ? Clock::Real : Clock::Game)) * speed;
    if (playing_ && seconds > 0) Advance(seconds);
}

// A listener may play another clip, or hide or destroy the node, at any of the calls.
void Animator::Advance(float seconds) {
    const AnimationClip& clip = *clip_;
    const int play = plays_;
    const auto interrupted = [&] { return plays_ != play || !Running(); };

    time_ += seconds;
    // A long frame may cover several rounds. With a length of 1 and `time_` at 2.2, the loop fires
    // the remaining cues, goes to 1.2, fires the full list, goes to 0.2 and fires those up to
    // there.
    while (true) {
        while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= time_) {
            // The index moves on before the listener runs, so a cue is not repeated when playback
            // resumes after an interruption.
            onEvent(clip.events[nextEvent_++].name);
            if (interrupted()) return;
        }
        if (!loop_ || time_ < clip.length) break;
        time_ -= clip.length;
        nextEvent_ = 0;
    }
    RefreshPose();
    if (time_ < clip.length || plays_ != play) return;

    // Cleared before the call, so that listeners see the clip as ended and a clip they start keeps
    // its own playing state.
    playing_ = false;
    onComplete(clip.name);
    if (!interrupted() && !clip.next.empty()) Play(clip.next);
}

}  // namespace sf
