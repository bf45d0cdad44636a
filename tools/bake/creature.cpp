/*
 * Reads one creature's SVG into sprites, a collider and sizes, and turns those into a skeleton
 * with a swim animation. Load first fits a box around what is visible, and the later measures
 * depend on that box. Each layer is then drawn alone on a canvas of the same size and cropped, and
 * its crop is kept so that FitCollider can lay the pieces back over each other. Skeleton relies on
 * the parents that LinkLayers has filled in.
 */
#include "bake/creature.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/drawing.h"

namespace Pelagon::Bake {
namespace {

using Layer = Creature::Layer;

// A creature is fitted to this box, less a margin. Its layers are drawn at one pixel a unit.
constexpr int kBoxWidth = 400, kBoxHeight = 300, kBoxMargin = 4;
// Still pictures are shown small, on trays and buttons.
constexpr int kPictureWidth = 320, kPictureHeight = 240;
// Faint halos don't count towards the size.
constexpr uint8_t kVisibleAlpha = 48;
// How far outside the box a halo may reach.
constexpr int kOverhang = 24;
constexpr int kCanvasWidth = kBoxWidth + 2 * kOverhang, kCanvasHeight = kBoxHeight + 2 * kOverhang;
// Transparent pixels around a layer, which keep its edge smooth when it turns.
constexpr int kLayerMargin = 2;

Area Grown(Area area, int by) {
  return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

// The part of the drawing that the box shows.
View FitBox(const Drawing& drawing) {
  const View page = drawing.Page();
  // Checked before drawing, because the page is drawn at one pixel a unit and its size comes from
  // the file.
  CheckFitsPage(page.width, page.height);
  const Area drawn =
      drawing.Render(page, static_cast<int>(page.width), static_cast<int>(page.height)).Bounds(kVisibleAlpha);
  if (drawn.width == 0) throw std::runtime_error("draws nothing");
  // Visible pixels of 196 x 100 allow min(392 / 196, 292 / 100) = 2, so the box shows 200 x 150
  // units of the drawing.
  const double scale =
      std::min((kBoxWidth - 2.0 * kBoxMargin) / drawn.width, (kBoxHeight - 2.0 * kBoxMargin) / drawn.height);
  const double width = kBoxWidth / scale, height = kBoxHeight / scale;
  return {page.x + drawn.x + (drawn.width - width) / 2, page.y + drawn.y + (drawn.height - height) / 2, width,
          height};
}

Layer ReadLayer(const Drawing& drawing, pugi::xml_node node, View box) {
  Layer layer;
  layer.id = node.attribute("id").value();
  if (std::string_view(node.name()) != "g" || layer.id.empty()) {
    throw std::runtime_error(
        fmt::format("the root holds a <{}> that is not a layer with an id", node.name()));
  }
  // "fin-left" has the role "fin"; an id without a dash is its own role.
  layer.role = layer.id.substr(0, layer.id.find('-'));
  layer.parent = node.attribute("data-parent").value();
  layer.amount = Numbers(node, "data-amount", {1})[0];
  layer.phase = Numbers(node, "data-phase", {0})[0];

  const double scale = kBoxWidth / box.width;
  const double centreX = box.x + box.width / 2, centreY = box.y + box.height / 2;
  const auto pivot = Numbers(node, "data-pivot", {centreX, centreY});
  layer.x = (pivot[0] - centreX) * scale;
  layer.y = (centreY - pivot[1]) * scale;

  // Widened on all sides by the overhang, turned into drawing units, which keeps the canvas at one
  // pixel a layout unit.
  const View view{box.x - kOverhang / scale, box.y - kOverhang / scale, kCanvasWidth / scale,
                  kCanvasHeight / scale};
  const Image image = drawing.Render(view, kCanvasWidth, kCanvasHeight, layer.id);
  const Area drawn = image.Bounds();
  if (drawn.width == 0) throw std::runtime_error(fmt::format("the layer \"{}\" draws nothing", layer.id));
  const Area crop = Grown(drawn, kLayerMargin);
  layer.crop = crop;
  layer.sprite.image = image.Cropped(crop);
  layer.sprite.size = {static_cast<double>(crop.width), static_cast<double>(crop.height)};
  // The pivot as a share of the crop, counted from its lower left corner. With the pivot in the
  // centre of the canvas, at x = 224, a crop from x = 200 that is 48 wide gives 24 / 48 = 0.5.
  layer.sprite.pivot = {(kCanvasWidth / 2.0 + layer.x - crop.x) / crop.width,
                        1 - (kCanvasHeight / 2.0 - layer.y - crop.y) / crop.height};
  return layer;
}

const Layer& FindLayer(const std::vector<Layer>& layers, const std::string& id) {
  const auto layer = std::ranges::find(layers, id, &Layer::id);
  if (layer == layers.end()) throw std::runtime_error(fmt::format("there is no layer \"{}\"", id));
  return *layer;
}

// Hangs every layer, directly or not, on the body.
void LinkLayers(std::vector<Layer>& layers) {
  if (std::ranges::count(layers, "body", &Layer::role) != 1)
    throw std::runtime_error("needs exactly one body");
  const Layer& body = *std::ranges::find(layers, "body", &Layer::role);
  for (Layer& layer : layers) {
    // FindLayer returns the first layer with this id, so a second one with the same id gets
    // another address than its own.
    if (&FindLayer(layers, layer.id) != &layer) throw std::runtime_error("two layers are called " + layer.id);
    if (&layer == &body) {
      layer.parent.clear();
    } else if (layer.parent.empty()) {
      layer.parent = body.id;
    }
  }
  for (const Layer& layer : layers) {
    size_t steps = 0;
    // A proper chain reaches the body in fewer steps than there are layers, so more steps mean a
    // circle. An unknown parent throws in FindLayer.
    for (const Layer* above = &layer; above != &body; above = &FindLayer(layers, above->parent)) {
      if (++steps > layers.size()) throw std::runtime_error("a circle of parents holds " + layer.id);
    }
  }
}

// Head and jaws count as body: a fish must bite with its mouth.
Capsule FitCollider(const std::vector<Layer>& layers) {
  Image trunk(kCanvasWidth, kCanvasHeight);
  for (const Layer& layer : layers) {
    if (layer.role != "body" && layer.role != "jaw" && layer.role != "fixed") continue;
    // The negative offset puts the sprite back in its place: with a crop from (100, 80), its first
    // pixel lands on (100, 80) again.
    const Image image = layer.sprite.image.Cropped({-layer.crop.x, -layer.crop.y, trunk.width, trunk.height});
    for (size_t i = 0; i < trunk.pixels.size(); ++i) {
      // The maximum, not the sum, so that overlapping soft edges don't add up to something solid.
      trunk.pixels[i].a = std::max(trunk.pixels[i].a, image.pixels[i].a);
    }
  }
  const Capsule capsule = FitCapsule(trunk);
  if (capsule.width == 0) throw std::runtime_error("the body is not solid");
  return {capsule.x - kCanvasWidth / 2.0, kCanvasHeight / 2.0 - capsule.y, capsule.width, capsule.height};
}

}  // namespace

double Rounded(double value) { return std::round(value * 1000) / 1000; }

Creature Creature::Load(const Path& file, const std::string& theme) {
  Creature creature;
  // atoi stops at the first character that is no digit: "12_shark.svg" is level 12, and a name
  // without a leading number gives 0, which is refused.
  creature.level = std::atoi(file.filename().c_str());
  if (creature.level < 1) throw SourceError(file, "the name must start with the level");

  const Drawing drawing(file);
  creature.rig = drawing.Root().attribute("data-rig").value();
  const View box = FitBox(drawing);
  for (const pugi::xml_node node : drawing.Root().children()) {
    if (std::string_view(node.name()) == "defs") continue;
    Layer& layer = creature.layers.emplace_back(ReadLayer(drawing, node, box));
    layer.sprite.path = fmt::format("Textures/Character/{}/Lv{}/{}", theme, creature.level, layer.id);
  }
  LinkLayers(creature.layers);
  creature.collider = FitCollider(creature.layers);

  creature.picture = {.path = fmt::format("Textures/Character/{}/Lv{}", theme, creature.level),
                      .image = drawing.Render(box, kPictureWidth, kPictureHeight),
                      .size = {kBoxWidth, kBoxHeight}};
  const Image& picture = creature.picture.image;
  // This is 1.25, so an opaque pixel adds 1.5625 to the area, and a fainter one adds less in
  // proportion.
  constexpr double kUnitsPerPixel = static_cast<double>(kBoxWidth) / kPictureWidth;
  const Area drawn = picture.Bounds(kVisibleAlpha);
  creature.width = drawn.width * kUnitsPerPixel;
  creature.height = drawn.height * kUnitsPerPixel;
  for (const Pixel& pixel : picture.pixels)
    creature.area += pixel.a / 255.0 * kUnitsPerPixel * kUnitsPerPixel;
  return creature;
}

Json Creature::Skeleton(const Json& motion) const {
  Json bones = Json::array(), tracks = Json::array();
  for (const Layer& layer : layers) {
    Json bone = {{"name", layer.id},
                 {"sprite", layer.sprite.path},
                 {"position", {Rounded(layer.x), Rounded(layer.y)}}};
    if (!layer.parent.empty()) {
      const Layer& parent = FindLayer(layers, layer.parent);
      bone["parent"] = parent.id;
      // Layers store their pivots from the centre of the box, but a bone's place counts from its
      // parent's pivot.
      bone["position"] = {Rounded(layer.x - parent.x), Rounded(layer.y - parent.y)};
    }
    bones.push_back(bone);

    // Must come before the [] below, which on a const Json requires the key to exist.
    if (!motion.at("roles").contains(layer.role)) {
      throw std::runtime_error(fmt::format("the rig \"{}\" has no role \"{}\"", rig, layer.role));
    }
    for (Json track : motion["roles"][layer.role]) {
      track["bone"] = layer.id;
      if (layer.amount != 1) track["amount"] = layer.amount;
      // The phase is a share of the track's period: 0.25 of a period of 2 adds 0.5 to the delay.
      if (layer.phase != 0)
        track["delay"] = track.value("delay", 0.0) + layer.phase * track.at("period").get<double>();
      tracks.push_back(track);
    }
  }
  return {{"box", {kBoxWidth, kBoxHeight}},
          {"bones", bones},
          {"animations", {{"swim", {{"duration", motion.at("duration")}, {"tracks", tracks}}}}}};
}

}  // namespace Pelagon::Bake
