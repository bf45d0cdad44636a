/*
 * Reads a skeleton from JSON and works out what its animations do to a bone at a given time. Parse
 * decodes the text into plain records, links the bones by name, turns each animation's tracks into
 * channels of one bone and one property, and measures the skeleton at rest. Mistakes in the
 * content are thrown as errors here, so playback can rely on sorted keys and events, valid bone
 * indices and positive durations. Channel::Apply is the part that runs during playback.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>

#include "engine/animation/skeleton_pose.h"
#include "engine/io/content.h"
#include "engine/io/json.h"

namespace Pelagon {
namespace {

using Bone = SkeletonData::Bone;
using Key = SkeletonData::Key;
using Property = SkeletonData::Property;

// The keyed properties in the order of Property. The colour, which is last, stands for three of them.
constexpr std::array kPropertyNames{"x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha", "color"};

// Keys as they are written, for one bone name or a list of them. They stay undecoded because their
// values are numbers for some properties and colours for another.
struct TrackRecord {
  void Fields(FieldVisitor& field) {
    field("bone", bones);
    field("period", timing.period);
    field("delay", timing.delay);
    field("amount", timing.amount);
    field("stagger", stagger);
    for (std::size_t i = 0; i < keys.size(); ++i) field(kPropertyNames[i], keys[i]);
  }

  Value bones;
  SkeletonData::Channel timing;
  float stagger = 0;
  std::array<std::vector<Value>, kPropertyNames.size()> keys;
};

struct AnimationRecord {
  void Fields(FieldVisitor& field) {
    field("duration", duration);
    field("events", events);
    field("tracks", tracks);
  }

  float duration = 0;
  std::vector<Value> events;
  std::vector<TrackRecord> tracks;
};

struct FileRecord {
  void Fields(FieldVisitor& field) {
    field("box", box);
    field("bones", bones);
    field("animations", animations);
  }

  std::optional<Vec2> box;
  std::vector<Bone> bones;
  std::map<std::string, AnimationRecord> animations;
};

int BoneIndex(const std::vector<Bone>& bones, const std::string& name) {
  const auto bone = std::ranges::find(bones, name, &Bone::name);
  if (bone == bones.end()) throw FieldError("no such bone: " + name);
  return static_cast<int>(bone - bones.begin());
}

// Relies on Red, Green and Blue being the last in Property. The alpha of a keyed colour is
// ignored, since alpha has keys of its own.
float KeyValue(const Value& value, Property property) {
  if (property < Property::Red) return Decoded<float>(value);
  const auto color = Decoded<Color>(value);
  return property == Property::Red ? color.r : property == Property::Green ? color.g : color.b;
}

std::vector<Key> ReadKeys(const std::vector<Value>& values, Property property) {
  std::vector<Key> keys;
  for (const Value& key : values) {
    const std::size_t size = key.Items().size();
    if (size != 2 && size != 3) throw FieldError("a key is [time, value] or [time, value, ease]");
    keys.push_back({Decoded<float>(key.At(0)), KeyValue(key.At(1), property),
                    size == 3 ? Decoded<Ease>(key.At(2)) : Ease::Linear});
  }
  // ValueAt searches by halves and needs this order. Two keys may share a time, which makes the
  // value jump there.
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) throw FieldError("keys are out of order");
  return keys;
}

// Makes a channel for each bone and keyed property. The delay grows from bone to bone: 0.1 with a
// stagger of 0.05 gives three bones 0.1, 0.15 and 0.2, which sends a movement along a chain.
void AddChannels(const TrackRecord& track, const std::vector<Bone>& bones,
                 SkeletonData::Animation& animation) {
  SkeletonData::Channel channel = track.timing;
  for (const Value& name :
       track.bones.Is(Value::Kind::List) ? track.bones.Items() : std::vector{track.bones}) {
    channel.bone = BoneIndex(bones, name.AsText());
    for (std::size_t i = 0; i <= static_cast<std::size_t>(Property::Blue); ++i) {
      channel.property = static_cast<Property>(i);
      // There are ten properties but eight lists, so indices 7, 8 and 9 all read the last list,
      // the colour, each for its own part.
      channel.keys = ReadKeys(track.keys[std::min(i, track.keys.size() - 1)], channel.property);
      // ValueAt can't take an empty list, so a property without keys gets no channel.
      if (!channel.keys.empty()) animation.channels.push_back(channel);
    }
    channel.delay += track.stagger;
  }
}

SkeletonData::Animation ReadAnimation(const AnimationRecord& record, const std::vector<Bone>& bones) {
  if (record.duration <= 0) throw FieldError("needs a duration");
  SkeletonData::Animation animation{.duration = record.duration};
  for (const Value& event : record.events) {
    if (event.Items().size() != 2) throw FieldError("an event is [time, name]");
    const auto time = Decoded<float>(event.At(0));
    if (time < 0 || time > record.duration) throw FieldError("an event lies outside the duration");
    animation.events.push_back({time, event.At(1).AsText()});
  }
  // Playback walks the events by index and needs them in order. Those at the same time keep the
  // order of the file.
  std::ranges::stable_sort(animation.events, {}, &SkeletonData::Event::time);
  for (const TrackRecord& track : record.tracks) AddChannels(track, bones, animation);
  return animation;
}

// Holds the first value before the first key and the last one after the last. Between keys at 0
// and 2 with values 0 and 10, a linear ease gives 2.5 at 0.5. The division is sound even for keys
// that share a time, as `next` is always later than `time` and `last` is not.
float ValueAt(const std::vector<Key>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

void SkeletonData::Bone::Fields(FieldVisitor& field) {
  field("name", name);
  field("parent", parentName);
  field("position", rest.position);
  field("rotation", rest.rotation);
  field("scale", rest.scale);
  field("color", rest.color);
  // After the colour, because both write the same alpha and the one given here is to win.
  field("alpha", rest.color.a);
  field("sprite", sprite);
  field("additive", additive);
}

void SkeletonData::Channel::Apply(float time, Posture& posture) const {
  time -= delay;
  // glm::mod wraps negative times upwards, so a delayed channel with a period is in mid-cycle from
  // the start: time 0.1 with a delay of 0.3 and a period of 1 reads the keys at 0.8. Without a
  // period, it waits at its first value.
  const float value = ValueAt(keys, period > 0 ? glm::mod(time, period) : time);
  // A negative amount mirrors a movement, but can't mirror a squash or a fade.
  const float offset = value * amount, factor = Lerp(1, value, std::abs(amount));
  // Offsets add and factors multiply, so several channels can share a property. With an amount of
  // -0.5, a rotation of 10 becomes -5, but a scale of 1.2 becomes 1.1.
  switch (property) {
    case Property::X: posture.position.x += offset; break;
    case Property::Y: posture.position.y += offset; break;
    case Property::Rotation: posture.rotation += offset; break;
    case Property::Scale: posture.scale *= factor; break;
    case Property::ScaleX: posture.scale.x *= factor; break;
    case Property::ScaleY: posture.scale.y *= factor; break;
    case Property::Alpha: posture.color.a *= Clamp01(factor); break;
    case Property::Red: posture.color.r *= Clamp01(factor); break;
    case Property::Green: posture.color.g *= Clamp01(factor); break;
    case Property::Blue: posture.color.b *= Clamp01(factor); break;
  }
}

// Null when there is no content to read; content that is wrong throws instead.
Asset<SkeletonData> SkeletonData::Load(const std::string& path) {
  const std::optional<std::string> json = ReadContent(path + ".json");
  return json ? Parse(*json) : nullptr;
}

Asset<SkeletonData> SkeletonData::Parse(std::string_view json) {
  auto file = Decoded<FileRecord>(ParseJson(json), {.rejectUnknown = true});
  auto data = std::make_shared<SkeletonData>();
  data->_box = file.box;
  data->_bones = std::move(file.bones);
  data->LinkBones();
  for (const auto& [name, record] : file.animations) {
    try {
      data->_animations[name] = ReadAnimation(record, data->_bones);
    } catch (const FieldError& error) {
      throw FieldError(name + ": " + error.what());
    }
  }
  // Needs the order that LinkBones has made, since Resolve follows it.
  SkeletonPose rest;
  rest.Reset(*data);
  rest.Resolve(*data);
  data->_bounds = rest.Bounds(*data);
  return data;
}

// The pointer leads into the map and is good for as long as the skeleton lives. Null for an
// unknown name.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = _animations.find(name);
  return found == _animations.end() ? nullptr : &found->second;
}

// Finds each bone's parent and an order in which parents come before children, leaving the bones
// themselves in drawing order. The roots go first, and the list then grows while it is walked, as
// each bone in it adds its children. Bones in a circle are never reached, so the list comes out
// short.
void SkeletonData::LinkBones() {
  const int count = static_cast<int>(_bones.size());
  for (int i = 0; i < count; ++i) {
    Bone& bone = _bones[i];
    // BoneIndex finds the first of a name, so a second "fin" at 4 gets the index of the one before
    // it.
    if (BoneIndex(_bones, bone.name) != i) throw FieldError("two bones are called " + bone.name);
    if (bone.parentName) {
      bone.parent = BoneIndex(_bones, *bone.parentName);
    } else {
      _parentsFirst.push_back(i);
    }
  }
  for (std::size_t placed = 0; placed < _parentsFirst.size(); ++placed) {
    for (int i = 0; i < count; ++i) {
      if (_bones[i].parent == _parentsFirst[placed]) _parentsFirst.push_back(i);
    }
  }
  if (_parentsFirst.size() != _bones.size()) throw FieldError("the bones' parents form a circle");
}

}  // namespace Pelagon
