#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/image.h"

struct _RsvgHandle;

namespace Pelagon::Bake {

// A rectangle in a drawing's own coordinates, where y points down.
struct View {
  double x = 0, y = 0, width = 0, height = 0;
};

// An SVG file. Use it from one thread at a time.
class Drawing {
 public:
  explicit Drawing(const Path& file);

  pugi::xml_node Root() const { return _document.document_element(); }
  View Page() const { return _page; }

  // Stretches `view` over width x height pixels. With a layer's id, draws only that layer.
  Image Render(View view, int width, int height, const std::string& layer = "") const;

 private:
  pugi::xml_document _document;
  std::shared_ptr<_RsvgHandle> _handle;
  View _page;
};

// The numbers in an attribute, which must be as many as in `fallback`; `fallback` if it is absent.
std::vector<double> Numbers(pugi::xml_node node, const char* attribute, std::vector<double> fallback);

}  // namespace Pelagon::Bake
