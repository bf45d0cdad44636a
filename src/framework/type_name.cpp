/*
 * Turns type symbols into readable dotted names; a symbol that cannot be demangled stays as it is.
 */
#include "framework/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Pelagon {

std::string Dotted(std::string text) {
  for (std::size_t at = text.find("::"); at != std::string::npos; at = text.find("::", at))
    text.replace(at, 2, ".");
  return text;
}

std::string Demangled(const char* symbol) {
  // The demangler returns a malloc buffer, hence free as the deleter.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                    std::free);
  return Dotted(name ? name.get() : symbol);
}

std::string FullTypeName(const std::type_info& type) { return Demangled(type.name()); }

std::string SimpleTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Template arguments go first, since they may hold dots: "Pelagon.Box<Pelagon.Fish>" leaves
  // "Box".
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind('.') + 1);
}

}  // namespace Pelagon
