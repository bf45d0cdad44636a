/*
 * Reads the command line, sets up the device, launches the game, runs the script from a file or
 * standard input and quits. Any exception on the way ends in main as one line on standard error
 * and a failing exit code.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "playtest/script.h"

namespace Pelagon {
namespace {

constexpr const char* kUsage = "usage: playtest [--size WxH] [--seed N] [--data DIR] [--locale NAME] SCRIPT";

Vec2 ParseSize(const std::string& text) {
  Vec2i size;
  if (std::sscanf(text.c_str(), "%dx%d", &size.x, &size.y) != 2 || size.x < 1 || size.y < 1) {
    throw PlaytestError(kUsage);
  }
  return size;
}

void Playtest(const std::vector<std::string>& arguments) {
  std::map<std::string, std::string> options{
      {"--size", "1080x1920"}, {"--seed", "1"}, {"--data", ""}, {"--locale", "en_US"}};
  // Options come in pairs and the script is last, so the count must be odd. This also turns away
  // an empty list, for which back() would be undefined.
  if (arguments.size() % 2 == 0) throw PlaytestError(kUsage);
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
    if (!options.contains(arguments[i])) throw PlaytestError(kUsage);
    options[arguments[i]] = arguments[i + 1];
  }
  const std::string& path = arguments.back();
  std::ifstream file(path);
  // With "-" the script comes from standard input, so it doesn't matter that no such file opens.
  if (path != "-" && !file) throw PlaytestError("can't read " + path);

  Driver game(PELAGON_CONTENT_DIR, options["--data"]);
  game.Device().screenSize = ParseSize(options["--size"]);
  game.Device().seed = std::stoull(options["--seed"]);
  game.Device().locale = options["--locale"];
  game.Launch();
  RunScript(game, path == "-" ? std::cin : file, std::cout);
  game.Quit();
  // RunScript has already taken the problems of its commands, so these come from quitting.
  for (const std::string& problem : game.TakeProblems()) throw PlaytestError("on quitting: " + problem);
}

}  // namespace
}  // namespace Pelagon

int main(int argc, char** argv) {
  try {
    Pelagon::Playtest({argv + 1, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
