/*
 * Wraps a pugixml tree: parses it from UTF-8, and saves it as text indented by two spaces a level.
 */
#include "engine/dormant/xml.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace Pelagon {

XmlDocument::XmlDocument() : _tree(std::make_shared<pugi::xml_document>()) {}

XmlDocument XmlDocument::Parse(std::string_view bytes) {
  XmlDocument document;
  // parse_full also keeps comments, the declaration, processing instructions and the doctype, so
  // saving writes them again. pugixml copies the buffer, so `bytes` may go afterwards.
  const pugi::xml_parse_result result =
      document._tree->load_buffer(bytes.data(), bytes.size(), pugi::parse_full, pugi::encoding_utf8);
  if (!result) {
    throw std::runtime_error("bad XML at byte " + std::to_string(result.offset) + ": " +
                             result.description());
  }
  return document;
}

std::string XmlDocument::IndentedText() const {
  std::ostringstream text;
  _tree->save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
  return text.str();
}

}  // namespace Pelagon
