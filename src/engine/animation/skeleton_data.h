#pragma once

#include <map>

#include "engine/animation/ease.h"
#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace Pelagon {

// A tree of bones with sprites, and the animations that move them. docs/content.md describes the file.
class SkeletonData : public AssetBase {
 public:
  // Where a bone is in its parent's space, and how it is coloured.
  struct Posture {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    Color color;
  };

  struct Bone {
    void Fields(FieldVisitor& field);

    std::string name;
    std::optional<std::string> parentName;
    int parent = -1;
    Posture rest;
    Asset<Sprite> sprite;
    bool additive = false;
  };

  enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Red, Green, Blue };

  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // on the way to this key
  };

  // One property of one bone over time.
  struct Channel {
    void Apply(float time, Posture& posture) const;

    int bone = 0;
    Property property = Property::X;
    std::vector<Key> keys;
    float period = 0, delay = 0, amount = 1;
  };

  struct Event {
    float time = 0;
    std::string name;
  };

  struct Animation {
    float duration = 0;
    std::vector<Event> events;  // in order of time
    std::vector<Channel> channels;
  };

  static Asset<SkeletonData> Load(const std::string& path);
  static Asset<SkeletonData> Parse(std::string_view json);

  const std::vector<Bone>& Bones() const { return _bones; }  // in drawing order
  const std::vector<int>& ParentsFirst() const { return _parentsFirst; }
  const Animation* FindAnimation(std::string_view name) const;
  // Around the sprites at rest, in layout units.
  Rect Bounds() const { return _bounds; }
  // The frame around the origin that the skeleton was made to fill, if it has one.
  std::optional<Vec2> Box() const { return _box; }

 private:
  void LinkBones();

  std::vector<Bone> _bones;
  std::vector<int> _parentsFirst;
  std::map<std::string, Animation, std::less<>> _animations;
  Rect _bounds;
  std::optional<Vec2> _box;
};

}  // namespace Pelagon
