/*
 * Sorts a source folder into kinds of files, makes a list of jobs from them and runs it. Each
 * creature folder is a theme, and the theme names also decide which atlas other textures go to.
 * Theme, texture and flag jobs put their group names on one list, because the sprite index can
 * only be joined once those groups are written. Hence two runs on one runner, with the removal of
 * stale files last.
 */
#include "bake/bake.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/atlas.h"
#include "bake/sound.h"
#include "bake/textures.h"
#include "bake/theme.h"

namespace Pelagon::Bake {
namespace {

namespace fs = std::filesystem;

using Groups = std::map<std::string, std::vector<Path>>;

constexpr const char* kMainFont = "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf";
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kFlagList = "Textures/country/flags.json";
constexpr const char* kFlagGroup = "Flags";
constexpr const char* kIcon = "Textures/window_icon.svg";
constexpr const char* kInstruments = "Audio/instruments.json";

// The source files by kind, relative to the source folder and in order of name.
struct Sources {
  std::vector<Path> textures, rigs, scores, copies;
  Groups creatures;
};

Sources FindSources(const Path& source) {
  if (!fs::is_directory(source)) throw SourceError(source, "is not a folder");
  std::vector<Path> files;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    const bool hidden = entry.path().filename().string().starts_with('.');
    if (entry.is_regular_file() && !hidden) files.push_back(entry.path().lexically_relative(source));
  }
  // Folders are walked in no set order. Sorting gives the jobs the same inputs in the same order
  // on each run.
  std::ranges::sort(files);

  Sources sources;
  for (const Path& file : files) {
    const Path top = *file.begin();
    if (top == "Creatures") {
      // A theme goes by the name of the folder right around the drawing, so Creatures/Reef/3.svg
      // belongs to "Reef". Files of other types in there are dropped.
      if (file.extension() == ".svg") sources.creatures[file.parent_path().filename()].push_back(file);
    } else if (top == "Rigs") {
      sources.rigs.push_back(file);
    } else if (file.extension() == ".svg") {
      sources.textures.push_back(file);
    } else if (file.extension() == ".score") {
      sources.scores.push_back(file);
    } else if (file != kFlagList && file != kInstruments) {
      // What is left is copied as it is, except the two lists, which the flag and sound jobs take
      // as input.
      sources.copies.push_back(file);
    }
  }
  return sources;
}

// A player sees one theme and one language at a time, so the others' pages need never be loaded. Effects
// stay apart so that the rest of the UI shares one page.
std::string AtlasGroup(const Path& texture, const Groups& themes) {
  const std::string name = texture.stem();
  // Folders are tried from the outside in, and the first match decides.
  for (const Path& folder : texture.parent_path()) {
    if (themes.contains(folder)) return folder;
    if (folder == "Fx") return folder;
    // "title_en" gives "Language-en". Without an underscore rfind returns npos, which wraps to 0
    // when 1 is added, so the whole name is used.
    if (folder == "Language") return "Language-" + name.substr(name.rfind('_') + 1);
  }
  return "UI";
}

Job CopyJob(const Path& file, const std::string& name) {
  return {file.string(), {file}, [=](Output& output) {
            // The parsed value is thrown away: this only makes a malformed file fail instead of
            // being copied.
            if (file.extension() == ".json") ReadJson(file);
            output.Write(name, ReadFile(file));
          }};
}

}  // namespace

int BakeContent(const Path& source, const Path& output) {
  const Sources sources = FindSources(source);
  std::vector<Job> jobs;
  std::vector<std::string> groups;

  for (const auto& [theme, drawings] : sources.creatures) {
    jobs.push_back(ThemeJob(source, theme, drawings, sources.rigs));
    groups.insert(groups.end(), {PictureGroup(theme), LayerGroup(theme)});
  }
  Groups textures;
  for (const Path& texture : sources.textures) {
    if (texture == kIcon) {
      jobs.push_back(WindowIconJob(source / texture));
    } else {
      textures[AtlasGroup(texture, sources.creatures)].push_back(texture);
    }
  }
  for (const auto& [group, drawings] : textures) {
    jobs.push_back(TexturesJob(source, group, drawings));
    groups.push_back(group);
  }
  if (fs::exists(source / kFlagList)) {
    jobs.push_back(FlagsJob(source / kFlagList, kFlagGroup));
    groups.push_back(kFlagGroup);
  }
  for (const Path& score : sources.scores) {
    jobs.push_back(SoundJob(source / score, source / kInstruments, Path(score).replace_extension(".wav")));
  }
  jobs.push_back(CopyJob(kMainFont, "Fonts/Main.otf"));
  jobs.push_back(CopyJob(kFallbackFont, "Fonts/Fallback.ttc"));
  for (const Path& file : sources.copies) jobs.push_back(CopyJob(source / file, file));

  JobRunner runner(output);
  int count = runner.Run(jobs);
  count += runner.Run({SpriteIndexJob(output, groups)});
  runner.RemoveStaleFiles();
  return count;
}

}  // namespace Pelagon::Bake
