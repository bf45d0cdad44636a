#pragma once

#include <deque>

#include "engine/scene/scene_object.h"

namespace Pelagon {

// Walks its object over the navigation surfaces, as near to its destination as it can get.
class Navigator : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  void SetDestination(Vec3 destination);
  // Along the way. 0 without a destination; infinite while there is no ground that leads toward it.
  float RemainingDistance() const;

  float speed = 4;
  float stoppingDistance = 0;
  float turnSpeed = 180;  // degrees a second
  bool turns = true;

 private:
  void Update() override;
  void Plan();
  void TurnToward(Vec3 heading);

  std::optional<Vec3> _destination;
  std::deque<Vec3> _corners;  // those still ahead
  bool _stranded = false;
  int _revision = 0;
};

}  // namespace Pelagon
