#pragma once
// Reading a parsed vendor file: attribute values and element texts come out cleaned (see
// xmlvalues::cleanValue); element names compare exactly, letter case included.

#include <QString>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

namespace xmlnodes {

// The attribute's value, cleaned; "" when it is absent.
QString attr(pugi::xml_node node, const char* name);
// The element's whole text (every text below it, joined), cleaned and without outer blanks.
QString textOf(pugi::xml_node node);
// The element's name without a namespace prefix.
QString localName(pugi::xml_node node);
std::string_view localNameView(pugi::xml_node node);
// The element holds any node (an element, text, comment...).
inline bool hasChildNodes(pugi::xml_node node) { return node.first_child() != nullptr; }
// Child elements named `name`, in document order.
std::vector<pugi::xml_node> children(pugi::xml_node node, const char* name);
// Elements named `child` below each element named `parent` of `node`, in document order
// (Units/Unit below a Building, Events/Event below a Unit).
std::vector<pugi::xml_node> grandchildren(pugi::xml_node node, const char* parent, const char* child);
// Every element named `name` in the document, in document order, however deep.
std::vector<pugi::xml_node> descendants(const pugi::xml_document& doc, const char* name);

}  // namespace xmlnodes
