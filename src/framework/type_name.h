#pragma once

#include <string>
#include <typeinfo>

namespace Pelagon {

// Names are written with "." in place of "::".
std::string Dotted(std::string text);
std::string Demangled(const char* symbol);
std::string FullTypeName(const std::type_info& type);    // "Pelagon.PlayerMgr"
std::string SimpleTypeName(const std::type_info& type);  // "PlayerMgr"

template <class T>
const std::string& SimpleTypeName() {
  static const std::string name = SimpleTypeName(typeid(T));
  return name;
}

}  // namespace Pelagon
