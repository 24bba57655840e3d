#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nivalune {

// An attribute's value. A missing attribute is false, and reads as "" or the fallback.
class XmlAttribute {
 public:
  explicit operator bool() const { return attribute_ != nullptr; }

  std::string_view Name() const;
  std::string_view Text() const;
  int Int(int fallback = 0) const;
  uint32_t Unsigned(uint32_t fallback = 0) const;
  float Float(float fallback = 0) const;
  bool Bool(bool fallback = false) const;

 private:
  friend class XmlNode;
  explicit XmlAttribute(void* attribute) : attribute_(attribute) {}

  void* attribute_;
};

// An element, valid while its XmlDocument lives. A missing element is false and has no content.
class XmlNode {
 public:
  XmlNode() = default;
  explicit operator bool() const { return node_ != nullptr; }

  std::string_view Name() const;
  XmlAttribute Attribute(const char* name) const;
  XmlAttribute AttributeAt(int position) const;
  int AttributeCount() const;

  XmlNode Parent() const;
  XmlNode Child(const char* name) const;
  // The child elements: all, or those of one name.
  std::vector<XmlNode> Children(std::string_view name = {}) const;
  // Every element of that name at any depth, in document order.
  std::vector<XmlNode> Descendants(std::string_view name) const;
  // The elements that an XPath expression selects, in document order.
  std::vector<XmlNode> Select(const std::string& xpath) const;
  XmlNode SelectFirst(const std::string& xpath) const;

  // The text before any child element, with escapes resolved.
  std::string_view Text() const;
  // Everything between the element's tags, child tags and escapes included.
  std::string InnerMarkup() const;
  // The text as whole numbers apart by commas or spaces, as in a tile layer.
  std::vector<uint32_t> Numbers() const;

 private:
  friend class XmlDocument;
  explicit XmlNode(void* node) : node_(node) {}

  void* node_ = nullptr;
};

// A parsed XML text. Copies share it.
class XmlDocument {
 public:
  // Nothing when the text is malformed; `error` then gives the line and the reason.
  static std::optional<XmlDocument> Parse(std::string_view text, std::string* error = nullptr);

  XmlNode Root() const;  // The outermost element.

 private:
  std::shared_ptr<const void> document_;
};

}  // namespace nivalune
