#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/dormant/web_request.h"
#include "engine/io/save_store.h"
#include "framework/ciphers/cipher.h"
#include "framework/dormant/core/constants.h"
#include "framework/dormant/files/file_helper.h"
#include "framework/dormant/helpers/common_helper.h"
#include "framework/dormant/helpers/string_utils.h"
#include "framework/text/number_text.h"

namespace Pelagon::CommonHelper {
namespace {

constexpr int kKilo = 1024;

std::vector<int> VersionParts(std::string_view version) {
  std::vector<int> numbers;
  if (version.empty()) return numbers;
  for (const std::string& part : StringUtils::GetString2Array(version, ".")) {
    const std::optional<int> number = ParseNumber<int>(part);
    if (!number) throw std::invalid_argument("not a version: " + std::string(version));
    numbers.push_back(*number);
  }
  return numbers;
}

void Store(std::string_view key, const std::string& version) {
  Preferences().Save(key, version);
  Preferences().Flush();
}

}  // namespace

std::string GetDeviceInfo() {
  const Device::System system = Device::ReadSystem();
  const Device::Graphics graphics = Device::ReadGraphics();
  std::string report = "Device And Sysinfo:\r\n";
  const auto line = [&report](std::string_view label, const auto& value) {
    report += fmt::format("{}: {} \r\n", label, value);
  };
  line("DeviceModel", system.model);
  line("DeviceName", system.name);
  line("DeviceType", Device::kIsMobile ? "Handheld" : "Desktop");
  line("BatteryLevel", Device::ReadBattery().level);
  line("DeviceUniqueIdentifier", Cipher::Md5Hex("Pelagon" + system.installationId + system.name));
  line("SystemMemorySize", system.memoryMiB);
  line("OperatingSystem", system.operatingSystem);
  line("GraphicsDeviceID", graphics.deviceId);
  line("GraphicsDeviceName", graphics.name);
  line("GraphicsDeviceType", "OpenGL ES");
  line("GraphicsDeviceVendor", graphics.vendor);
  line("GraphicsDeviceVendorID", graphics.vendorId);
  line("GraphicsDeviceVersion", graphics.version);
  line("GraphicsMemorySize", graphics.memoryMiB);
  line("GraphicsMultiThreaded", false);
  line("SupportedRenderTargetCount", graphics.drawBuffers);
  return report;
}

float GetBatteryLevel() { return Device::kIsMobile ? Device::ReadBattery().level : 1; }
Device::BatteryStatus GetBatteryStatus() { return Device::ReadBattery().status; }
Reachability GetNetworkStatus() { return CurrentHost().NetworkReachability(); }

int GetNotSystemArchType() {
  if (!Device::kIsMobile) return -1;
  return sizeof(void*) == 8 ? 1 : 2;
}

std::string GetHostIp() {
  WebRequest request(CurrentHost().Settings().hostIpUrl);
  request.BlockUntilFinished();
  if (!request.Error().empty()) Log::Warning(request.Error());
  const bool answered = request.Error().empty() && !request.Bytes().empty();
  const std::string address = answered ? request.Bytes() : "未获取到外网ip";
  Log::Info("get host ip :" + address);
  return address;
}

bool CheckLocalFileExist(const std::string& filePath) {
  Foundation::FileHelper::EnsureParentDirExist(filePath);
  return Foundation::FileHelper::IsFileExist(filePath);
}

std::string PackageVersion() { return Preferences().Load<std::string>(AppConst::KEY_BASE_APK_VERSION); }
void SetPackageVersion(const std::string& version) { Store(AppConst::KEY_BASE_APK_VERSION, version); }

std::string HotUpdateVersion() {
  const auto version = Preferences().Load<std::string>(AppConst::KEY_APP_CURRENT_VERSION);
  return version.empty() ? PackageVersion() : version;
}

void SetHotUpdateVersion(const std::string& version) { Store(AppConst::KEY_APP_CURRENT_VERSION, version); }
std::vector<int> PackageVersionInt() { return VersionParts(PackageVersion()); }
std::vector<int> HotUpdateVersionInt() { return VersionParts(HotUpdateVersion()); }

int CompareVersion(std::string_view baseV, std::string_view newV) {
  std::vector<int> base = VersionParts(baseV), other = VersionParts(newV);
  base.resize(std::max(base.size(), other.size()));
  other.resize(base.size());
  return (base > other) - (base < other);
}

bool IsValueEqualPrefs(std::string_view key, std::string_view value) {
  const auto stored = Preferences().Load<std::string>(key);
  Log::Info(fmt::format("IsValueEqualPrefs, key:{0}, val:{1}, compare val:{2}", key, stored, value));
  return stored == value;
}

std::string FormatByte(std::int64_t bytes) {
  return bytes < kKilo ? fmt::format("{}B", bytes) : FormatKB(static_cast<double>(bytes) / kKilo);
}

std::string FormatKB(double kb) {
  return kb < kKilo ? fmt::format("{:.2f}KB", kb) : fmt::format("{:.2f}MB", kb / kKilo);
}

}  // namespace Pelagon::CommonHelper
