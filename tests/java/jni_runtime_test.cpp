/*
 * Starts a Java virtual machine through JNI and tests the traffic in both directions. Calls go in
 * through a JavaObject or PlatformFactory; what Java sends back waits until Frames runs, and then
 * reaches the Witness or a callback on the main thread. Link must have run before a test can
 * expect an answer.
 */
#include "engine/dormant/java/jni_runtime.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/service.h"
#include "engine/scene/scene.h"
#include "platform/bridge/platform_factory.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Keeps messages in the order of their arrival, so that the tests can check order as well as text.
struct Witness : Component, JavaReceiver {
  void OnJavaMessage(std::string_view method, const std::string& argument) override {
    heard.push_back(std::string(method) + ": " + argument);
  }
  std::vector<std::string> heard;
};

class JavaMachine : public EngineTest {
 protected:
  JavaMachine() { Link(); }

  void Link() {
    JavaLink& link = Service<JavaLink>();
    // -Xcheck:jni makes the machine verify the arguments of JNI calls, and -UsePerfData keeps it
    // from writing its performance data file. The runtime is in place before initSDK runs.
    link.SetRuntime(MakeJniRuntime(
        link, {"-Djava.class.path=" PELAGON_CLASS_PATH, "-Xcheck:jni", "-Xmx64m", "-XX:-UsePerfData"}));
    witness = Scene::Create("Witness")->AddComponent<Witness>();
    PlatformFactory::Instance().initSDK();
  }

  static std::shared_ptr<JavaObject> New(std::string_view name) {
    return Service<JavaLink>().Runtime()->New(name);
  }

  Ref<Witness> witness;
};

TEST_F(JavaMachine, CallsGoInWithTheirTextsAndKindsIntact) {
  PlatformFactory& platform = PlatformFactory::Instance();
  EXPECT_TRUE(platform.isRewardLoaded());
  EXPECT_FALSE(platform.isInterLoaded());
  // The second character lies outside the basic plane. JNI's modified UTF-8 writes it as a
  // surrogate pair of six bytes, not four, so mixing up the two encodings would spoil it.
  platform.TAEventPropertie("name", std::string("鱼🐟"));
  // The two calls differ in kind: this flag reaches Java boxed, the one passed through the bridge
  // below arrives as a plain boolean.
  platform.AdjustEvent("token", true);
  const auto bridge = New("com.zq.GamePlayer");
  bridge->Call("ZqAdjustEvent", {"token", false});
  EXPECT_TRUE(bridge->CallBool("isSelf", {bridge, -42}));
  Frames();
  EXPECT_THAT(witness->heard, ElementsAre("name: 鱼🐟 has 2", "token: boxed true", "token: plain false"));
}

TEST_F(JavaMachine, AnswersOfJavaThreadsComeOnTheMainThreadInTheNextFrame) {
  for (const bool watched : {true, false}) {
    std::optional<bool> rewarded;
    std::thread::id thread;
    PlatformFactory::Instance().showRewardedVideo(watched ? "watched" : "skipped",
                                                  {&owner, [&](bool success) {
                                                     rewarded = success;
                                                     thread = std::this_thread::get_id();
                                                   }});
    // The answer must not arrive inside the call, however fast the Java thread is.
    EXPECT_FALSE(rewarded.has_value());
    Frames();
    EXPECT_EQ(rewarded, watched);
    EXPECT_EQ(thread, std::this_thread::get_id());
  }
}

TEST_F(JavaMachine, FailuresOnTheJavaSideAreErrorsAndTheMachineGoesOn) {
  const auto bridge = New("com.zq.GamePlayer");
  EXPECT_THAT([] { New("no.Such"); }, ThrowsMessage<JavaError>(HasSubstr("no.Such")));
  EXPECT_THAT([&] { bridge->Call("showComment", {}); }, ThrowsMessage<JavaError>(HasSubstr("no store")));
  EXPECT_THAT([&] { bridge->Call("isSelf", {1, 2}); }, ThrowsMessage<JavaError>(HasSubstr("NoSuchMethod")));
  EXPECT_THROW(bridge->CallBool("TAEventPropertie", {"a", "b"}), JavaError);
  // A Java exception left pending would upset later JNI calls, so a working call proves that the
  // failures above were cleared.
  EXPECT_TRUE(PlatformFactory::Instance().isRewardLoaded());
}

TEST_F(JavaMachine, ABridgeThatOutlivesTheEngineReachesOnlyTheNextOne) {
  const auto bridge = New("com.zq.GamePlayer");
  Restart();
  // Sent while no runtime is linked: the message is dropped, not kept for the next engine.
  bridge->Call("ZqAdjustEvent", {"between", true});
  Link();
  bridge->Call("ZqAdjustEvent", {"after", true});
  Frames();
  EXPECT_THAT(witness->heard, ElementsAre("after: plain true"));
}

}  // namespace
}  // namespace Pelagon
