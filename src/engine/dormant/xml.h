#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace Pelagon {

// A parsed XML text. Copies share the tree.
class XmlDocument {
 public:
  // From UTF-8, with or without a byte order mark. Throws std::runtime_error when it is malformed.
  static XmlDocument Parse(std::string_view bytes);

  std::string IndentedText() const;
  // For reading and editing, with <pugixml.hpp>.
  pugi::xml_document& Tree() const { return *_tree; }

 private:
  XmlDocument();

  std::shared_ptr<pugi::xml_document> _tree;
};

}  // namespace Pelagon
