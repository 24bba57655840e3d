/*
 * Wraps pugixml so that callers see only small handles and standard types. A handle holds
 * pugixml's internal pointer, which is turned back into a pugixml object for each call; a null one
 * is passed on as well, since pugixml answers it with empty values. The handles own nothing: the
 * tree belongs to the document.
 */
#include "engine/storage/xml.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

namespace nivalune {
namespace {

pugi::xml_node AsNode(void* node) {
  return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

pugi::xml_attribute AsAttribute(void* attribute) {
  return pugi::xml_attribute(static_cast<pugi::xml_attribute_struct*>(attribute));
}

// Unlike pugixml's own conversions this ignores the locale, and falls back on junk.
template <typename Number>
Number ParseNumber(std::string_view text, Number fallback) {
  // Nothing is written on failure, so the fallback survives text that is not a number or is out of
  // range. Reading stops at the first odd character: "12px" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), fallback);
  return fallback;
}

}  // namespace

std::string_view XmlAttribute::Name() const { return AsAttribute(attribute_).name(); }
std::string_view XmlAttribute::Text() const { return AsAttribute(attribute_).value(); }
int XmlAttribute::Int(int fallback) const { return ParseNumber(Text(), fallback); }
uint32_t XmlAttribute::Unsigned(uint32_t fallback) const { return ParseNumber(Text(), fallback); }
float XmlAttribute::Float(float fallback) const { return ParseNumber(Text(), fallback); }
// Here junk reads as false, not as the fallback, since pugixml looks only at the first character.
bool XmlAttribute::Bool(bool fallback) const { return AsAttribute(attribute_).as_bool(fallback); }

std::string_view XmlNode::Name() const { return AsNode(node_).name(); }

XmlAttribute XmlNode::Attribute(const char* name) const {
  return XmlAttribute(AsNode(node_).attribute(name).internal_object());
}

// Counts from 0. A position outside the list gives the missing attribute.
XmlAttribute XmlNode::AttributeAt(int position) const {
  for (const auto attribute : AsNode(node_).attributes()) {
    if (position-- == 0) return XmlAttribute(attribute.internal_object());
  }
  return XmlAttribute(nullptr);
}

int XmlNode::AttributeCount() const {
  const auto node = AsNode(node_);
  return static_cast<int>(std::distance(node.attributes_begin(), node.attributes_end()));
}

XmlNode XmlNode::Parent() const { return XmlNode(AsNode(node_).parent().internal_object()); }

XmlNode XmlNode::Child(const char* name) const {
  return XmlNode(AsNode(node_).child(name).internal_object());
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
  std::vector<XmlNode> children;
  for (const auto child : AsNode(node_).children()) {
    if (child.type() == pugi::node_element && (name.empty() || name == child.name())) {
      children.push_back(XmlNode(child.internal_object()));
    }
  }
  return children;
}

std::vector<XmlNode> XmlNode::Descendants(std::string_view name) const {
  return Select("descendant::" + std::string(name));
}

std::vector<XmlNode> XmlNode::Select(const std::string& xpath) const {
  auto selection = AsNode(node_).select_nodes(xpath.c_str());
  // An XPath result may come unsorted, and callers are promised document order.
  selection.sort();
  std::vector<XmlNode> elements;
  for (const auto& selected : selection) {
    // Drops text nodes, and also attributes, whose node() is empty.
    if (selected.node().type() == pugi::node_element) {
      elements.push_back(XmlNode(selected.node().internal_object()));
    }
  }
  return elements;
}

XmlNode XmlNode::SelectFirst(const std::string& xpath) const {
  return XmlNode(AsNode(node_).select_node(xpath.c_str()).node().internal_object());
}

// Looks at the first child only. If that is an element its value is empty, even when text follows
// it.
std::string_view XmlNode::Text() const {
  const auto first = AsNode(node_).first_child();
  return first.value();
}

std::string XmlNode::InnerMarkup() const {
  std::ostringstream markup;
  for (const auto child : AsNode(node_).children()) {
    // Raw output adds no indents or line breaks, and an empty element is written as a pair of
    // tags, not in the short form.
    child.print(markup, "", pugi::format_raw | pugi::format_no_empty_element_tags);
  }
  return markup.str();
}

std::vector<uint32_t> XmlNode::Numbers() const {
  std::vector<uint32_t> numbers;
  const std::string_view text = Text();
  const char* end = text.data() + text.size();
  for (const char* next = text.data(); next != end;) {
    uint32_t number = 0;
    const char* after = std::from_chars(next, end, number).ptr;
    // In "3, 14" the 3 is read, the comma and the space each fail and are stepped over, then 14 is
    // read. A number too big for 32 bits still moves the pointer and is stored as 0, so later
    // entries keep their places.
    if (after != next) numbers.push_back(number);
    next = std::max(after, next + 1);
  }
  return numbers;
}

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
  auto parsed = std::make_shared<pugi::xml_document>();
  // The space between two inline tags is part of the sentence, so blank text is kept.
  const auto result = parsed->load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  if (!result) {
    const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
    if (error) *error = "line " + std::to_string(line) + ": " + result.description();
    return std::nullopt;
  }
  XmlDocument document;
  // The pointer to void still destroys a pugi::xml_document, because the deleter was fixed when it
  // was made.
  document.document_ = std::move(parsed);
  return document;
}

XmlNode XmlDocument::Root() const {
  if (!document_) return {};
  const auto* document = static_cast<const pugi::xml_document*>(document_.get());
  return XmlNode(document->document_element().internal_object());
}

}  // namespace nivalune
