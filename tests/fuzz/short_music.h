#pragma once

#include "framework/asset_paths.h"
#include "playtest/driver.h"

namespace Pelagon {

// Loading the real music would be much of each run.
inline void ShortenMusic(Driver& game) {
  HeadlessHost& device = game.Device();
  for (const std::string music : {GameAudio::bgm_main, GameAudio::bgm_game}) {
    device.content[music + ".wav"] = device.ReadContent(std::string(GameAudio::BtnPress) + ".wav");
  }
}

}  // namespace Pelagon
