#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sf {

struct SoundRecipe;

/// A sound: "bricks/hit" is the recipe "hit" of assets/sounds/bricks.json. Naming one that is missing throws an
/// `AssetError`. An empty clip has no length and plays as nothing.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string_view name);
    AudioClip(const char* name) : AudioClip(std::string_view(name)) {}

    /// Every clip that the game ships with.
    static std::vector<AudioClip> All();

    explicit operator bool() const { return recipe_ != nullptr; }
    std::string_view Name() const { return name_; }
    /// In seconds.
    float Length() const;
    const SoundRecipe& Recipe() const { return *recipe_; }

    bool operator==(const AudioClip& other) const { return recipe_ == other.recipe_; }

private:
    std::string_view name_;
    const SoundRecipe* recipe_ = nullptr;
};

}  // namespace sf
