#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/host/headless_host.h"
#include "engine/scene/template.h"

// A template of the engine's components either works or is refused with an error.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace Pelagon;
  static HeadlessHost host(PELAGON_CONTENT_DIR);
  Log::SetEnabled(false);
  host.content["Fuzzed.json"] = std::string(data, size);
  Engine engine(host);
  try {
    Clone(Instantiate("Fuzzed"));
  } catch (const ContentError&) {
    return 0;
  }
  host.Advance(0.1);
  engine.Frame();
  return 0;
}
