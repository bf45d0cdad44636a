/*
 * Collects the quads of a frame and sorts them into batches without changing how overlapping ones
 * stack. Begin comes first, then Fill and Add from back to front, then Finish. Finish hides what
 * opaque quads cover, gives each remaining quad a batch, and copies the quads batch by batch into
 * one array, in which each batch is a range.
 */
#include "engine/render/batch/draw_list.h"

#include "engine/render/bounds.h"

namespace Pelagon {
namespace {

// Smaller opaque quads save less than the batch of their own would cost. In screens.
constexpr float kMinOpaqueArea = 0.08f;
// Up to here, plain filtering skips no texel.
constexpr float kMaxTexelsPerPixel = 1.8f;
// Rounding errors are forgiven up to here, in pixels.
constexpr float kHair = 0.02f;

ScreenVertex Between(const ScreenVertex& a, const ScreenVertex& b, float t) {
  ScreenVertex mixed{Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), {}, a.box + (b.box - a.box) * t};
  // The cast cuts off the fraction, so adding a half rounds to the nearest value.
  for (int i = 0; i < 4; ++i)
    mixed.color[i] = static_cast<std::uint8_t>(Lerp(a.color[i], b.color[i], t) + 0.5f);
  return mixed;
}

// A quad while it is being cut. Each cut of a twisted one can add half as many corners again.
struct Polygon {
  // Four cuts at that rate give 6, 9, 13 and at last 19 corners, which fit.
  std::array<ScreenVertex, 20> corners;
  int count = 0;

  // Keeps the side of the line that `sign` points to.
  void Cut(int axis, float line, float sign) {
    const auto depth = [&](const ScreenVertex& corner) { return (corner.position[axis] - line) * sign; };
    if (std::all_of(&corners[0], &corners[0] + count, [&](const auto& corner) { return depth(corner) >= 0; }))
      return;

    // The corners are overwritten while they are read, hence the copy.
    const Polygon whole = *this;
    count = 0;
    for (int i = 0; i < whole.count; ++i) {
      const ScreenVertex& from = whole.corners[i];
      const ScreenVertex& to = whole.corners[(i + 1) % whole.count];
      if (depth(from) >= 0) corners[count++] = from;
      // A corner on the line has depth 0 and was kept as it is; going on here avoids adding it
      // twice.
      if (depth(from) * depth(to) >= 0) continue;
      // With depths of 3 and -1 the crossing lies at 3/4 of the edge. The next line then sets the
      // coordinate exactly, so that rounding leaves nothing outside the clip.
      corners[count] = Between(from, to, depth(from) / (depth(from) - depth(to)));
      corners[count++].position[axis] = line;
    }
  }
};

// Half the cross product of the diagonals, for corners that go round the outline. A 4 by 2
// rectangle has diagonals (4, 2) and (-4, 2), so 16 / 2 = 8.
float AreaOf(const ScreenQuad& quad) {
  const Vec2 a = quad[2].position - quad[0].position;
  const Vec2 b = quad[3].position - quad[1].position;
  return std::abs(a.x * b.y - a.y * b.x) / 2;
}

bool IsOpaque(const ScreenQuad& quad, const Paint& paint) {
  if (paint.glyphs || paint.material) return false;
  if (std::ranges::any_of(quad, [](const ScreenVertex& corner) { return corner.color[3] != 255; }))
    return false;
  if (!paint.texture) return true;
  // Only the part of the texture that the quad shows has to be opaque.
  return paint.texture->IsOpaque(BoundsOf(quad, [&](const ScreenVertex& corner) {
    return Vec2(corner.uv.x, 1 - corner.uv.y) * paint.texture->Size();
  }));
}

// Compares the two edges that leave corner 0, squared to spare the roots. An edge of 100 texels on
// 50 pixels shrinks, as 100 > 90; on 60 pixels it doesn't, as the limit is 108.
bool Shrinks(const ScreenQuad& quad, const Texture& texture) {
  return std::ranges::any_of(std::array{1, 3}, [&](int corner) {
    const Vec2 texels = (quad[corner].uv - quad[0].uv) * texture.Size();
    const Vec2 pixels = (quad[corner].position - quad[0].position) * kMaxTexelsPerPixel;
    return glm::dot(texels, texels) > glm::dot(pixels, pixels);
  });
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
  _screenSize = screenSize;
  _background = Color::Black();
  _items.clear();
}

void DrawList::Fill(Rect pixels, Color color) {
  const Rect screen = Rect::Between(Vec2(0), _screenSize);
  // Nothing drawn before can show through, so it is dropped and the color becomes the background,
  // which saves a quad.
  if (Encloses(pixels, screen)) {
    _items.clear();
    _background = color;
    return;
  }
  ScreenQuad quad;
  for (int i = 0; i < 4; ++i) quad[i] = {CornersOf(pixels)[i], {}, ToBytes(color.WithAlpha(1))};
  Add({}, quad, screen);
}

void DrawList::Add(const Paint& paint, const ScreenQuad& quad, Rect clip) {
  const Rect bounds = BoundsOf(quad, &ScreenVertex::position);
  // The test for a normal number turns away empty quads as well as infinite and NaN sizes.
  if (!bounds.Overlaps(clip) || !std::isnormal(bounds.width * bounds.height)) return;
  if (Encloses(clip, bounds)) {
    _items.push_back({quad, paint, bounds});
    return;
  }

  Polygon polygon{{quad[0], quad[1], quad[2], quad[3]}, 4};
  for (int axis = 0; axis < 2; ++axis) {
    polygon.Cut(axis, clip.Min()[axis], 1);
    polygon.Cut(axis, clip.Max()[axis], -1);
  }
  const auto& corners = polygon.corners;
  // Splits the polygon as a fan around corner 0, two triangles to a quad. Five corners give 0, 1,
  // 2, 3 and then 0, 3, 4, 4, where the repeated corner makes the second triangle empty.
  for (int i = 1; i + 1 < polygon.count; i += 2) {
    const ScreenQuad piece{corners[0], corners[i], corners[i + 1],
                           corners[std::min(i + 2, polygon.count - 1)]};
    _items.push_back({piece, paint, BoundsOf(piece, &ScreenVertex::position)});
  }
}

void DrawList::Finish() {
  HideCovered();
  _batches.clear();
  _topBatch.fill(0);
  for (Item& item : _items) {
    if (item.batch != kHidden) ChooseBatch(item);
  }

  int total = 0;
  for (Batch& batch : _batches) {
    batch.first = total;
    // Turns counts into offsets: counts of 3 and 2 give starts of 0 and 3. Each count restarts at
    // 0 to serve as the write position in the loop below, which brings it back to its full value.
    total += std::exchange(batch.count, 0);
  }
  _sorted.resize(total);
  for (const Item& item : _items) {
    if (item.batch == kHidden) continue;
    Batch& batch = _batches[item.batch];
    if (batch.paint.texture && !batch.shrinks) batch.shrinks = Shrinks(item.quad, *batch.paint.texture);
    _sorted[batch.first + batch.count++] = item.quad;
  }
}

void DrawList::HideCovered() {
  std::vector<Rect> covers;
  // Goes from front to back, so the covers found so far all lie in front of the item. An item must
  // fit within a single cover; several that hide it together don't count.
  for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
    if (std::ranges::any_of(covers, [&](Rect cover) { return Encloses(cover, item->bounds); })) {
      item->batch = kHidden;
      continue;
    }
    const float area = AreaOf(item->quad);
    if (area < kMinOpaqueArea * _screenSize.x * _screenSize.y || !IsOpaque(item->quad, item->paint)) continue;
    // This changes the paint, so opaque quads no longer share a batch with blended ones of the
    // same texture.
    item->paint.opaque = true;
    // A turned quad fills less than its bounds and so can't serve as a cover, but it is still
    // drawn without blending.
    const bool fillsBounds = area >= (item->bounds.width - kHair) * (item->bounds.height - kHair);
    if (fillsBounds) covers.push_back(Widened(item->bounds, kHair));
  }
}

// A quad joins the first batch of its paint that is drawn no earlier than anything that it overlaps.
void DrawList::ChooseBatch(Item& item) {
  const auto cell = [&](float pixel, float side) {
    // An edge at the screen's far side would give cell 64, so it is clamped to 63.
    return std::clamp(static_cast<int>(pixel * kGridSide / side), 0, kGridSide - 1);
  };
  const Rect& bounds = item.bounds;
  const int left = cell(bounds.x, _screenSize.x);
  const int columns = cell(bounds.x + bounds.width, _screenSize.x) - left + 1;
  int* const firstRow = &_topBatch[cell(bounds.y, _screenSize.y) * kGridSide + left];
  const int rows = cell(bounds.y + bounds.height, _screenSize.y) - cell(bounds.y, _screenSize.y) + 1;

  int batch = 0;
  for (int y = 0; y < rows; ++y) {
    // Starts at the latest batch below the quad. Joining that one is fine, because a batch keeps
    // the order in which its quads were added. Quads that only share a cell count as overlapping,
    // which can cost a batch but never breaks the order.
    for (int x = 0; x < columns; ++x) batch = std::max(batch, firstRow[y * kGridSide + x]);
  }
  while (batch < std::ssize(_batches) && _batches[batch].paint != item.paint) ++batch;
  if (batch == std::ssize(_batches)) _batches.push_back({item.paint});
  ++_batches[batch].count;
  item.batch = batch;
  // The new number is no lower than any that was in these cells, so a cell's value only rises
  // within a frame.
  for (int y = 0; y < rows; ++y) std::fill_n(firstRow + y * kGridSide, columns, batch);
}

// The area drawn, in screens: 1 means that each pixel is painted once on average. Hidden quads are
// not in the sorted list and don't count.
float DrawList::Overdraw() const {
  float area = 0;
  for (const ScreenQuad& quad : _sorted) area += AreaOf(quad);
  return area / (_screenSize.x * _screenSize.y);
}

}  // namespace Pelagon
