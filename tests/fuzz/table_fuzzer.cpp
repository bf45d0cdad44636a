#include "engine/io/json.h"
#include "short_music.h"

// The first line names a content file and the rest replaces it. The game may refuse to start, or report a
// fault, but never crashes or hangs.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace Pelagon;
  const std::string_view input(data, size);
  const std::size_t lineEnd = input.find('\n');
  if (lineEnd == std::string_view::npos) return -1;
  // Starting the game is slow, and a text that is no JSON always takes the same road.
  try {
    ParseJson(input.substr(lineEnd + 1));
  } catch (const FieldError&) {
    return 0;
  }
  Driver game(PELAGON_CONTENT_DIR);
  ShortenMusic(game);
  game.Device().content[std::string(input.substr(0, lineEnd))] = input.substr(lineEnd + 1);
  try {
    game.Launch();
    game.Frames(5);
  } catch (const PlaytestError&) {
    // It refused.
  }
  return 0;
}
