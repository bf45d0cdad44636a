#include "engine/widgets/event_system.h"

#include <limits>
#include <tuple>

#include "engine/core/service.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/handlers.h"

namespace Pelagon {
namespace {

struct LiveSystems {
  std::vector<Ref<EventSystem>> systems;
};

// Compares as the drawing does: camera, sorting order, place in the tree.
using DrawOrder = std::tuple<int, int, std::vector<int>>;

template <class T>
Ref<T> Live(Ref<SceneObject> object) {
  const Ref<T> component = object->GetComponent<T>();
  return component && component->IsLive() ? component : nullptr;
}

Ref<Canvas> NearestCanvas(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    if (const Ref<Canvas> canvas = Live<Canvas>(object)) return canvas;
  }
  return nullptr;
}

// Whether the masks and groups around a graphic let a touch reach it.
bool Reaches(const Graphic& graphic, Vec2 screenPoint, Ref<Camera> camera) {
  bool masked = !graphic.HasOwnSortingOrder();
  for (Ref<SceneObject> object = graphic.Object(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = Live<CanvasGroup>(object);
    if (group && !group->BlocksTouches()) return false;
    if (masked && Live<RectMask>(object) && !ContainsScreenPoint(object, screenPoint, camera)) return false;
    const Ref<Canvas> canvas = Live<Canvas>(object);
    if (canvas && canvas->OverrideSorting()) masked = false;
  }
  return true;
}

std::optional<RaycastHit> Hit(const Graphic& graphic, Vec2 screenPoint, Ref<Camera> camera) {
  const Ref<SceneObject> object = graphic.Object();
  if (!graphic.IsHitAt(ScreenToLocal(object, screenPoint, camera))) return std::nullopt;
  const Vec3 scale = object->WorldScale();
  if (scale.x == 0 || scale.y == 0) return std::nullopt;
  const Ref<Canvas> canvas = NearestCanvas(object);
  if (!canvas || !Live<Raycaster>(canvas->Object()) || !Reaches(graphic, screenPoint, camera))
    return std::nullopt;
  return RaycastHit{object, camera,
                    graphic.HasOwnSortingOrder() ? graphic.SortingOrder() : canvas->SortingOrder()};
}

DrawOrder DrawOrderOf(const RaycastHit& hit) {
  std::vector<int> path;
  for (Ref<SceneObject> object = hit.object; object; object = object->Parent())
    path.insert(path.begin(), object->SiblingIndex());
  return {hit.camera ? hit.camera->Order() : std::numeric_limits<int>::max(), hit.sortingOrder, path};
}

// Finding a graphic's root canvas costs more than testing it, and most graphics share theirs.
class RootCache {
 public:
  Ref<Canvas> RootOf(Ref<SceneObject> object) {
    if (!_last || !object->IsWithin(_last->Object())) {
      _last = Canvas::RootOf(object);
      _camera = _last ? _last->WorldCamera() : nullptr;
    }
    return _last;
  }
  Ref<Camera> LastCamera() const { return _camera; }

 private:
  Ref<Canvas> _last;
  Ref<Camera> _camera;
};

}  // namespace

Ref<EventSystem> EventSystem::Current() {
  const std::vector<Ref<EventSystem>>& systems = Service<LiveSystems>().systems;
  return systems.empty() ? nullptr : systems.front();
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<RaycastHit> hits;
  RootCache roots;
  for (const Ref<Graphic>& graphic : Graphic::Catchers()) {
    if (!roots.RootOf(graphic->Object())) continue;
    if (const auto hit = Hit(*graphic, screenPoint, roots.LastCamera())) hits.push_back(*hit);
  }
  std::ranges::sort(hits, std::greater(), DrawOrderOf);
  return hits;
}

Ref<SceneObject> EventSystem::TopmostAt(Vec2 screenPoint) {
  const std::vector<RaycastHit> hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front().object;
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
  if (object == _selected) return;
  UiEvent event;
  Handlers::Send(std::exchange(_selected, object), &SelectionHandler::OnDeselect, event);
  // A handler may have chosen otherwise.
  if (_selected == object) Handlers::Send(object, &SelectionHandler::OnSelect, event);
}

void EventSystem::OnCreate() { Object()->GetOrAddComponent<InputModule>(); }
void EventSystem::OnEnable() { Service<LiveSystems>().systems.emplace_back(this); }

void EventSystem::OnDisable() {
  SetSelected(nullptr);
  std::erase(Service<LiveSystems>().systems, this);
}

}  // namespace Pelagon
