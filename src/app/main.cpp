/*
 * Runs the game on a desktop host; the engine supplies the exit status, and an exception that gets
 * this far means failure.
 */
#include <cstdlib>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/host/desktop_host.h"

int main() {
  using namespace Pelagon;
  try {
    DesktopHost host;
    Engine engine(host);
    LoadGame();
    engine.Run();
    return engine.ExitStatus();
  } catch (const std::exception& error) {
    Log::Notice(error.what());
    return EXIT_FAILURE;
  }
}
