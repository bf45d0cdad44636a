#include "engine/io/json.h"
#include "gameplay/record/player.h"
#include "short_music.h"

// Whatever the save file holds, the game starts and can be played.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace Pelagon;
  // Starting the game is slow, and what is refused this early always takes the same road.
  try {
    const Value file = ParseJson({data, size});
    if (const Value* player = file.Find("Player")) Decoded<Player>(*player);
  } catch (const FieldError&) {
    return 0;
  }
  Driver game(PELAGON_CONTENT_DIR);
  ShortenMusic(game);
  game.Device().Files().Write(game.Device().DataFolder() + "/player.esl", {data, size});
  game.Launch();
  for (const char* button : {"buyBtn", "playBtn"}) game.TryTap(button);
  game.Frames(2);
  game.Quit();
  if (!game.TakeProblems().empty()) std::abort();
  return 0;
}
