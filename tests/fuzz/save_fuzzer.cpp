#include "playtest/bot.h"

// Whatever the save file holds, the game starts and can be played.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace Pelagon;
  Driver game(PELAGON_CONTENT_DIR);
  game.Device().Files().Write(game.Device().DataFolder() + "/player.esl", {data, size});
  game.Launch();
  for (const char* button : {"buyBtn", "playBtn"}) game.TryTap(button);
  game.Frames(2);
  game.Quit();
  if (!game.TakeProblems().empty()) std::abort();
  return 0;
}
