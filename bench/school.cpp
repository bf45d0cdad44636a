// A school of $FISH fish in a window, drawn as fast as can be at a fixed step. It writes "presented" after
// each frame, for whatever times it, and takes background.png and atlas.png from the working folder.
#include <cstdio>
#include <cstdlib>

#include "engine/core/frame.h"
#include "engine/engine.h"
#include "engine/host/desktop_host.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/scene.h"

namespace Pelagon {
namespace {

constexpr int kWidth = 540, kHeight = 960, kMargin = 50;
constexpr float kPlayerRadius = 60, kFishRadius = 20;
// Build gives the first offset the body sprite and the others the fin, so the body must stay
// first.
constexpr Vec2 kPartOffsets[] = {{0, 0}, {-38, 0}, {-4, 22}, {-4, -22}, {18, 4}};

// The scene is given in pixels, which are sprite units.
Vec3 InWorld(Vec2 pixels) { return {pixels / kSpriteUnitsPerWorldUnit, 0}; }

class SteppedHost : public DesktopHost {
 public:
  SteppedHost()
      : DesktopHost({.title = "School",
                     .dataFolder = ".",
                     .windowSize = Vec2i(kWidth, kHeight),
                     .audio = AudioOutput::None}) {}

  // Time follows the frame count and not a clock: frame 90 stands at 1.5 s however long the
  // drawing took, so runs on fast and slow machines show the same motion.
  double RealSeconds() const override { return _frames / 60.0; }
  // Counts where another host would sleep. Nothing else moves the time on, so without this the
  // school would stand still.
  void WaitForNextFrame(int, bool) override { ++_frames; }
  void Present() override {
    DesktopHost::Present();
    // stderr is not fully buffered, so a reader gets the line at once and not in blocks.
    std::fputs("presented\n", stderr);
  }

 private:
  int _frames = 0;
};

Asset<Texture> ReadTexture(const std::string& file) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(CurrentHost().Files().Read(file).value_or(""));
  if (!bitmap) throw ContentError(file + " is not in the working folder");
  return std::make_shared<Texture>(std::move(*bitmap));
}

// The position is relative to the parent, so parts placed under a fish move along with it.
template <class T>
Ref<T> Place(Vec2 pixels, Ref<SceneObject> parent = nullptr) {
  const Ref<SceneObject> object = Scene::Create("part", parent);
  object->SetLocalPosition(InWorld(pixels));
  return object->AddComponent<T>();
}

Ref<CapsuleCollider> PlaceCircle(Vec2 pixels, float radius) {
  const auto circle = Place<CapsuleCollider>(pixels);
  // A capsule as wide as it is tall is a circle: a radius of 20 gives 40 by 40 pixels.
  circle->size = InWorld(Vec2(2 * radius));
  return circle;
}

// Swims to the right, wags its parts, and is red while it touches the player.
class Fish : public Component {
 public:
  // Scatters the fish by remainders and not by chance, so the same count gives the same school.
  // Index 3 gets x = 633 % 540 = 93, a speed of 40 + 39 = 79 and y = 960 - 1101 % 960 = 819. Must
  // be called before the first Update, which uses the label.
  void Build(int index, const Asset<Sprite>& body, const Asset<Sprite>& fin) {
    _x = index * 211 % kWidth;
    _speed = 40 + index * 13 % 80;
    _phase = index;
    Object()->SetLocalPosition(InWorld({_x, kHeight - index * 367 % kHeight}));
    for (const Vec2& offset : kPartOffsets) {
      const auto part = Place<SpriteRenderer>(offset, Object());
      part->SetSprite(_parts.empty() ? body : fin);
      _parts.push_back(part);
    }
    _label = Place<TextLabel>({0, 39}, Object());
    _label->SetText("Lv 3");
    _label->SetStyle({.fontSize = 12});
    _label->SetSortingOrder(1);
  }

  void Touch() { _touched = true; }

 private:
  // Each physics step forgets the last contact, so a fish stays red only while contacts keep being
  // reported. Frames without a step keep the last answer.
  void FixedUpdate() override { _touched = false; }

  void Update() override {
    _phase += 6 * Time::Delta();
    // Wraps x between -50 and 590, so a fish leaves and returns out of sight. From 595 it goes to
    // 645 % 640 - 50 = -45.
    _x = std::fmod(_x + _speed * Time::Delta() + kMargin, kWidth + 2 * kMargin) - kMargin;
    Object()->SetLocalPosition({InWorld({_x, 0}).x, Object()->LocalPosition().y, 0});
    const Color tint = _touched ? Color{1, 0, 0} : Color::White();
    for (std::size_t i = 0; i < _parts.size(); ++i) {
      // Each part is one radian further along the sine than the one before, so they don't swing in
      // step; 0.3 radians is the widest swing.
      _parts[i]->Object()->SetLocalRotation(glm::angleAxis(-0.3f * std::sin(_phase + i), Vec3(0, 0, 1)));
      _parts[i]->SetTint(tint);
    }
    _label->SetTint(tint);
  }

  std::vector<Ref<SpriteRenderer>> _parts;
  Ref<TextLabel> _label;
  float _x = 0, _speed = 0, _phase = 0;
  bool _touched = false;
};

void BuildSchool(int count) {
  const Vec2 middle(kWidth / 2, kHeight / 2);
  const auto camera = Place<Camera>(middle);
  camera->SetOrthographic(true);
  // Half the window's height, so that with the camera in the middle one scene pixel covers one
  // window pixel.
  camera->SetHalfHeight(InWorld(middle).y);
  Place<SpriteRenderer>(middle)->SetSprite(std::make_shared<Sprite>(ReadTexture("background.png")));
  // The other collider is taken for a fish without a check. That holds while the player's circle
  // is the only collider here that isn't one.
  PlaceCircle(middle, kPlayerRadius)->onContact.Add({camera, [](Ref<CapsuleCollider> other) {
                                                       other->Object()->GetComponent<Fish>()->Touch();
                                                     }});

  const Asset<Texture> atlas = ReadTexture("atlas.png");
  const auto body = std::make_shared<Sprite>(atlas, Rect{0, 24, 64, 40});
  const auto fin = std::make_shared<Sprite>(atlas, Rect{72, 44, 20, 20});
  for (int i = 0; i < count; ++i)
    PlaceCircle({}, kFishRadius)->Object()->AddComponent<Fish>()->Build(i, body, fin);
}

}  // namespace
}  // namespace Pelagon

int main() try {
  Pelagon::SteppedHost host;
  Pelagon::Engine engine(host);
  const char* count = std::getenv("FISH");
  // 60 fish when FISH is unset; text that isn't a number counts as 0 and leaves the water empty.
  Pelagon::BuildSchool(count ? std::atoi(count) : 60);
  engine.Run();
} catch (const std::exception& error) {
  std::fprintf(stderr, "school: %s\n", error.what());
  return EXIT_FAILURE;
}
