/*
 * Makes the jobs that turn drawings and flag pictures into atlases, and one drawing into the
 * window icon. The atlas jobs fill a list of sprites in parallel and then hand it to WriteAtlas in
 * one go. The job functions themselves just gather inputs. Drawing and loading happen when a
 * JobRunner calls the lambdas, which therefore hold copies of the arguments.
 */
#include "bake/textures.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/atlas.h"
#include "bake/drawing.h"
#include "bake/parallel.h"

namespace Pelagon::Bake {
namespace {

constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240";
constexpr int kFlagWidth = 96, kFlagHeight = 72;
constexpr int kFlagsPerPage = 25;
constexpr int kIconSize = 256;

Sprite DrawSprite(const Path& file, std::string path) {
  const Drawing drawing(file);
  const View page = drawing.Page();
  // Pixels for one unit of the page. A page of 100 by 50 at density 2 becomes an image of 200 by
  // 100, while the sprite's size stays 100 by 50.
  const double density = Numbers(drawing.Root(), "data-density", {1})[0];
  const auto pivot = Numbers(drawing.Root(), "data-pivot", {0.5, 0.5});
  const auto border = Numbers(drawing.Root(), "data-border", {0, 0, 0, 0});
  // Entries 0 and 2 share the width, 1 and 3 the height. Borders that just meet are allowed.
  if (border[0] + border[2] > page.width || border[1] + border[3] > page.height) {
    throw SourceError(file, "the borders overlap");
  }
  const double width = std::round(page.width * density), height = std::round(page.height * density);
  CheckFitsPage(width, height);
  return {.path = std::move(path),
          .image = drawing.Render(page, static_cast<int>(width), static_cast<int>(height)),
          .size = {page.width, page.height},
          .pivot = {pivot[0], pivot[1]},
          .border = {border[0], border[1], border[2], border[3]},
          .repeat = std::string_view(drawing.Root().attribute("data-wrap").value()) == "repeat"};
}

// The sprite is named by the code's place in the list, so reordering the list changes which flag a
// number stands for. The target size keeps the 4:3 shape of the source pictures.
Sprite LoadFlag(const std::string& code, size_t number) {
  const Image flag = Image::FromPng(Path(kFlagFolder) / (code + ".png"));
  return {.path = fmt::format("Textures/country/country{}", number),
          .image = flag.Resized(kFlagWidth, kFlagHeight),
          .size = {kFlagWidth, kFlagHeight}};
}

}  // namespace

Job TexturesJob(const Path& source, const std::string& group, const std::vector<Path>& drawings) {
  std::vector<Path> files;
  for (const Path& drawing : drawings) files.push_back(source / drawing);
  return {"the atlas " + group, files, [=](Output& output) {
            // Sized beforehand, so that each thread writes just its own element and the order of
            // the drawings is kept.
            std::vector<Sprite> sprites(files.size());
            ParallelFor(files.size(), [&](size_t i) {
              // The sprite's path is the drawing's relative path without its extension, so
              // "ui/button.svg" becomes "ui/button".
              const std::string path = Path(drawings[i]).replace_extension().generic_string();
              sprites[i] = Blaming(files[i], [&] { return DrawSprite(files[i], path); });
            });
            WriteAtlas(group, sprites, output);
          }};
}

Job FlagsJob(const Path& list, const std::string& group) {
  return {list.string(), {list}, [=](Output& output) {
            const std::vector<std::string> codes = ReadJson(list);
            std::vector<Sprite> sprites(codes.size());
            ParallelFor(codes.size(), [&](size_t i) { sprites[i] = LoadFlag(codes[i], i); });
            WriteAtlas(group, sprites, output, kFlagsPerPage);
          }};
}

Job WindowIconJob(const Path& file) {
  return {file.string(), {file}, [=](Output& output) {
            const Drawing drawing(file);
            output.Write("icon.png", drawing.Render(drawing.Page(), kIconSize, kIconSize).ToPng());
          }};
}

}  // namespace Pelagon::Bake
