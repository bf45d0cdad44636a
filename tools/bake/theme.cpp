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

Json LoadRig(const Path& source, const std::string& name) {
  const Path file = source / "Rigs" / (name + ".json");
  if (!std::filesystem::exists(file)) throw std::runtime_error(fmt::format("there is no rig \"{}\"", name));
  Json rig = ReadJson(source / "Rigs/common.json");
  rig.merge_patch(ReadJson(file));
  return rig;
}

void BakeTheme(const Path& source, const std::string& theme, const std::vector<Path>& drawings,
               Output& output) {
  std::vector<Creature> creatures(drawings.size());
  ParallelFor(drawings.size(), [&](size_t i) {
    creatures[i] = Blaming(source / drawings[i], [&] { return Creature::Load(source / drawings[i], theme); });
  });

  std::set<int> levels;
  std::vector<Sprite> pictures, layers;
  for (size_t i = 0; i < creatures.size(); ++i) {
    Creature& creature = creatures[i];
    const Path file = source / drawings[i];
    if (!levels.insert(creature.level).second) throw SourceError(file, "another creature has this level");

    const std::string skeleton =
        fmt::format("Spine/Character/{}/{}", theme, kSkeletonNumberBase + creature.level);
    output.Write(skeleton + ".json",
                 Blaming(file, [&] { return creature.Skeleton(LoadRig(source, creature.rig)); }).dump());
    pictures.push_back(std::move(creature.picture));
    for (Creature::Layer& layer : creature.layers) layers.push_back(std::move(layer.sprite));
  }
  WriteAtlas(PictureGroup(theme), pictures, output);
  WriteAtlas(LayerGroup(theme), layers, output);
}

}  // namespace

std::string PictureGroup(const std::string& theme) { return theme + "-pictures"; }
std::string LayerGroup(const std::string& theme) { return theme + "-layers"; }

Job ThemeJob(const Path& source, const std::string& theme, const std::vector<Path>& drawings,
             const std::vector<Path>& rigs) {
  std::vector<Path> inputs{source / kSizes};
  for (const Path& drawing : drawings) inputs.push_back(source / drawing);
  for (const Path& rig : rigs) inputs.push_back(source / rig);
  return {"Creatures/" + theme, inputs, [=](Output& output) { BakeTheme(source, theme, drawings, output); }};
}

}  // namespace Pelagon::Bake
