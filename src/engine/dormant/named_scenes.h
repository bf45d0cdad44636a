#pragma once

#include "engine/scene/template.h"

// Whole worlds by name. The content's "GameData/Scenes" lists them; one is the template "Scenes/NAME", and
// is loaded while its copy stands at top level. An unlisted name or index throws ContentError.
namespace Pelagon::NamedScenes {

// Replacing ends every object that isn't kept across scenes, whether a scene brought it or not.
enum class Mode { Replace, Add };

struct Entry {
  std::string name;
  int index = -1;  // in the list
};

std::string NameAt(int index);
Asset<Template> Source(const std::string& name);

void Load(const std::string& name, Mode mode);
// These two throw std::invalid_argument for a scene that isn't loaded.
void Unload(const std::string& name);
void SetActive(const std::string& name);
// The oldest loaded one unless another was set; a blank entry when none is loaded.
Entry Active();

}  // namespace Pelagon::NamedScenes
