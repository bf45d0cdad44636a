/*
 * Stands in for the Java side on a desktop by matching method names. Start-up reports reward ads
 * as loaded, a request for an ad is answered with its success callback, and events are appended to
 * a file in the data folder. Answers go through JavaLink, addressed to the wrapper's object, whose
 * OnJavaMessage handles them.
 */
#include "platform/bridge/desktop_bridge.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/io/json.h"
#include "platform/bridge/android_platform_wrapper.h"

namespace Pelagon {
namespace {

// Throws if the argument is absent or not text.
const std::string& TextAt(const JavaArguments& arguments, std::size_t index) {
  return std::get<std::string>(arguments.at(index));
}

// The game's side of the bridge can't tell this from the real one.
class DesktopBridge : public JavaObject {
 public:
  void Call(std::string_view method, const JavaArguments& arguments) override {
    if (method == "initZqSDK") return Answer("OnLoadRewardResult", "true");
    // Argument 1 is the name of the success callback and argument 0 the tag: a reward request with
    // the tag "shop" posts PlatformCallback_FinishRewardAd with "shop". The failure name in
    // argument 2 is not used.
    if (method == "showZqRewardAd" || method == "showZqInterAd")
      return Answer(TextAt(arguments, 1), TextAt(arguments, 0));
    if (method == "GameQuit") return Engine::Current().RequestQuit();
    if (method == "TAEventPropertie") return Record(TextAt(arguments, 0), ParseJson(TextAt(arguments, 1)));
    if (method == "ZqAdjustEvent") {
      Value properties = Value::Record();
      properties.Set("token", Encode(TextAt(arguments, 0)));
      properties.Set("isSetOrderId", Encode(std::get<BoxedBool>(arguments.at(1)).value));
      return Record("ZqAdjustEvent", std::move(properties));
    }
    // A desktop has neither banners nor a store.
    if (method == "showZqBannerAd" || method == "hideZqBannerAd" || method == "showComment") return;
    // An unknown name throws, so a call that this bridge does not cover shows up instead of
    // passing silently.
    throw JavaError("no method " + std::string(method));
  }

  bool CallBool(std::string_view method, const JavaArguments&) override {
    if (method == "isZqRewardLoaded" || method == "isZqInterLoaded" || method == "ZqABTest") return true;
    throw JavaError("no method " + std::string(method));
  }

 private:
  static void Answer(const std::string& callback, const std::string& argument) {
    Service<JavaLink>().Post(std::string(AndroidPlatformWrapper::kObjectName), callback, argument);
  }

  // Appends one JSON object as one line, with time, event and properties, so earlier lines stay as
  // they are.
  static void Record(const std::string& event, Value properties) {
    Host& host = CurrentHost();
    Value line = Value::Record();
    line.Set("time", Encode(host.UtcNow()));
    line.Set("event", Encode(event));
    line.Set("properties", std::move(properties));
    try {
      host.Files().CreateFolders(host.DataFolder());
      host.Files().Append(host.DataFolder() + "/analytics.jsonl", WriteJson(line) + "\n");
    } catch (const std::system_error& error) {
      Log::Warning(error.what());  // a full disk must not stop the game
    }
  }
};

class DesktopRuntime : public JavaRuntime {
 public:
  // There is no activity here, and the bridge's init branch ignores its arguments, so the null is
  // not read.
  std::shared_ptr<JavaObject> Activity() override { return nullptr; }

  std::shared_ptr<JavaObject> New(std::string_view className) override {
    // Accepts just the one class name that the wrapper asks for.
    if (className != AndroidPlatformWrapper::kBridgeClass)
      throw JavaError("no class " + std::string(className));
    return std::make_shared<DesktopBridge>();
  }
};

}  // namespace

std::unique_ptr<JavaRuntime> MakeDesktopRuntime() { return std::make_unique<DesktopRuntime>(); }

}  // namespace Pelagon
