#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sf {

/// An element that holds either a text or other elements. Attributes and comments are not kept.
struct XmlElement {
    std::string name;
    std::string text = {};
    std::vector<XmlElement> children = {};

    /// The root of a document. Throws std::runtime_error when the document is malformed.
    static XmlElement Parse(std::string_view document);
    /// An indented UTF-8 document with this element as its root.
    std::string ToDocument() const;
};

}  // namespace sf
