#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace sf {

/// An asset is missing or malformed; the message names the file and the place.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The read-only files that ship with the game, named by their path under assets/.
namespace Assets {
/// Found from the executable's place, in the build tree and installed alike.
std::string Path(std::string_view name);
bool Exists(std::string_view name);
std::string Read(std::string_view name);
/// The files below a folder, at any depth, as sorted paths relative to it.
std::vector<std::string> List(std::string_view folder);
}  // namespace Assets

/// A value in a JSON document. Every read is checked and throws an `AssetError` naming the file and the field.
class Data {
public:
    /// The document assets/<name>.json, parsed once.
    static Data Load(std::string_view name);
    /// A document from text; `source` names it in messages.
    static Data Parse(std::string_view text, std::string source);

    bool Has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    Data operator[](int index) const;
    int Size() const;
    std::vector<Data> Items() const;
    /// An object's members in the order written.
    std::vector<std::pair<std::string, Data>> Members() const;

    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;

    int Int() const;
    int IntIn(int least, int most) const;
    float Float() const;
    bool Bool() const;
    std::string Text() const;
    /// [x, y]
    Vec2 Point() const;
    /// "#RRGGBB" or "#RRGGBBAA"
    Rgba Colour() const;
    std::vector<int> Ints() const;
    std::vector<std::string> Texts() const;
    /// The position of this text among `names`, for enumerations.
    int OneOf(const std::vector<std::string_view>& names) const;

    /// Members that may be left out.
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key, float fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string Text(std::string_view key, std::string_view fallback) const;

    /// Rejects this value for a reason of the caller's own.
    [[noreturn]] void Reject(std::string_view reason) const;

private:
    struct Document;
    Data(std::shared_ptr<const Document> document, const void* value, std::string path);

    std::shared_ptr<const Document> document_;
    const void* value_;
    std::string path_;
};

}  // namespace sf
