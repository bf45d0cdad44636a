#pragma once

#include <map>

#include "engine/scene/scene_object.h"

namespace Pelagon {

// Keyed motion of an object and its descendants, straight from key to key.
struct MotionClip {
  struct Key {
    float time = 0;
    Vec3 value{0};

    void Fields(FieldVisitor& field);
  };
  // Local values, in order of time. What has no keys is left alone.
  struct Track {
    std::string path;  // of a descendant; empty for the object itself
    std::vector<Key> position, rotation, scale;

    void Fields(FieldVisitor& field);
  };

  void Fields(FieldVisitor& field);
  float Duration() const;
  void Pose(Ref<SceneObject> root, float time) const;

  bool loop = false;
  std::vector<Track> tracks;
};

// Plays one of its named clips at a time, on scaled time.
class ClipPlayer : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("clips", clips); }

  // False for an unknown name. The clip that is playing goes on where it is.
  bool Play(const std::string& name);
  void Stop() { _playing.reset(); }
  bool IsPlaying() const { return _playing.has_value(); }

  std::map<std::string, MotionClip> clips;

 private:
  void Animate() override;

  std::optional<std::string> _playing;
  float _time = 0;
};

}  // namespace Pelagon
