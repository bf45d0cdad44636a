/*
 * Bakes all that a theme's creature drawings yield: a skeleton for each creature, models for the
 * lower levels, and two atlases for the theme. BakeTheme loads the creatures in parallel, then
 * goes through them in order to write their files and collect their sprites, and packs the atlases
 * last. The sizes file sets how creatures, labels and main page models grow with the level.
 * ThemeJob names the inputs whose change makes all this run again.
 */
#include "bake/theme.h"

#include <cmath>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/creature.h"
#include "bake/parallel.h"

namespace Pelagon::Bake {
namespace {

constexpr const char* kSizes = "Creatures/sizes.json";
constexpr int kSkeletonNumberBase = 1000;
constexpr double kUnitsPerWorldUnit = 100;

// From the creature's top to the middle of its label, and of the health bar, in world units at label scale 1.
constexpr double kLabelRise = 0.22, kBloodRise = 0.66;

// World units for one unit of the creature's skeleton. Going by area keeps long, thin creatures from looking
// small.
double WorldScale(const Creature& creature, const Json& sizes) {
  // Level 1 has the size "first", and each level multiplies it by "growth". With 1 and 1.5, level
  // 3 gets 2.25. Dividing by the root of the area, say 30 for 900, gives a scale of 0.075.
  const double size =
      sizes.at("first").get<double>() * std::pow(sizes.at("growth").get<double>(), creature.level - 1);
  return size / std::sqrt(creature.area);
}

Json Pair(double x, double y, double scale) { return {Rounded(x * scale), Rounded(y * scale)}; }

Json Collider(const Capsule& capsule, double scale) {
  return {{"CapsuleCollider",
           {{"offset", Pair(capsule.x, capsule.y, scale)},
            {"size", Pair(capsule.width, capsule.height, scale)}}}};
}

Json PlayfieldModel(const Creature& creature, const std::string& skeleton, const Json& sizes) {
  const double scale = WorldScale(creature, sizes);
  const double labelScale = std::pow(sizes.at("labelGrowth").get<double>(), creature.level - 1);
  // Half the scaled height reaches from the middle to the top, and the rise on top of it grows
  // with the label. Height 200 at scale 0.01 and label scale 1 puts the label at 1 + 0.22 = 1.22.
  // The sum is in world units already, hence the final scale of 1.
  const auto above = [&](double rise) { return Pair(0, creature.height / 2 * scale + rise * labelScale, 1); };
  Json model = {{"include", "Prefabs/Models/CharacterBase"},
                {"components", Collider(creature.collider, scale)}};
  // Indexing a JSON object creates what is not there yet, so the nested paths below need no setup.
  Json& overrides = model["overrides"];
  overrides["skeleton"]["scale"] = Rounded(scale * kUnitsPerWorldUnit);
  overrides["skeleton"]["components"]["SkeletonSprite"]["skeleton"] = skeleton;
  overrides["labels"]["position"] = above(kLabelRise);
  overrides["bloodPos"]["position"] = above(kBloodRise);
  return model;
}

// Uses the playfield's scale times one common factor, so creatures keep their relative sizes on
// the main page. The collider gets the same scale as the picture.
Json MainPageModel(const Creature& creature, const std::string& skeleton, const Json& sizes) {
  const double scale = WorldScale(creature, sizes) * sizes.at("mainPageScale").get<double>();
  Json model = {{"include", "Prefabs/Models/UIAnimCharacterBase"},
                {"components", Collider(creature.collider, scale)}};
  Json& picture = model["overrides"]["skeleton"];
  picture["rect"]["size"] = Pair(creature.picture.size[0], creature.picture.size[1], scale);
  picture["components"]["SkeletonImage"]["skeleton"] = skeleton;
  return model;
}

void WriteModels(const Creature& creature, const std::string& theme, const std::string& skeleton,
                 const Json& sizes, Output& output) {
  // Creatures above this level get no models, but BakeTheme still writes their skeletons and
  // sprites.
  if (creature.level > sizes.at("modelLevels").get<int>()) return;
  const auto path = [&](const char* kind) {
    return fmt::format("Prefabs/Models/{}/{}/lv{}.json", kind, theme, creature.level);
  };
  output.Write(path("Character"), PlayfieldModel(creature, skeleton, sizes).dump());
  output.Write(path("UIAnimCharacter"), MainPageModel(creature, skeleton, sizes).dump());
}

Json LoadRig(const Path& source, const std::string& name) {
  const Path file = source / "Rigs" / (name + ".json");
  // Checked first, so that a wrong rig name in a drawing gives a message that says so.
  if (!std::filesystem::exists(file)) throw std::runtime_error(fmt::format("there is no rig \"{}\"", name));
  Json rig = ReadJson(source / "Rigs/common.json");
  // The rig's own values win over the common ones. Objects merge key by key, an array is replaced
  // as a whole, and a null removes the key.
  rig.merge_patch(ReadJson(file));
  return rig;
}

void BakeTheme(const Path& source, const std::string& theme, const std::vector<Path>& drawings,
               Output& output) {
  std::vector<Creature> creatures(drawings.size());
  // Just the loading runs in parallel. The loop below shares one Output, whose list of files has
  // no lock.
  ParallelFor(drawings.size(), [&](size_t i) {
    creatures[i] = Blaming(source / drawings[i], [&] { return Creature::Load(source / drawings[i], theme); });
  });

  const Json sizes = ReadJson(source / kSizes);
  std::set<int> levels;
  std::vector<Sprite> pictures, layers;
  for (size_t i = 0; i < creatures.size(); ++i) {
    Creature& creature = creatures[i];
    const Path file = source / drawings[i];
    // The level is part of the file names, so a second creature with the same level would
    // overwrite the files of the first.
    if (!levels.insert(creature.level).second) throw SourceError(file, "another creature has this level");

    // Level 3 of a theme is skeleton 1003.
    const std::string skeleton =
        fmt::format("Spine/Character/{}/{}", theme, kSkeletonNumberBase + creature.level);
    output.Write(skeleton + ".json",
                 Blaming(file, [&] { return creature.Skeleton(LoadRig(source, creature.rig)); }).dump());
    // What goes wrong here is blamed on the sizes file, while skeleton errors above are blamed on
    // the drawing.
    Blaming(source / kSizes, [&] { WriteModels(creature, theme, skeleton, sizes, output); });
    // Moved from only now, because WriteModels still reads the picture's size.
    pictures.push_back(std::move(creature.picture));
    for (Creature::Layer& layer : creature.layers) layers.push_back(std::move(layer.sprite));
  }
  constexpr int kPicturesPerPage = 4;
  WriteAtlas(PictureGroup(theme), pictures, output, kPicturesPerPage);
  WriteAtlas(LayerGroup(theme), layers, output);
}

}  // namespace

std::string PictureGroup(const std::string& theme) { return theme + "-pictures"; }
std::string LayerGroup(const std::string& theme) { return theme + "-layers"; }

// All the given rigs count as inputs, since which rig a creature uses is known only once its
// drawing is loaded. A file that BakeTheme reads but that is not listed here would not set off a
// new bake when it changes, and that goes for the common rig too.
Job ThemeJob(const Path& source, const std::string& theme, const std::vector<Path>& drawings,
             const std::vector<Path>& rigs) {
  std::vector<Path> inputs{source / kSizes};
  for (const Path& drawing : drawings) inputs.push_back(source / drawing);
  for (const Path& rig : rigs) inputs.push_back(source / rig);
  return {"Creatures/" + theme, inputs, [=](Output& output) { BakeTheme(source, theme, drawings, output); }};
}

}  // namespace Pelagon::Bake
