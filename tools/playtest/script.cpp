/*
 * Reads a script line by line and turns each line into a call on the Driver, the bots, Sight or
 * the renderer. Words hands out the operands in order, and a command takes as many as it needs.
 * After each command the line must be used up and the game must have reported no problem. Whatever
 * is thrown on the way is rethrown with the line's number and text, which ends the script.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <charconv>
#include <functional>
#include <sstream>

#include "engine/io/json.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "gameplay/record/player_mgr.h"
#include "playtest/bot.h"

namespace Pelagon {
namespace {

// The words of a line, taken one by one.
class Words {
 public:
  explicit Words(const std::string& line) : _line(line) {}

  // Skips blanks first, so spaces at the end of a line don't count as another word.
  bool AtEnd() { return (_line >> std::ws).eof(); }
  std::string Word() { return Next<std::string>("a word"); }
  double Number() { return Next<double>("a number"); }
  // X Y, or else the path of an object, which `centreOf` turns into a point.
  Vec2 Point(const std::function<Vec2(std::string_view)>& centreOf) {
    const std::string word = Word();
    double x = 0;
    const char* end = word.data() + word.size();
    // Only a word that is a number to its last character is X: "540 960" gives that point, while
    // "3Stars" stops at the S and is taken as a path.
    if (std::from_chars(word.data(), end, x).ptr != end) return centreOf(word);
    return Vec2{x, Number()};
  }
  int Finger() { return AtEnd() ? 0 : Next<int>("a finger number"); }
  std::string Rest() {
    std::string rest;
    // Blanks before the text are skipped, those within it are kept.
    std::getline(_line >> std::ws, rest);
    return rest;
  }

 private:
  template <class T>
  T Next(const char* what) {
    T value{};
    if (!(_line >> value)) throw PlaytestError(fmt::format("expected {}", what));
    return value;
  }

  std::istringstream _line;
};

void PrintStats(std::ostream& out) {
  // Doubled braces print as one, giving a line such as {"objects":12,"drawCalls":3}. The draw
  // calls are those of a frame drawn here for the purpose.
  out << fmt::format(R"({{"objects":{},"drawCalls":{}}})", Scene::Current().ObjectCount(),
                     Renderer::DrawFrame().drawCalls)
      << '\n';
}

void RunCommand(Driver& game, Words& words, std::ostream& out) {
  const std::string command = words.Word();
  if (command == "wait") return game.Wait(words.Number());
  if (command == "lift") return game.Lift(words.Finger());
  if (command == "type") return game.Type(words.Rest());
  if (command == "tap") return game.Tap(words.Word());
  if (command == "autoplay") return Autoplay(game, words.Number());
  if (command == "monkey") return Monkey(game, words.Number());
  if (command == "background" || command == "foreground") return game.SetBackground(command == "background");
  if (command == "online" || command == "offline") return game.SetOnline(command == "online");
  if (command == "shot") return Renderer::SaveScreenshot(words.Rest());
  if (command == "stats") return PrintStats(out);

  if (command == "touch") {
    // Operands are read in separate statements because C++ leaves the order of evaluating
    // arguments open, and the finger could be read before the point.
    const Vec2 point = words.Point([&game](std::string_view path) { return game.TouchPoint(path); });
    game.Press(point, words.Finger());
  } else if (command == "move") {
    // Like the end of a drag, the finger may go where something covers the object.
    const Vec2 point =
        words.Point([&game](std::string_view path) { return Sight::ScreenCenterOf(game.Expect(path)); });
    game.Move(point, words.Finger());
  } else if (command == "drag") {
    const std::string from = words.Word();
    game.Drag(from, words.Word());
  } else if (command == "until") {
    const std::string path = words.Word();
    game.Until(path, words.Number());
  } else if (command == "expect") {
    const std::string path = words.Word();
    game.Expect(path);
    if (!words.AtEnd()) game.Expect(path, words.Rest());
  } else if (command == "restart" || command == "kill") {
    // After Kill no engine is left for the Quit inside Restart to notify, so this differs from
    // "restart" only in that the game gets no word of its end.
    if (command == "kill") game.Kill();
    game.Restart(words.AtEnd() ? 0 : words.Number());
  } else if (command == "tree") {
    out << Sight::Tree();
  } else if (command == "record") {
    out << WriteJson(Encode(PlayerMgr::Instance().Record())) << '\n';
  } else {
    throw PlaytestError("no such command");
  }
}

void FailOnProblems(Driver& game) {
  std::string all;
  for (const std::string& problem : game.TakeProblems()) all += (all.empty() ? "" : "; ") + problem;
  if (!all.empty()) throw PlaytestError(all);
}

}  // namespace

void RunScript(Driver& game, std::istream& script, std::ostream& out) {
  // Reports problems from the launch on their own, before they could be blamed on the first
  // command.
  FailOnProblems(game);
  std::string line;
  // Blank lines and comments are counted too, so the number matches the file.
  for (int number = 1; std::getline(script, line); ++number) {
    Words words(line);
    // A comment needs its # in the first column. After a space it would be read as a command and
    // fail.
    if (words.AtEnd() || line.starts_with('#')) continue;
    try {
      RunCommand(game, words, out);
      // Known only after the command has run, as each one decides how many words it takes.
      if (!words.AtEnd()) throw PlaytestError("too many words");
      FailOnProblems(game);
    } catch (const std::exception& error) {
      throw PlaytestError(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
  }
}

}  // namespace Pelagon
