/*
 * Gathers facts about the machine from SDL, uname, the GL context and small text files under /sys
 * and /etc. The three readers share no state. A source that is missing or empty does not fail the
 * call: texts fall back to one fixed word, and numbers to 0 or, for the battery level, -1.
 */
#include "engine/dormant/device_info.h"

#include <GLES3/gl3.h>
#include <SDL_cpuinfo.h>
#include <SDL_power.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

#include "engine/host/host.h"

namespace Pelagon::Device {
namespace {

constexpr const char* kUnknown = "n/a";

std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  return std::getline(file, line) && !line.empty() ? line : kUnknown;
}

long long CardNumber(const std::string& name) {
  // Base 0 takes both forms these files use, "0x10de" and plain decimal. The fallback text holds
  // no digits and so parses to 0.
  return std::strtoll(FirstLine("/sys/class/drm/card0/device/" + name).c_str(), nullptr, 0);
}

std::string GlText(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : kUnknown;
}

}  // namespace

Battery ReadBattery() {
  int percent = -1;
  const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  Battery battery;
  // SDL leaves the percentage at -1 when it can't tell, and the level then keeps its default. 57
  // becomes 0.57.
  if (percent >= 0) battery.level = static_cast<float>(percent) / 100;
  if (state == SDL_POWERSTATE_CHARGING) battery.status = BatteryStatus::Charging;
  if (state == SDL_POWERSTATE_ON_BATTERY) battery.status = BatteryStatus::Discharging;
  if (state == SDL_POWERSTATE_CHARGED) battery.status = BatteryStatus::Full;
  return battery;
}

System ReadSystem() {
  utsname names{};
  ::uname(&names);
  return {.model = FirstLine("/sys/class/dmi/id/product_name"),
          .name = names.nodename,
          .operatingSystem = std::string(names.sysname) + " " + names.release + " " + names.machine,
          .installationId = FirstLine("/etc/machine-id"),
          .memoryMiB = SDL_GetSystemRAM()};
}

Graphics ReadGraphics() {
  // Without a current context glGetString returns null, so this comes before the queries.
  CurrentHost().BeginDrawing();
  GLint drawBuffers = 0;
  glGetIntegerv(GL_MAX_DRAW_BUFFERS, &drawBuffers);
  return {.name = GlText(GL_RENDERER),
          .vendor = GlText(GL_VENDOR),
          .version = GlText(GL_VERSION),
          .deviceId = static_cast<int>(CardNumber("device")),
          .vendorId = static_cast<int>(CardNumber("vendor")),
          .memoryMiB = static_cast<int>(CardNumber("mem_info_vram_total") >> 20),
          .drawBuffers = drawBuffers};
}

}  // namespace Pelagon::Device
