/*
 * Reads animation files into clips of keyed tracks and timed cues, and works out a track's value
 * at a moment. Mistakes in a file are rejected while it is read, so playback can count on keys in
 * time order, at least one key in a track, cues sorted by time and clip names that exist. Loaded
 * sets stay in a static map, which lets animators hold plain pointers into them.
 */
#include "platform/animation/AnimationSet.h"

#include "platform/core/Log.h"

namespace sf {
namespace {

using Property = AnimationTrack::Property;
using Easing = AnimationTrack::Easing;

// The order must match `AnimationTrack::Property`, because the index found here is cast to it.
constexpr std::string_view kProperties[] = {"x",      "y",     "rotation", "scale", "scaleX",
                                            "scaleY", "alpha", "visible",  "sprite"};

float Ease(Easing easing, float t) {
    switch (easing) {
        case Easing::Smooth:
            return EaseInOut(t);
        case Easing::In:
            return EaseIn(t);
        case Easing::Out:
            return EaseOut(t);
        case Easing::Back:
            return EaseBack(t);
        // Progress stays at 0, so the earlier value holds until the next key is reached.
        case Easing::Step:
            return 0;
        case Easing::Linear:
            break;
    }
    return t;
}

AnimationTrack ReadTrack(const std::string& target, const Data& keys) {
    const auto dot = target.rfind('.');
    // Without a dot, `npos + 1` wraps to 0 and the whole name is looked up; the next line then
    // rejects it.
    const auto property = std::ranges::find(kProperties, target.substr(dot + 1));
    if (dot == target.npos || property == std::end(kProperties)) keys.Reject("must be named node.property");

    AnimationTrack track{target.substr(0, dot), static_cast<Property>(property - kProperties)};
    for (const Data& entry : keys.Items()) {
        AnimationTrack::Key key{.time = entry[0].Float()};
        // Equal times are allowed and make a jump, since `KeyAt` takes the later of the two.
        if (!track.keys.empty() && key.time < track.keys.back().time) entry.Reject("is earlier than the key before it");
        if (track.property == Property::Sprite) {
            key.sprite = entry[1].Text();
        } else {
            key.value = entry[1].Float();
        }
        if (entry.Size() > 2) {
            // The words stand in the order of the `Easing` enum, which the cast depends on.
            key.easing = static_cast<Easing>(entry[2].OneOf({"smooth", "linear", "in", "out", "back", "step"}));
        }
        track.keys.push_back(key);
    }
    if (track.keys.empty()) keys.Reject("needs a key");
    return track;
}

AnimationClip ReadClip(const std::string& name, const Data& data) {
    AnimationClip clip{name, data["length"].Float(), data.Bool("loop", false), data.Text("next", "")};
    if (clip.length <= 0) data["length"].Reject("must be above 0");
    if (data.Has("tracks")) {
        for (const auto& [target, keys] : data["tracks"].Members()) clip.tracks.push_back(ReadTrack(target, keys));
    }
    if (data.Has("events")) {
        for (const Data& event : data["events"].Items()) {
            if (event[0].Float() > clip.length) event.Reject("comes after the clip's end");
            clip.events.push_back({event[0].Float(), event[1].Text()});
        }
        // The animator stops at the first cue that is still ahead, so cues must be in time order.
        // The stable sort keeps the file's order for cues at the same moment.
        std::ranges::stable_sort(clip.events, {}, &AnimationClip::Cue::time);
    }
    return clip;
}

}  // namespace

const AnimationTrack::Key& AnimationTrack::KeyAt(float time) const {
    std::size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
    return keys[index];
}

float AnimationTrack::ValueAt(float time) const {
    const Key& from = KeyAt(time);
    if (&from == &keys.back() || time <= from.time) return from.value;
    const Key& to = (&from)[1];
    // The next key lies after `time` and this one before it, so the divisor is above 0. With
    // linear easing, keys of 0 at 0 s and 10 at 2 s give 2.5 at 0.5 s.
    return Lerp(from.value, to.value, Ease(to.easing, (time - from.time) / (to.time - from.time)));
}

AnimationSet AnimationSet::Read(const Data& file, std::string name) {
    AnimationSet set{std::move(name)};
    const auto clipNamedBy = [&](const Data& field) {
        if (!file["clips"].Has(field.Text())) field.Reject("names no clip of this file");
        return field.Text();
    };
    for (const auto& [clip, data] : file["clips"].Members()) {
        // Called for its check alone, so that a misspelt follow-up clip fails at loading and not
        // when the clip ends.
        if (data.Has("next")) clipNamedBy(data["next"]);
        set.clips.emplace(clip, ReadClip(clip, data));
    }
    if (file.Has("default")) set.defaultClip = clipNamedBy(file["default"]);
    if (file.Has("triggers")) {
        for (const auto& [trigger, clip] : file["triggers"].Members()) set.triggers[trigger] = clipNamedBy(clip);
    }
    return set;
}

const AnimationSet& AnimationSet::Load(std::string_view name) {
    static std::map<std::string, AnimationSet, std::less<>> loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    const std::string path = fmt::format("animations/{}", name);
    // Map nodes do not move when others are added, so references handed out earlier stay valid.
    return loaded.emplace(name, Read(Data::Load(path), path + ".json")).first->second;
}

const AnimationClip& AnimationSet::Clip(std::string_view clip) const {
    const auto found = clips.find(clip);
    if (found == clips.end()) throw AssetError(fmt::format("{}: there is no clip \"{}\"", name, clip));
    return found->second;
}

}  // namespace sf
