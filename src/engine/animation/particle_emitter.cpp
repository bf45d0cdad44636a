/*
 * Simulates a particle effect and draws it as quads. Play resets the clock, and from then on
 * Animate passes the frame's time to Advance, which moves the living particles, drops the expired
 * ones and lets EmitBetween add new ones for the stretch of time just covered. Draw changes no
 * particle: it works out colour, size and sway from each one's age.
 */
#include "engine/animation/particle_emitter.h"

#include <numbers>

#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/render/painter.h"

namespace Pelagon {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kPrewarmStep = 0.1f;
// Advance takes one duration off per round of its loop, so a looping effect with a duration of 0
// would never get out of it.
constexpr float kMinDuration = 0.01f;

// Gives each emitter another stream, the same in every run.
struct EmitterSeeds {
  RandomStream stream;
};

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Spaces the colours evenly over 0 to 1: with three, t = 0.75 lies halfway between the second and
// the third. At t = 1 the index is already the last, and the min keeps its neighbour in range.
Color Along(const std::vector<Color>& colors, float t) {
  if (colors.empty()) return Color::White();
  const float place = Clamp01(t) * (colors.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - index);
}

// An empty curve counts as 1, which leaves the value it multiplies as it is.
float Along(const Curve& curve, float t) { return curve.Empty() ? 1 : curve.Evaluate(t); }

}  // namespace

Value Encode(const FloatRange& range) { return Encode(Vec2(range.min, range.max)); }

// Accepts the ends in either order: 5 and 2 become the range from 2 to 5.
void Decode(const Value& value, FloatRange& out, const ReadOptions& options) {
  const auto ends = Decoded<Vec2>(value, options);
  out = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ParticleSettings::Burst::Fields(FieldVisitor& field) {
  field("time", time);
  field("count", count);
}

void ParticleSettings::Fields(FieldVisitor& field) {
  field("sprite", sprite);
  field("additive", additive);
  field("autoPlay", autoPlay);
  field("delay", delay);
  field("duration", duration);
  field("loop", loop);
  field("prewarm", prewarm);
  field("unscaled", unscaled);
  field("worldSpace", worldSpace);
  field("rate", rate);
  field("bursts", bursts);
  field("maxParticles", maxParticles);
  field("shape", shape);
  field("radius", radius);
  field("box", box);
  field("direction", direction);
  field("lifetime", lifetime);
  field("speed", speed);
  field("size", size);
  field("stretch", stretch);
  field("rotation", rotation);
  field("spin", spin);
  field("faceMotion", faceMotion);
  field("colors", colors);
  field("gravity", gravity);
  field("drag", drag);
  field("sway", sway);
  field("swayRate", swayRate);
  field("sizeOverLife", sizeOverLife);
  field("alphaOverLife", alphaOverLife);
  field("colorOverLife", colorOverLife);
}

// The settings are visited at the same level as the Drawable's own fields, so their names must not
// clash.
void ParticleEmitter::Fields(FieldVisitor& field) {
  Drawable::Fields(field);
  settings.Fields(field);
}

void ParticleEmitter::OnCreate() { _random = RandomStream(Service<EmitterSeeds>().stream.Next()); }

void ParticleEmitter::OnEnable() {
  if (settings.autoPlay) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  Clear();
}

// A delay is a clock that starts below 0, and nothing is emitted until it passes 0. Prewarming
// skips the delay and waits for the next Animate.
void ParticleEmitter::Play() {
  Clear();
  _time = settings.prewarm ? 0 : -settings.delay;
  _owed = 0;
  _emitting = true;
  _needsPrewarm = settings.prewarm;
}

// What doesn't fit is dropped and not made up later: with 95 of at most 100 alive, a burst of 20
// adds 5.
void ParticleEmitter::Emit(int count) {
  for (; count > 0 && ParticleCount() < settings.maxParticles; --count) _particles.push_back(MakeParticle());
}

void ParticleEmitter::Animate() {
  // Not in Play: an object is often placed only after it is enabled.
  if (std::exchange(_needsPrewarm, false)) {
    // Covers the longest lifetime, so the effect appears as if it had been running; 0.25 s takes
    // three steps.
    for (float time = 0; time < settings.lifetime.max; time += kPrewarmStep) Advance(kPrewarmStep);
  }
  const float seconds = Time::Delta(settings.unscaled);
  if (seconds > 0 && IsPlaying()) Advance(seconds);
}

void ParticleEmitter::Advance(float seconds) {
  // Through exp, the drag of two steps of 0.1 s equals that of one of 0.2 s, so it doesn't depend
  // on the frame rate.
  const float slowing = std::exp(-settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Before emitting, so that the expired make room under maxParticles.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  const float duration = std::max(settings.duration, kMinDuration);
  // Splits a step that crosses the end of a cycle. With a duration of 2, a clock at 1.9 and a step
  // of 0.3, it emits for 1.9 to 2, and then, if looping, for 0 to 0.2, where the clock stays.
  for (float until = _time + seconds; _emitting; until -= duration) {
    EmitBetween(std::max(_time, 0.0f), std::min(until, duration));
    _time = until < duration ? until : 0;
    if (until < duration) break;
    _emitting = settings.loop;
  }
}

void ParticleEmitter::EmitBetween(float from, float to) {
  if (to <= from) return;
  for (const ParticleSettings::Burst& burst : settings.bursts) {
    // The start counts and the end doesn't, so a burst on the border of two steps fires once. One
    // set at the full duration doesn't fire.
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  }
  // Carries the fraction over: at a rate of 15 and steps of 0.1 s, 1.5 gives one particle and
  // leaves 0.5, so the next step gives two.
  _owed += settings.rate * (to - from);
  const int count = static_cast<int>(_owed);
  _owed -= count;
  Emit(count);
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle() {
  Particle particle;
  // Serves for both the place and the flight, so without a set direction the particles of a circle
  // or ring fly straight outwards.
  Vec2 way = Heading(Pick({0, kTurn}));
  switch (settings.shape) {
    // The square root spreads them evenly over the area; without it they would crowd in the
    // middle.
    case EmitterShape::Circle: particle.position = way * settings.radius * std::sqrt(Pick({0, 1})); break;
    case EmitterShape::Ring: particle.position = way * settings.radius; break;
    case EmitterShape::Box:
      particle.position = settings.box * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
      break;
  }
  if (settings.direction) way = Heading(glm::radians(Pick(*settings.direction)));
  particle.velocity = way * Pick(settings.speed);
  // Draw uses this matrix in world space, so a particle stays on its course when the emitter moves
  // away.
  particle.birthplace = Object()->WorldMatrix();
  particle.lifetime = Pick(settings.lifetime);
  particle.size = Pick(settings.size);
  particle.rotation = Pick(settings.rotation);
  particle.spin = Pick(settings.spin);
  particle.swayPhase = Pick({0, kTurn});
  if (!settings.colors.empty())
    particle.color = settings.colors[_random.Range(0, static_cast<int>(settings.colors.size()))];
  return particle;
}

void ParticleEmitter::Draw(Painter& painter) {
  if (settings.additive) painter.SetBlend(Blend::Additive);
  const Sprite* sprite = settings.sprite.get();
  const Vec2 pivot = sprite ? sprite->Pivot() : Vec2(0.5f);
  const float tallness = settings.stretch * (sprite ? sprite->Size().y / sprite->Size().x : 1);

  for (const Particle& particle : _particles) {
    // A lifetime of 0 counts as already over, which avoids dividing by it.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    Color color = particle.color * Along(settings.colorOverLife, life);
    color.a *= Clamp01(Along(settings.alphaOverLife, life));

    float angle = glm::radians(particle.rotation);
    if (settings.faceMotion) angle += std::atan2(particle.velocity.y, particle.velocity.x);
    const Vec2 right = Heading(angle) * particle.size * Along(settings.sizeOverLife, life);
    // A quarter turn from right, so size sets the width and tallness the height in proportion.
    const Vec2 up = Vec2(-right.y, right.x) * tallness;
    Vec2 center = particle.position;
    // Added only to the drawn place; the simulated position stays free of it, so the sway can't
    // build up.
    center.x += settings.sway * std::sin(particle.swayPhase + particle.age * settings.swayRate * kTurn);

    const auto corner = [&](Vec2 uv) {
      return Vertex{center + right * (uv.x - pivot.x) + up * (uv.y - pivot.y), uv, color};
    };
    if (settings.worldSpace) painter.SetWorldMatrix(particle.birthplace);
    painter.DrawQuad(sprite, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
  }
}

}  // namespace Pelagon
