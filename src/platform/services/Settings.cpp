/*
 * Reads the optional settings file over the built-in defaults and is strict about it: an unknown
 * name or a value of the wrong type stops the load with an error instead of being passed over.
 */
#include "platform/services/Settings.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/Utf8.h"
#include "platform/storage/Files.h"

namespace sf {

Settings Settings::Load(const std::string& path) {
    Settings settings;
    const std::optional<std::string> text = files::Read(path);
    if (!text) return settings;

    // Maps each accepted name to the text it fills in the local `settings`. A new setting must be
    // added here too, or a file that names it is rejected. Names absent from the file keep their
    // defaults.
    const std::map<std::string, std::string*> fields = {
        {"packageId", &settings.packageId},
        {"webHost", &settings.webHost},
        {"privacyPath", &settings.privacyPath},
        {"contactPath", &settings.contactPath},
        {"storePagePrefix", &settings.storePagePrefix},
        {"socialPage", &settings.socialPage},
        {"identityPoolId", &settings.cloud.identityPoolId},
        {"bucket", &settings.cloud.bucket},
        {"region", &settings.cloud.region},
        {"identityEndpoint", &settings.cloud.identityEndpoint},
        {"storeEndpoint", &settings.cloud.storeEndpoint},
    };
    if (!IsUtf8(*text)) throw std::runtime_error(fmt::format("{} is not UTF-8 text", path));
    // With exceptions off, malformed text gives a discarded value, which is not an object. So an
    // empty file, broken JSON and a top-level array all end in the same error, unlike a missing
    // file.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", path));
    for (const auto& [name, value] : json.items()) {
        const auto field = fields.find(name);
        if (field == fields.end()) throw std::runtime_error(fmt::format("{}: there is no setting \"{}\"", path, name));
        if (!value.is_string()) throw std::runtime_error(fmt::format("{}: \"{}\" must be a text", path, name));
        *field->second = value.get<std::string>();
    }
    return settings;
}

}  // namespace sf
