/*
 * Holds an animation file as plain data: a set maps names to clips, a clip owns its tracks and
 * cues, and triggers lead to clips by name.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Data.h"
#include "platform/render/Sprite.h"

namespace sf {

struct AnimationTrack {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Visible, Sprite };
    enum class Easing { Smooth, Linear, In, Out, Back, Step };

    struct Key {
        float time = 0;
        float value = 0;
        Sprite sprite;
        // Shapes the way to this key from the one before it, so the first key's easing has no
        // effect.
        Easing easing = Easing::Smooth;
    };

    // The path of the node below the animator's own; empty means the animator's own node.
    std::string node;
    Property property = Property::X;
    std::vector<Key> keys;

    /// The last key reached by a moment; before them all, the first.
    const Key& KeyAt(float time) const;
    float ValueAt(float time) const;
};

struct AnimationClip {
    struct Cue {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    // The clip to play once this one ends without looping; empty for none.
    std::string next;
    std::vector<AnimationTrack> tracks;
    std::vector<Cue> events;
};

/// The content of one file under assets/animations/.
struct AnimationSet {
    /// Read and checked once.
    static const AnimationSet& Load(std::string_view name);
    static AnimationSet Read(const Data& file, std::string name);

    const AnimationClip& Clip(std::string_view clip) const;

    std::string name;
    std::string defaultClip;
    std::map<std::string, AnimationClip, std::less<>> clips;
    std::map<std::string, std::string, std::less<>> triggers;
};

}  // namespace sf
