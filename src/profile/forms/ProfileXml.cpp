/*
 * Converts a Profile to and from XML with two recursive templates, Write and Read, that choose a
 * branch by static type and walk records through the schema. Children are matched by element name,
 * so their order is free, unknown ones are ignored and missing ones leave the default. Unlike the
 * stream form, a malformed number or flag throws and abandons the whole document.
 */
#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "platform/core/Trim.h"
#include "platform/storage/Xml.h"
#include "profile/forms/ProfileForms.h"
#include "profile/forms/ProfileSchema.h"

namespace sf {
namespace {

constexpr std::string_view kRoot = "profile";

// A list has no element of its own: each item is an element named after the list. What is absent is left out.
template <class T>
void Write(XmlElement& parent, std::string_view name, const T& value) {
    if constexpr (schema::Record<T>) {
        XmlElement element{std::string(name)};
        schema::ForEachMember(value,
                              [&](const auto& field, const auto& member) { Write(element, field.element, member); });
        parent.children.push_back(std::move(element));
    } else if constexpr (std::integral<T> || std::same_as<T, std::string>) {
        // A bool is formatted as true or false, which ReadFlag accepts back.
        parent.children.push_back({std::string(name), fmt::format("{}", value)});
    } else if constexpr (requires { value.has_value(); }) {
        if (value) Write(parent, name, *value);
    } else {
        // Three items give three sibling elements, and an empty list leaves no trace.
        for (const typename T::value_type& item : value) Write(parent, name, item);
    }
}

int ReadNumber(const XmlElement& element) {
    const std::string_view text = Trim(element.text);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole trimmed text must be consumed: 12 passes, while 12x, an empty text or a value
    // beyond int throws.
    if (error == std::errc() && end == text.data() + text.size()) return number;
    throw std::runtime_error(fmt::format("<{}> is not a number", element.name));
}

bool ReadFlag(const XmlElement& element) {
    const std::string_view text = Trim(element.text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw std::runtime_error(fmt::format("<{}> is neither true nor false", element.name));
}

template <class T>
void Read(const XmlElement& element, T& target) {
    if constexpr (schema::Record<T>) {
        schema::ForEachMember(target, [&](const auto& field, auto& member) {
            // The scan does not stop at the first match: repeated children each add an item to a
            // list, whereas for a plain value the last one wins.
            for (const XmlElement& child : element.children) {
                if (child.name == field.element) Read(child, member);
            }
        });
    } else if constexpr (std::same_as<T, int>) {
        target = ReadNumber(element);
    } else if constexpr (std::same_as<T, bool>) {
        target = ReadFlag(element);
    } else if constexpr (std::same_as<T, std::string>) {
        // Text is taken untrimmed, so spaces in a name survive.
        target = element.text;
    } else if constexpr (requires { target.has_value(); }) {
        Read(element, target.emplace());
    } else {
        typename T::value_type item{};
        Read(element, item);
        target.push_back(std::move(item));
    }
}

}  // namespace

std::string ProfileToXml(const Profile& profile) {
    // Write appends to a parent, so a nameless holder receives the profile element as its single
    // child.
    XmlElement document;
    Write(document, kRoot, profile);
    return document.children.front().ToDocument();
}

Profile ProfileFromXml(std::string_view document) {
    const XmlElement root = XmlElement::Parse(document);
    if (root.name != kRoot) throw std::runtime_error("the document holds no profile");
    Profile profile;
    Read(root, profile);
    return profile;
}

}  // namespace sf
