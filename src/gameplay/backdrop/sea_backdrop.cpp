/*
 * Chooses the scenery of the player's current stage and fits it to an area. On a UI rectangle that
 * area is the rectangle itself; elsewhere it is what the main camera sees at this object's depth.
 * The page's backdrop registers itself in a shared service, and the world's one stays undrawn
 * while that is live.
 */
#include "gameplay/backdrop/sea_backdrop.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "gameplay/record/player_mgr.h"

namespace Pelagon {
namespace {

// The scenery is laid out for this height, and is wide enough for this width.
constexpr Vec2 kLargestView{1440, 1920};

struct PageSea {
  Ref<SeaBackdrop> backdrop;
};

bool PageSeaShows() {
  const Ref<SeaBackdrop> page = Service<PageSea>().backdrop;
  return page && page->IsLive();
}

}  // namespace

void SeaBackdrop::Fields(FieldVisitor& field) {
  Drawable::Fields(field);
  field("themes", _themes);
  field("nearestCamera", _nearestCamera);
}

void SeaBackdrop::OnEnable() {
  if (Object()->HasRect()) Service<PageSea>().backdrop = this;
}

void SeaBackdrop::LateUpdate() {
  const PlayerMgr& player = PlayerMgr::Instance();
  // Until the record is loaded, the last theme stays.
  if (player.IsLoaded()) _theme = player.CurrentStage();
}

void SeaBackdrop::Draw(Painter& painter) {
  if (Object()->HasRect()) return Fill(painter, Object()->WorldMatrix(), Object()->LocalRect(), 0);

  const Ref<Camera> camera = Camera::Main();
  if (!camera || PageSeaShows()) return;
  const Vec3 eye = camera->Object()->Position();
  const float distance = Object()->Position().z - eye.z;
  // Nothing at or behind the eye can be seen, and the division below needs a distance above 0.
  if (distance <= 0) return;
  const Vec2 half = camera->HalfExtentAt(distance);
  Fill(painter, glm::translate(Mat4(1), eye + Vec3(0, 0, distance)), Rect::Between(-half, half),
       Clamp01(_nearestCamera / distance));
}

void SeaBackdrop::Fill(Painter& painter, const Mat4& toWorld, Rect area, float closeness) const {
  if (_themes.empty() || area.height <= 0) return;
  const auto found = _themes.find(_theme);
  // A stage without a theme of its own takes the one with the lowest key.
  const Scenery& scenery = (found != _themes.end() ? found : _themes.begin())->second;

  // The larger ratio keeps the view within the layout: 10 by 8 gives 10 / 1440, so the scenery
  // sees 1440 by 1152 units.
  const float unit = std::max(area.height / kLargestView.y, area.width / kLargestView.x);
  const Mat4 atFloor = glm::translate(toWorld, Vec3(area.Center().x, area.y, 0));
  scenery.Draw(painter, glm::scale(atFloor, Vec3(unit)),
               {area.Size() / unit, Time::UnscaledNow(), closeness});
}

}  // namespace Pelagon
