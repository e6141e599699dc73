/*
 * Reads a parsed pugixml document. Values and texts come out as cleaned QStrings, names compare
 * exactly, and nodes come back in document order. textOf gathers nested text with an iterative
 * walk. descendants visits the whole tree through a pugi tree walker.
 */
#include "xmlimport/xmlnodes.h"

#include <cstring>

#include "xmlimport/xmlvalues.h"

namespace xmlnodes {

namespace {

// Iterative, so a deeply nested element cannot exhaust the stack.
void appendText(pugi::xml_node top, QByteArray& out) {
    // A pre-order walk with no recursion. It goes down into elements that have children; otherwise
    // it climbs until a node has a next sibling, and stops on reaching `top` again. For
    // <a>x<b>y</b>z</a> it gives "xyz".
    pugi::xml_node node = top.first_child();
    while (node && node != top) {
        // Only text and CDATA count, so comments and processing instructions add nothing.
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            out += node.value();
        }
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != top && !node.next_sibling()) {
            node = node.parent();
        }
        if (node != top) {
            node = node.next_sibling();
        }
    }
}

}  // namespace

QString attr(pugi::xml_node node, const char* name) {
    return xmlvalues::cleanValue(QString::fromUtf8(node.attribute(name).value()));
}

QString textOf(pugi::xml_node node) {
    const pugi::xml_node first = node.first_child();
    // One plain-text child needs no walk. A lone CDATA child takes the walk instead and gives the
    // same text.
    if (first && !first.next_sibling() && first.type() == pugi::node_pcdata) {
        return xmlvalues::cleanValue(QString::fromUtf8(first.value()).trimmed());
    }
    QByteArray text;
    appendText(node, text);
    return xmlvalues::cleanValue(QString::fromUtf8(text).trimmed());
}

std::string_view localNameView(pugi::xml_node node) {
    const char* name = node.name();
    // The last colon decides, so "a:b:c" gives "c". The view points into the document's name
    // storage and lives only as long as the document.
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

QString localName(pugi::xml_node node) {
    const std::string_view name = localNameView(node);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::vector<pugi::xml_node> children(pugi::xml_node node, const char* name) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c = node.child(name); c; c = c.next_sibling(name)) {
        out.push_back(c);
    }
    return out;
}

std::vector<pugi::xml_node> grandchildren(pugi::xml_node node, const char* parent, const char* child) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node p = node.child(parent); p; p = p.next_sibling(parent)) {
        for (pugi::xml_node c = p.child(child); c; c = c.next_sibling(child)) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<pugi::xml_node> descendants(const pugi::xml_document& doc, const char* name) {
    struct Collector : pugi::xml_tree_walker {
        const char* wanted = nullptr;
        std::vector<pugi::xml_node> found;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element && std::strcmp(node.name(), wanted) == 0) {
                found.push_back(node);
            }
            // Returning true keeps the walk going, so every matching element is collected.
            return true;
        }
    } collector;
    collector.wanted = name;
    pugi::xml_node root = doc.root();
    // Starting at the document root reaches every element, however deep.
    root.traverse(collector);
    return collector.found;
}

}  // namespace xmlnodes
