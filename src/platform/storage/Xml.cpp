/*
 * Converts between XML text and a tree of XmlElement values, with pugixml doing the parsing and
 * printing. Copy walks a parsed document into the tree and Append walks the tree into a new
 * document, each calling itself for the children.
 */
#include "platform/storage/Xml.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace sf {
namespace {

constexpr int kDeepestNesting = 32;

XmlElement Copy(pugi::xml_node node, int depth) {
    // The root has depth 0, so 33 levels pass and the next one throws, which bounds the recursion.
    if (depth > kDeepestNesting) throw std::runtime_error("XML elements are nested too deeply");
    XmlElement element{node.name()};
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Copy(child, depth + 1));
        } else {
            element.text += child.value();
        }
    }
    return element;
}

pugi::xml_node Append(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) Append(node, child);
    return node;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    // The extra flag keeps blank text where it is an element's sole content, so an element that
    // holds one space keeps it, while indentation between elements is dropped.
    const auto result =
        parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw std::runtime_error(std::string("malformed XML: ") + result.description());
    return Copy(parsed.document_element(), 0);
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = Append(document, *this);
    // Copy drops attributes and the tree has no place for them, so these are added afresh to the
    // root.
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

}  // namespace sf
