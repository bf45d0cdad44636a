/*
 * Parses an SVG twice from the same text: pugixml gives access to its attributes, and librsvg
 * draws it. Render lets Cairo draw straight into an Image's pixels, through a transform that maps
 * the wanted view onto the picture. The constructor refuses a drawing without a page size, since
 * the page serves as the viewport of each rendering.
 */
#include "bake/drawing.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

namespace Pelagon::Bake {
namespace {

[[noreturn]] void Throw(GError* error) {
  const std::string message = error ? error->message : "can't be drawn";
  // Freed before the throw, which is why the message is copied first.
  g_clear_error(&error);
  throw std::runtime_error(message);
}

}  // namespace

Drawing::Drawing(const Path& file) {
  const std::string text = ReadFile(file);
  if (const auto parsed = _document.load_buffer(text.data(), text.size()); !parsed) {
    const auto line =
        1 + std::count(text.begin(), text.begin() + std::min(parsed.offset, std::ssize(text)), '\n');
    throw SourceError(file, fmt::format("line {}: {}", line, parsed.description()));
  }
  // A missing viewBox yields zeros, which the size check turns down.
  const auto box = Numbers(Root(), "viewBox", {0, 0, 0, 0});
  _page = {box[0], box[1], box[2], box[3]};
  if (_page.width <= 0 || _page.height <= 0) throw SourceError(file, "needs a viewBox");

  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!handle) Throw(error);
  _handle.reset(handle, g_object_unref);
}

Image Drawing::Render(View view, int width, int height, const std::string& layer) const {
  Image image(width, height);
  // The surface borrows the image's memory, so the image must outlive it.
  const std::shared_ptr<cairo_surface_t> surface(
      cairo_image_surface_create_for_data(&image.pixels[0].r, CAIRO_FORMAT_ARGB32, width, height,
                                          width * static_cast<int>(sizeof(Pixel))),
      cairo_surface_destroy);
  const std::shared_ptr<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
  cairo_scale(cairo.get(), width / view.width, height / view.height);
  // Takes effect on points before the scaling: with a view from x = 50 that is 100 wide on 200
  // pixels, 50 goes to 0 and 150 to 200.
  cairo_translate(cairo.get(), -view.x, -view.y);

  const RsvgRectangle viewport{_page.x, _page.y, _page.width, _page.height};
  const std::string id = "#" + layer;
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(_handle.get(), cairo.get(), layer.empty() ? nullptr : id.c_str(), &viewport,
                                &error)) {
    Throw(error);
  }
  cairo_surface_flush(surface.get());
  for (Pixel& pixel : image.pixels) std::swap(pixel.r, pixel.b);  // Cairo keeps blue first.
  return image;
}

std::vector<double> Numbers(pugi::xml_node node, const char* attribute, std::vector<double> fallback) {
  const pugi::xml_attribute value = node.attribute(attribute);
  if (!value) return fallback;
  std::istringstream words(value.value());
  std::vector<double> numbers(std::istream_iterator<double>{words}, {});
  // Reading stops at the first thing that is no number. Not being at the end then means stray
  // text, commas included, so "0,0" is refused.
  if (!words.eof() || numbers.size() != fallback.size()) {
    throw std::runtime_error(
        fmt::format("{}=\"{}\" should hold {} number(s)", attribute, value.value(), fallback.size()));
  }
  return numbers;
}

}  // namespace Pelagon::Bake
