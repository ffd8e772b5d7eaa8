/*
 * Wraps parsed JSON in small values that know where they stand in the document. Load or Parse
 * makes the root, and indexing gives further Data that share the document and extend the path.
 * Typed reads check the kind of value first and fail through Reject, which builds its message from
 * the source and that path.
 */
#include "platform/core/Data.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

namespace sf {
namespace {

using Json = nlohmann::ordered_json;

// Holds only for pointers to Json nodes, which is all that Data stores in `value_`.
const Json& AsJson(const void* value) {
    return *static_cast<const Json*>(value);
}

}  // namespace

// Shared by every Data taken from it, so the nodes they point to live as long as the last of them.
// The tree must not change after parsing, or those pointers could dangle.
struct Data::Document {
    std::string source;
    Json root;
};

Data::Data(std::shared_ptr<const Document> document, const void* value, std::string path)
    : document_(std::move(document)), value_(value), path_(std::move(path)) {}

Data Data::Load(std::string_view name) {
    static std::mutex mutex;  // Sounds are made on a thread of their own.
    static std::map<std::string, Data> loaded;
    // Held through reading and parsing, so a second thread asking for the same file waits and then
    // gets the stored document.
    const std::scoped_lock lock(mutex);
    const std::string file = fmt::format("{}.json", name);
    if (const auto known = loaded.find(file); known != loaded.end()) return known->second;
    // A failed read or parse throws before anything is stored, so a later call tries again.
    return loaded.emplace(file, Parse(Assets::Read(file), file)).first->second;
}

Data Data::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    try {
        document->root = Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        // Cuts the library's bracketed tag off the front of its message.
        throw AssetError(fmt::format("{}: {}", document->source, reason.substr(reason.find("] ") + 2)));
    }
    return {document, &document->root, ""};
}

void Data::Reject(std::string_view reason) const {
    // Gives, for example, "a.json: voices[2].pan: is out of range"; the root has an empty path,
    // which is left out with its colon.
    throw AssetError(fmt::format("{}: {}{}{}", document_->source, path_, path_.empty() ? "" : ": ", reason));
}

bool Data::Has(std::string_view key) const {
    // False, not an error, when this value is no object.
    return AsJson(value_).contains(std::string(key));
}

Data Data::operator[](std::string_view key) const {
    if (!AsJson(value_).is_object()) Reject("must be an object");
    if (!Has(key)) Reject(fmt::format("\"{}\" is missing", key));
    return {document_, &AsJson(value_).at(std::string(key)),
            fmt::format("{}{}{}", path_, path_.empty() ? "" : ".", key)};
}

Data Data::operator[](int index) const {
    if (!IsList()) Reject("must be a list");
    // Index 2 in a list of two entries reports "needs at least 3 entries".
    if (index < 0 || index >= Size()) Reject(fmt::format("needs at least {} entries", index + 1));
    return {document_, &AsJson(value_)[index], fmt::format("{}[{}]", path_, index)};
}

int Data::Size() const {
    // Also counts the members of an object.
    if (!AsJson(value_).is_structured()) Reject("must be a list");
    return static_cast<int>(AsJson(value_).size());
}

std::vector<Data> Data::Items() const {
    std::vector<Data> items;
    for (int i = 0; i < Size(); ++i) items.push_back((*this)[i]);
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (!AsJson(value_).is_object()) Reject("must be an object");
    std::vector<std::pair<std::string, Data>> members;
    // Going through the index operator gives each member its own path for messages.
    for (const auto& member : AsJson(value_).items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

bool Data::IsNumber() const {
    return AsJson(value_).is_number();
}

bool Data::IsText() const {
    return AsJson(value_).is_string();
}

bool Data::IsList() const {
    return AsJson(value_).is_array();
}

int Data::Int() const {
    return IntIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Data::IntIn(int least, int most) const {
    // Goes by how the number is written: 3 passes, 3.0 does not.
    if (!AsJson(value_).is_number_integer()) Reject("must be a whole number");
    // Read as a double so that 5000000000 fails the range check instead of wrapping into an int; a
    // double holds every int exactly.
    const auto number = AsJson(value_).get<double>();
    if (number < least || number > most) Reject(fmt::format("must be from {} to {}", least, most));
    return static_cast<int>(number);
}

float Data::Float() const {
    if (!IsNumber()) Reject("must be a number");
    return AsJson(value_).get<float>();
}

bool Data::Bool() const {
    if (!AsJson(value_).is_boolean()) Reject("must be true or false");
    return AsJson(value_).get<bool>();
}

std::string Data::Text() const {
    if (!IsText()) Reject("must be a text");
    return AsJson(value_).get<std::string>();
}

Vec2 Data::Point() const {
    // The list check comes first because Size would accept an object with two members.
    if (!IsList() || Size() != 2) Reject("must be [x, y]");
    return {(*this)[0].Float(), (*this)[1].Float()};
}

Rgba Data::Colour() const {
    std::string text = Text();
    // "#RRGGBB" is 7 characters long and becomes fully opaque.
    if (text.size() == 7) text += "FF";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so the later tests never look into a shorter text. Parsing must
    // reach the end, which refuses "#12G456".
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        Reject("must be a colour such as \"#8250F0\"");
    }
    // The low byte is the opacity: "#8250F080" gives the colour 8250F0 and 128 / 255, about 0.5.
    return Rgba::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

std::vector<int> Data::Ints() const {
    std::vector<int> numbers;
    for (const Data& item : Items()) numbers.push_back(item.Int());
    return numbers;
}

std::vector<std::string> Data::Texts() const {
    std::vector<std::string> texts;
    for (const Data& item : Items()) texts.push_back(item.Text());
    return texts;
}

int Data::OneOf(const std::vector<std::string_view>& names) const {
    // The result is a position, so callers that cast it to an enumeration depend on the order of
    // `names`.
    const auto match = std::ranges::find(names, Text());
    if (match == names.end()) Reject(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return static_cast<int>(match - names.begin());
}

int Data::Int(std::string_view key, int fallback) const {
    // The fallback covers only a missing member; one of the wrong kind still throws.
    return Has(key) ? (*this)[key].Int() : fallback;
}

float Data::Float(std::string_view key, float fallback) const {
    return Has(key) ? (*this)[key].Float() : fallback;
}

bool Data::Bool(std::string_view key, bool fallback) const {
    return Has(key) ? (*this)[key].Bool() : fallback;
}

std::string Data::Text(std::string_view key, std::string_view fallback) const {
    return Has(key) ? (*this)[key].Text() : std::string(fallback);
}

}  // namespace sf
