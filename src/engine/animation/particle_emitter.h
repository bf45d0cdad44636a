#pragma once

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Pelagon {

// A number drawn anew for each use. Content writes one number, or [min, max].
struct FloatRange {
  float min = 0;
  float max = 0;
};

Value Encode(const FloatRange& range);
void Decode(const Value& value, FloatRange& out, const ReadOptions& options);

// Where particles start: inside a circle, on its rim, or inside a box.
enum class EmitterShape { Circle, Ring, Box };

constexpr auto EnumNames(EmitterShape) { return std::array{"Circle", "Ring", "Box"}; }

// What an emitter emits. Lengths are in its object's units (world units in the sea, layout units in a
// canvas), angles in degrees, times in seconds. Each member is a field of the emitter.
struct ParticleSettings {
  struct Burst {
    float time = 0;
    int count = 0;

    void Fields(FieldVisitor& field);
  };

  Asset<Sprite> sprite;
  bool additive = false;

  bool autoPlay = true;  // whenever it is enabled
  float delay = 0;
  float duration = 1;
  bool loop = false;
  bool prewarm = false;  // starts as if it had run for a lifetime already
  bool unscaled = false;
  bool worldSpace = false;  // particles stay behind when the object moves
  float rate = 0;           // a second
  std::vector<Burst> bursts;
  int maxParticles = 500;

  EmitterShape shape = EmitterShape::Circle;
  float radius = 0;
  Vec2 box{0};
  std::optional<FloatRange> direction;  // 0 is right, 90 is up; outwards when absent

  FloatRange lifetime{1, 1};
  FloatRange speed;
  FloatRange size{1, 1};  // the width; the height follows the sprite, times `stretch`
  float stretch = 1;
  FloatRange rotation;
  FloatRange spin;
  bool faceMotion = false;    // turns the sprite's right side the way it goes
  std::vector<Color> colors;  // each particle takes one of them

  Vec2 gravity{0};
  float drag = 0;  // the speed falls by e to the power of this, a second
  float sway = 0;  // from side to side, this far
  float swayRate = 1;
  // Over a particle's life, from 0 to 1. The colours are evenly spaced.
  Curve sizeOverLife;
  Curve alphaOverLife;
  std::vector<Color> colorOverLife;

  void Fields(FieldVisitor& field);
};

// Emits, moves and draws small sprites. Its draws of chance are its own.
class ParticleEmitter : public Drawable {
 public:
  void Fields(FieldVisitor& field) override;
  void Draw(Painter& painter) override;

  void Play();                        // from time 0, without the particles that it has
  void Stop() { _emitting = false; }  // those that it has live on
  void Clear() { _particles.clear(); }
  void Emit(int count);
  bool IsEmitting() const { return _emitting; }
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  ParticleSettings settings;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Mat4 birthplace;  // the object's place in the world then
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float swayPhase = 0;
    Color color;
  };

  void Animate() override;
  void Advance(float seconds);
  void EmitBetween(float from, float to);
  Particle MakeParticle();
  float Pick(FloatRange range) { return _random.Range(range.min, range.max); }

  std::vector<Particle> _particles;
  RandomStream _random;
  float _time = 0;  // in the current cycle; negative during the delay
  float _owed = 0;  // the part of a particle that the rate has left over
  bool _emitting = false;
  bool _needsPrewarm = false;
};

}  // namespace Pelagon
