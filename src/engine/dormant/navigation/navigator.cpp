/*
 * Moves an object along the corners of a path at a steady speed. SetDestination plans at once, and
 * Update plans again when the surfaces' revision has changed. The corners ahead are used up from
 * the front, so they also give the remaining distance.
 */
#include "engine/dormant/navigation/navigator.h"

#include "engine/core/frame.h"
#include "engine/dormant/navigation/nav_surface.h"
#include "engine/dormant/orientation.h"

namespace Pelagon {

void Navigator::Fields(FieldVisitor& field) {
  field("speed", speed);
  field("stoppingDistance", stoppingDistance);
  field("turnSpeed", turnSpeed);
  field("turns", turns);
}

void Navigator::SetDestination(Vec3 destination) {
  _destination = destination;
  Plan();
}

// Needs a destination, which both callers see to. The revision is kept even when no path was
// found, so a stranded object tries again only after a surface changes.
void Navigator::Plan() {
  const std::vector<Vec3> path = Navigation::FindPath(Object()->Position(), *_destination);
  _corners.assign(path.begin(), path.end());
  _stranded = path.empty();
  _revision = Navigation::Revision();
}

float Navigator::RemainingDistance() const {
  if (_stranded) return INFINITY;
  float distance = 0;
  Vec3 last = Object()->Position();
  for (const Vec3& corner : _corners) {
    distance += glm::distance(last, corner);
    last = corner;
  }
  return distance;
}

void Navigator::Update() {
  if (_destination && _revision != Navigation::Revision()) Plan();
  if (_corners.empty() || RemainingDistance() <= stoppingDistance) return;

  const Vec3 start = Object()->Position();
  Vec3 position = start;
  // One frame's stride may pass several corners. With 0.4 to go and a corner 0.1 away, it takes
  // that corner and goes 0.3 toward the next. Falling short of a corner makes the stride negative,
  // which ends the loop.
  for (float stride = speed * Time::Delta(); stride > 0 && !_corners.empty();) {
    const float distance = glm::distance(position, _corners.front());
    position = distance > stride ? Lerp(position, _corners.front(), stride / distance) : _corners.front();
    if (distance <= stride) _corners.pop_front();
    stride -= distance;
  }
  Object()->SetPosition(position);
  // Height is left out, so the object stays upright on slopes.
  if (turns) TurnToward({position.x - start.x, 0, position.z - start.z});
}

void Navigator::TurnToward(Vec3 heading) {
  // Rounding can push the product just past 1, where acos gives NaN.
  const float cosine = std::clamp(glm::dot(ForwardOf(*Object()), DirectionOf(heading)), -1.0f, 1.0f);
  const float degrees = glm::degrees(std::acos(cosine));
  // The share of the turn that fits in this frame: at 180 degrees a second, 0.1 seconds allow 18
  // of 90 degrees, or 0.2. Face limits it to 1.
  if (degrees > 0) Face(*Object(), heading, turnSpeed * Time::Delta() / degrees);
}

}  // namespace Pelagon
