/*
 * Packs the sprites of a group into texture pages and writes the compressed pages together with a
 * JSON share that tells where each sprite lies. `WriteAtlas` turns sprites into grid cells,
 * `PackPage` arranges as many as fit, `Paint` copies the pictures in, and the rest go on to
 * further pages. A sprite refers to its page by index, so it must be entered before its page is
 * added to the list. `SpriteIndexJob` later joins the shares of all groups into one index and
 * shifts those page numbers.
 */
#include "bake/atlas.h"

#include <algorithm>

#include <fmt/core.h>
#include <stb/stb_rect_pack.h>
#include <zstd.h>
#include <nlohmann/json.hpp>

namespace Pelagon::Bake {
namespace {

constexpr int kPageSize = 2048;
// A texel of mipmap level 3 is 8 pixels wide. With cells on that grid and half a texel of gutter, filtering
// at that level or a finer one stays inside the cell.
constexpr int kGrid = 8;
constexpr int kGutter = kGrid / 2;
constexpr int kPageCells = kPageSize / kGrid;
constexpr int kCompressionLevel = 3;

// In grid cells; the id is the sprite's index.
using Cells = std::vector<stbrp_rect>;

std::string SharePath(const std::string& group) { return fmt::format("Atlases/{}.json", group); }
// Adds a gutter on both sides and rounds up to whole cells: 10 pixels need 18 and get 3 cells, or
// 24 pixels.
int CellsFor(int pixels) { return (pixels + 2 * kGutter + kGrid - 1) / kGrid; }

// Moves the cells that fit on a page of this width from `waiting` to the result.
Cells Pack(Cells& waiting, int width) {
  // The packer wants at least as many nodes as the target is wide to place at full precision. The
  // context points into this vector, so it must live until packing is done.
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kPageCells, nodes.data(), width);
  stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
  Cells placed;
  std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
  std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
  return placed;
}

// Gives the size in pixels up to the farthest cell edges, so a page is no larger than its contents
// need.
Area Extent(const Cells& cells) {
  Area extent;
  for (const stbrp_rect& cell : cells) {
    extent.width = std::max(extent.width, (cell.x + cell.w) * kGrid);
    extent.height = std::max(extent.height, (cell.y + cell.h) * kGrid);
  }
  return extent;
}

// Fills a page, then tries narrower ones for the same cells and keeps the one with the fewest pixels.
Cells PackPage(Cells& waiting) {
  Cells best = Pack(waiting, kPageCells);
  const auto pixels = [](const Cells& cells) { return Extent(cells).width * Extent(cells).height; };
  // Goes down in steps of 8 cells, or 64 pixels, and stops at the first width that cannot hold all
  // the cells. The trial works on a copy, so a failed one loses nothing, and on a tie the wider
  // page stays.
  for (int width = kPageCells - kGrid; width > 0; width -= kGrid) {
    Cells rest = best;
    Cells narrower = Pack(rest, width);
    if (!rest.empty()) break;
    if (pixels(narrower) < pixels(best)) best = std::move(narrower);
  }
  return best;
}

// Fills the whole cell: the picture, and its edge smeared outwards.
void Paint(Image& page, const stbrp_rect& cell, const Image& image) {
  for (int y = 0; y < cell.h * kGrid; ++y) {
    // Clamping repeats the border pixels. A picture 10 wide in a cell of 24 fills columns 4 to 13;
    // columns 0 to 3 repeat its first column and 14 to 23 its last.
    const int row = std::clamp(y - kGutter, 0, image.height - 1);
    for (int x = 0; x < cell.w * kGrid; ++x) {
      page.At(cell.x * kGrid + x, cell.y * kGrid + y) =
          image.At(std::clamp(x - kGutter, 0, image.width - 1), row);
    }
  }
}

std::string Compress(const Image& image) {
  const size_t size = image.pixels.size() * sizeof(Pixel);
  // The bound covers the worst case, so the buffer cannot be too small; it is cut to the real
  // length afterwards.
  std::string bytes(ZSTD_compressBound(size), '\0');
  const size_t written =
      ZSTD_compress(bytes.data(), bytes.size(), image.pixels.data(), size, kCompressionLevel);
  if (ZSTD_isError(written)) throw std::runtime_error(ZSTD_getErrorName(written));
  bytes.resize(written);
  return bytes;
}

}  // namespace

void CheckFitsPage(double width, double height) {
  // 2040 pixels, which with both gutters fill a page exactly. `packWaiting` relies on this limit:
  // a cell that fits no page would keep its loop from ending.
  constexpr int kLargest = kPageSize - 2 * kGutter;
  if (std::min(width, height) < 1 || std::max(width, height) > kLargest) {
    throw std::runtime_error(
        fmt::format("is {} x {} pixels, but a side must be 1 to {}", width, height, kLargest));
  }
}

void WriteAtlas(const std::string& group, const std::vector<Sprite>& sprites, Output& output, int perPage) {
  Json pages = Json::array(), entries = Json::object();
  // `pages.size()` is the index the current page will get, so this must run before `endPage`.
  const auto addSprite = [&](const Sprite& sprite, int x, int y) {
    entries[sprite.path] = {{"page", pages.size()},
                            {"rect", {x, y, sprite.image.width, sprite.image.height}},
                            {"size", sprite.size},
                            {"pivot", sprite.pivot},
                            {"border", sprite.border}};
  };
  const auto endPage = [&](const Image& page, bool repeat) {
    const std::string file = fmt::format("Atlases/{}-{}.tex", group, pages.size());
    output.Write(file, Compress(page));
    pages.push_back({{"file", file}, {"width", page.width}, {"height", page.height}, {"repeat", repeat}});
  };

  Cells waiting;
  // Each round takes the placed cells out of `waiting`, and the leftovers start the next page. The
  // stored rectangle leaves out the gutter.
  const auto packWaiting = [&] {
    while (!waiting.empty()) {
      const Cells cells = PackPage(waiting);
      const Area extent = Extent(cells);
      Image page(extent.width, extent.height);
      for (const stbrp_rect& cell : cells) {
        Paint(page, cell, sprites[cell.id].image);
        addSprite(sprites[cell.id], cell.x * kGrid + kGutter, cell.y * kGrid + kGutter);
      }
      endPage(page, false);
    }
  };
  for (int i = 0; i < std::ssize(sprites); ++i) {
    const Sprite& sprite = sprites[i];
    Blaming(sprite.path, [&] { CheckFitsPage(sprite.image.width, sprite.image.height); });
    // A repeating sprite gets a page to itself without a gutter, since its opposite edges have to
    // meet. Waiting sprites are not disturbed: they get their page number only when packed.
    if (sprite.repeat) {
      addSprite(sprite, 0, 0);
      endPage(sprite.image, true);
    } else {
      waiting.push_back({i, CellsFor(sprite.image.width), CellsFor(sprite.image.height), 0, 0, 0});
    }
    // Packs early once `perPage` sprites wait. With 0 the count never matches after a sprite is
    // added, so all of them are packed together at the end.
    if (std::ssize(waiting) == perPage) packWaiting();
  }
  packWaiting();
  output.Write(SharePath(group), Json{{"pages", pages}, {"sprites", entries}}.dump());
}

Job SpriteIndexJob(const Path& folder, const std::vector<std::string>& groups) {
  std::vector<Path> shares;
  for (const std::string& group : groups) shares.push_back(folder / SharePath(group));
  // The list is captured by copy because the job runs after this function has returned.
  return {"sprites.json", shares, [shares](Output& output) {
            Json pages = Json::array(), sprites = Json::object();
            for (const Path& file : shares) {
              Json share = ReadJson(file);
              for (auto& [path, sprite] : share["sprites"].items()) {
                if (sprites.contains(path)) throw SourceError(path, "is made from two sources");
                // `pages` holds only the pages of earlier groups here, so its size is the offset:
                // after 3 pages, page 1 of this share becomes 4. This is why the share's own pages
                // are appended after this loop.
                sprite["page"] = sprite["page"].get<size_t>() + pages.size();
                sprites[path] = sprite;
              }
              for (const Json& page : share["pages"]) pages.push_back(page);
            }
            output.Write("sprites.json", Json{{"pages", pages}, {"sprites", sprites}}.dump());
          }};
}

}  // namespace Pelagon::Bake
