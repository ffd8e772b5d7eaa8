/*
 * Reads every sound recipe from the JSON assets into one table and lets clips point into it. The
 * table never changes once loaded, so clips are cheap to copy and two of them are equal when they
 * share a recipe.
 */
#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/audio/SoundRecipe.h"
#include "platform/core/Data.h"

namespace sf {
namespace {

using Recipes = std::map<std::string, SoundRecipe, std::less<>>;

Recipes LoadRecipes() {
    constexpr std::string_view kExtension = ".json";
    Recipes recipes;
    for (const std::string& file : Assets::List("sounds")) {
        if (!file.ends_with(kExtension)) continue;
        const std::string group = file.substr(0, file.size() - kExtension.size());
        for (const auto& [name, data] : Data::Load("sounds/" + group).Members()) {
            recipes[group + "/" + name] = ReadSoundRecipe(data);
        }
    }
    return recipes;
}

const Recipes& AllRecipes() {
    // Loaded at the first use. If loading throws, the next call tries again.
    static const Recipes recipes = LoadRecipes();
    return recipes;
}

}  // namespace

AudioClip::AudioClip(std::string_view name) {
    const auto found = AllRecipes().find(name);
    if (found == AllRecipes().end()) throw AssetError("sounds: there is no recipe for " + std::string(name));
    // Views the table's key and not the argument, which may be a temporary that is gone after this
    // call.
    name_ = found->first;
    recipe_ = &found->second;
}

std::vector<AudioClip> AudioClip::All() {
    std::vector<AudioClip> clips;
    for (const auto& [name, recipe] : AllRecipes()) clips.emplace_back(name);
    return clips;
}

float AudioClip::Length() const {
    return recipe_ ? recipe_->Length() : 0;
}

}  // namespace sf
