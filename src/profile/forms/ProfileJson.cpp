/*
 * Turns a profile into JSON text by walking the schema recursively, with the branch picked at
 * compile time from each member's type.
 */
#include <nlohmann/json.hpp>

#include "profile/forms/ProfileForms.h"
#include "profile/forms/ProfileSchema.h"

namespace sf {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
Json ToJson(const T& value) {
    if constexpr (schema::Record<T>) {
        Json object;
        schema::ForEachMember(
            value, [&](const auto& field, const auto& member) { object[std::string(field.name)] = ToJson(member); });
        return object;
    } else if constexpr (std::integral<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (requires { value.has_value(); }) {
        // An absent value is written as null, so its key stays visible.
        return value ? ToJson(*value) : Json();
    } else {
        Json list = Json::array();
        // Naming the element type makes a vector<bool> entry a plain bool.
        for (const typename T::value_type& item : value) list.push_back(ToJson(item));
        return list;
    }
}

}  // namespace

std::string ProfileToJson(const Profile& profile) {
    // One line of output; invalid UTF-8 is replaced instead of throwing.
    return ToJson(profile).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace sf
