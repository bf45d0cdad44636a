/*
 * Drives the message bus and the keyed panels as a user would, with taps, bus events and manager
 * calls, then reads back the effects. The bus tests use the bare engine fixture, while the panel
 * tests add a UIMgr that hears messages and owns the views under their keys. Most panel tests open
 * a Probe and compare its sorting order, clicks and visibility. Many outcomes are visible only as
 * log lines counted by their literal text, so rewording a message in the tested code breaks tests
 * here.
 */
#include <gmock/gmock.h>

#include "app/dormant/components.h"
#include "engine/render/renderer.h"
#include "framework/dormant/scene_components/main_camera_ctrl.h"
#include "support/engine_test.h"
#include "ui/dormant/keyed/gui_helper.h"
#include "ui/dormant/keyed/image_effect_ui_blur.h"
#include "ui/dormant/keyed/sample_panels.h"
#include "ui/dormant/keyed/ui_mgr.h"
#include "ui/dormant/messages/modules.h"

namespace Pelagon::MirtFramework {
namespace {

using MirtAbandoned::LoginModule;
using testing::ElementsAre;

GameEventMgr& Bus() { return GameEventMgr::GetInstance(); }

// A panel that makes its canvas order readable and records the names of clicked widgets in the
// order they arrive.
class Probe : public UIBase {
 public:
  using UIBase::UIBase;

  int Order() const { return uiCanvas->SortingOrder(); }

  std::vector<std::string> clicks;

 protected:
  void onClick(const std::string& name) override { clicks.push_back(name); }
};

class KeyedUiTest : public EngineTest {
 protected:
  // The member ui is constructed before this body runs, so UIMgr's constructor cannot count on the
  // registration. Panels opened by a test body can.
  KeyedUiTest() { RegisterDormantComponents(); }

  // An open panel with one button in its middle.
  std::shared_ptr<Probe> OpenProbe(const std::string& key, UIDepth depth = UIDepth::Normal,
                                   UILevel level = UILevel::Level2) {
    // The root fills its parent, so its centre is also the centre of the button. The object has to
    // be adopted by CreateWithGO and the view added under its key before Open can find it.
    const Ref<SceneObject> object = Make(R"({"rect": {"anchors": "fill"}, "children": [
      {"name": "go", "rect": {"size": [200, 200]}, "components": {"Button": {}}}]})",
                                         GUIHelper::GetUIRootObj());
    object->SetName(key);
    const auto probe = std::make_shared<Probe>(depth);
    probe->CreateWithGO(object, level);
    ui.AddView(key, probe);
    EXPECT_TRUE(ui.Open(key));
    return probe;
  }

  // Taps whatever lies on top at the object's centre. For a probe's Panel that is its "go" button,
  // or another panel's if that one covers it.
  void TapOn(Ref<SceneObject> object) { Tap(ScreenRect(object).Center()); }

  UIMgr ui;
};

using MessageBusTest = EngineTest;

TEST_F(MessageBusTest, AThrowingHandlerDoesNotStopTheOthers) {
  LoginModule first, second;
  first.Init();
  second.Init();
  // The first module hears ServerMsg below without such a call, so this subscribes second on top
  // of its own setup. The counts show that it still hears each dispatch once.
  Bus().RegisterHandler(&second, {EventType::ServerMsg});
  std::vector<int> counts;
  // Writes -1 for a message without a parameter list, so that no list and an empty list stay
  // distinct.
  const auto count = [&](const EventData& data) {
    counts.push_back(data.ParaList ? static_cast<int>(data.ParaList->size()) : -1);
  };
  first.RegisterEvent("ping", {&owner, [](auto&) { throw std::runtime_error("broken handler"); }});
  second.RegisterEvent("ping", {&owner, count});
  // A second handler for the same name is refused with a log line. FAIL() would fire if it
  // replaced the first or joined it.
  second.RegisterEvent("ping", {&owner, [](auto&) { FAIL(); }});
  EXPECT_EQ(log.Count("消息ping重复注册！"), 1);

  Bus().DispatchEvent("ping", EventType::ServerMsg);
  Bus().DispatchEvent("ping", EventType::ServerMsg, {1, 2.0});
  EXPECT_EQ(log.Count("broken handler"), 2);
  // Handlers belong to the message types a module subscribed to: "ping" is known here, but not as
  // a UIMsg.
  EXPECT_FALSE(second.IsHasHandler({EventType::UIMsg, EventData{"ping", {}}}));
  second.Exit();
  Bus().DispatchEvent("ping", EventType::ServerMsg);
  EXPECT_THAT(counts, ElementsAre(-1, 2));
}

TEST_F(MessageBusTest, OnlyAnUnhandledMessageWithSubscribersIsAnError) {
  LoginModule login;
  login.Init();
  login.Login();
  Bus().DispatchEvent("unknown", EventType::ServerMsg);
  EXPECT_EQ(log.Count("消息未处理"), 0);

  // Login() sends a UIMsg. Until now nobody subscribed to that type and the message passed in
  // silence; with a subscriber that has no handler for it, the same call logs one error.
  Bus().RegisterHandler(&login, {EventType::UIMsg});
  login.Login();
  EXPECT_EQ(log.Count("消息未处理，类型：UIMsg"), 1);
}

TEST_F(KeyedUiTest, TheLoginSampleOpensByMessageAndNeverShowsThePassword) {
  // The module needs no Init() to send its message. The fixture's UIMgr hears it and opens a view
  // that the test never added.
  LoginModule().Login();
  const Ref<UILogin> login = ui.GetViewByType("UILogin").As<UILogin>();
  ASSERT_TRUE(login->IsShow());
  EXPECT_TRUE(login->cancelBtn && login->okBtn && login->logo && login->userNameText && login->centerObj);

  const Ref<SceneObject> panel = login->Panel;
  for (const auto& [field, text] : {std::pair{"usernameInput", "Ada"}, {"passwordInput", "s3cret"}}) {
    // The tap gives the field the focus, so the text event that follows goes to it.
    TapOn(panel->FindDescendant(field));
    host.Send({.kind = HostEvent::Kind::Text, .text = text});
    Frames(2);
  }
  TapOn(panel->Find("bottom/okBtn"));
  // A corner of the screen that only the background covers, which accounts for the "bg" line
  // below.
  Tap({20, 20});
  for (const char* line :
       {"输入用户名：Ada", "输入密码：", "点击了OK按钮！", "视频网络资源地址https", "点击了bg按钮"}) {
    EXPECT_EQ(log.Count(line), 1) << line;
  }
  // The password line is logged once without its value, and the label shows six asterisks for the
  // six characters typed.
  EXPECT_EQ(log.Count("s3cret"), 0);
  EXPECT_EQ(panel->FindDescendant("passwordInput/label")->GetComponent<Text>()->GetText(), "******");

  // A close request that names no panel closes nothing. The second one names its panel, whose
  // object is gone a frame later, which turns the Ref false.
  Bus().DispatchEvent("CloseUI", EventType::UIMsg);
  EXPECT_TRUE(login->IsShow());
  Bus().DispatchEvent("CloseUI", EventType::UIMsg, {"UILogin"});
  Frames();
  EXPECT_FALSE(panel);
  EXPECT_EQ(log.Count("消息未处理"), 0);
}

TEST_F(KeyedUiTest, OpeningAResourcePanelTwiceLeavesOneSortedObject) {
  const Ref<UILoading> loading = ui.GetViewByType("UILoading").As<UILoading>();
  ui.Open("UILoading");
  const Ref<SceneObject> old = loading->Panel;
  // Opening again builds a new object and drops the old one, which is destroyed by the next frame
  // rather than at once. The widget fields must then point into the new object.
  ui.Open("UILoading");
  Frames();
  EXPECT_FALSE(old);
  EXPECT_EQ(loading->Panel->GetComponent<Canvas>()->SortingOrder(), 1);
  EXPECT_TRUE(loading->progressText && loading->bg);
}

TEST_F(KeyedUiTest, KeysAreUniqueAndUnknownOnesAreHarmless) {
  const auto first = OpenProbe("A");
  EXPECT_EQ(log.Count("失败"), 0);
  ui.AddView("A", std::make_shared<Probe>());
  EXPECT_EQ(log.Count("添加类型为A的UI到UIMgr中失败！"), 1);
  EXPECT_EQ(ui.GetViewByType("A").Get(), first.get());

  // Removing a view forgets the key but does not close the panel, so the probe stays visible. Of
  // the three later uses of the missing key, one logs.
  ui.RemoveViewByType("A");
  EXPECT_FALSE(ui.Open("A"));
  ui.Close("A");
  EXPECT_TRUE(first->IsShow());
  EXPECT_FALSE(ui.GetViewByType("A"));
  EXPECT_EQ(log.Count("UIMgr中不包含类型为A的UI"), 1);
}

TEST_F(KeyedUiTest, PanelsSortByLayerThenByAge) {
  const auto top = OpenProbe("T", UIDepth::Top);
  const auto a = OpenProbe("A"), b = OpenProbe("B");
  const auto orders = [&] { return std::vector{a->Order(), b->Order(), top->Order()}; };
  // Top was opened first and still sorts last, because the layer counts before age. A panel with
  // one canvas takes four orders: 1, 5, 9.
  EXPECT_THAT(orders(), ElementsAre(1, 5, 9));

  a->Panel->GetComponent<SorterTag>()->Space3D = 30;
  const auto inner =
      Make(R"({"components": {"Canvas": {"overrideSorting": true, "sortingOrder": 70}}})", a->Panel);
  // Now a goes above b. Its second canvas takes two more orders, so a gets 5, inner 7 and top 11;
  // the 70 that inner asked for is overwritten.
  a->BringTop();
  EXPECT_THAT(orders(), ElementsAre(5, 1, 11));
  EXPECT_EQ(inner->GetComponent<Canvas>()->SortingOrder(), 7);
  EXPECT_LT(b->Panel->SiblingIndex(), a->Panel->SiblingIndex());
  const auto depths = [&] {
    return std::vector{b->Panel->LocalPosition().z, a->Panel->LocalPosition().z,
                       top->Panel->LocalPosition().z};
  };
  // The 30 units of Space3D must separate a from b. With is3DHigher on, b stays at 0 while a and
  // the panel above it move to -30; with it off, b is pushed back to 30 and the others stay at 0.
  EXPECT_THAT(depths(), ElementsAre(0, -30, -30));
  ui.GetUISorterMgr().is3DHigher = false;
  ui.GetUISorterMgr().ReSortPanels();
  EXPECT_THAT(depths(), ElementsAre(30, 0, 0));

  // A panel that lost its object must not send those above it to the bottom.
  Pelagon::Destroy(a->Panel);
  Frames();
  ui.GetUISorterMgr().ReSortPanels();
  EXPECT_GT(top->Order(), b->Order());
}

TEST_F(KeyedUiTest, APanelHearsWidgetsAndMessagesOnlyWhileOpenAndAgainWhenReopened) {
  const auto panel = OpenProbe("A");
  int calls = 0;
  panel->RegisterEvent("Refresh", {&owner, [&](auto&) { ++calls; }});
  // Adding 100 makes a wrongly accepted duplicate stand out from a handler that was merely called
  // twice.
  panel->RegisterEvent("Refresh", {&owner, [&](auto&) { calls += 100; }});
  EXPECT_EQ(log.Count("消息Refresh重复注册！"), 1);
  // The message name is "A" followed by the event name the panel registered.
  Bus().DispatchEvent("ARefresh", EventType::UIMsg);
  TapOn(panel->Panel);

  ui.Close("A");
  EXPECT_FALSE(panel->IsShow());
  // Showing a closed panel makes it visible but does not connect it again, so neither the message
  // nor the tap may count. Only Open does that.
  panel->Show(true);
  Bus().DispatchEvent("ARefresh", EventType::UIMsg);
  TapOn(panel->Panel);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(panel->clicks, ElementsAre("go"));

  ui.Open("A");
  TapOn(panel->Panel);
  EXPECT_THAT(panel->clicks, ElementsAre("go", "go"));
}

TEST_F(KeyedUiTest, ASubPanelTakesItsWidgetsAndClosesWithItsParent) {
  const auto parent = OpenProbe("A");
  const auto sub = std::make_shared<Probe>();
  // The sub panel takes the child "go" as its own object, so clicks on that button now go to sub
  // and no longer to the parent.
  parent->AttachSubPanel("go", sub, UILevel::Level3);
  sub->Open();
  EXPECT_GT(sub->Order(), parent->Order());
  TapOn(sub->Panel);
  EXPECT_THAT(sub->clicks, ElementsAre("go"));
  EXPECT_TRUE(parent->clicks.empty());

  ui.Close("A");
  EXPECT_FALSE(sub->Panel);
  EXPECT_EQ(log.Count("失败"), 0);
}

TEST_F(KeyedUiTest, PanelsAreStashedClosedByLevelAndClosedByATapElsewhere) {
  const auto tip = OpenProbe("Tip"), hidden = OpenProbe("Hidden", UIDepth::Normal, UILevel::Level3);
  const auto page = OpenProbe("Page");
  const auto shown = [&] { return std::array{tip->IsShow(), hidden->IsShow(), page->IsShow()}; };
  // Closes hidden alone, as the other two are on Level2. Because this happens before the stash,
  // the later pop brings back page but not hidden.
  ui.CloseUIByLevel(UILevel::Level3);
  ui.StashAndHideAllUI("", {"Tip"});
  EXPECT_THAT(shown(), ElementsAre(true, false, false));

  tip->SetOutTouchDisappear();
  // Both panels fill the screen, so this tap and the one on page hit the same point. With page
  // stashed it lands on tip, which stays; once page is back on top, it lands outside tip and
  // closes it.
  TapOn(tip->Panel);
  ui.PopAndShowAllUI();
  EXPECT_THAT(shown(), ElementsAre(true, false, true));
  TapOn(page->Panel);
  EXPECT_THAT(shown(), ElementsAre(false, false, true));
}

TEST_F(KeyedUiTest, HudObjectsFillGroupsOf25AndSpareGroupsAreReused) {
  const Ref<SceneObject> first = ui.CreateHUD("hud")->Parent();
  // With the object created above this makes 25 and fills the group. The 26th must take the spare
  // group from the cache, which is then placed before the full one, while the host's root stays
  // last.
  for (int i = 1; i < 25; ++i) EXPECT_EQ(ui.CreateHUD("hud")->Parent(), first);
  const Ref<SceneObject> spare = Scene::Create("group", ui.HUDTopBoradCache);
  EXPECT_EQ(ui.CreateHUD("hud")->Parent(), spare);
  EXPECT_THAT(first->Parent()->Children(), ElementsAre(spare, first, ui.GetHostHUDRoot()));
  // Below the panels, whose orders start at 1.
  EXPECT_EQ(first->GetComponentInParents<Canvas>()->SortingOrder(), -2);
}

TEST_F(KeyedUiTest, TheBlurShowsTheMainCamerasViewSoftenedAndRestsThatCamera) {
  // A white square in the top right quarter of a camera that looks along x.
  const Ref<Camera> camera = GUIHelper::GetMainCamera();
  camera->Object()->SetLocalEulerAngles({0, 90, 0});
  Make(
      R"({"position": [0, 0, 500], "rect": {"size": [900, 900], "pivot": [0, 0]}, "components": {"Image": {}}})",
      camera->Object());
  GUIHelper::GetEffectCamera();
  Frames(2);
  const auto panel = OpenProbe("A", UIDepth::Normal, UILevel::Level1);
  panel->ShowUIBlur();
  panel->ShowUIBlur();
  // The blur and the button: a second ShowUIBlur() adds nothing. The blur is the first child, so
  // it lies behind the button.
  EXPECT_EQ(panel->Panel->ChildCount(), 2);
  EXPECT_EQ(panel->Panel->Child(0), panel->Panel->Find("blur_A"));
  EXPECT_EQ(panel->Panel->Child(0)->GetComponent<RawImage>()->GetTexture()->Size(), Vec2(540, 960));

  Wait(0.2f);
  EXPECT_FALSE(camera->Enabled());
  const Bitmap screen = Renderer::Capture();
  // The square's edges cross at the middle of the view, near (540, 960). The first two points lie
  // well inside and well outside it; the other two lie 10 pixels beyond an edge, where only
  // softening can bring the 0.2. The main camera is already off, so the picture is a kept one.
  EXPECT_NEAR(screen.At(900, 1700).r, 1, 0.02);
  EXPECT_NEAR(screen.At(900, 300).r, 0, 0.02);
  EXPECT_NEAR(screen.At(530, 1700).r, 0.2, 0.1);
  EXPECT_NEAR(screen.At(900, 950).r, 0.2, 0.1);

  ui.Close("A");
  EXPECT_TRUE(camera->Enabled());
  // Closed before the camera came to rest, the blur must leave it on.
  ui.Open("A");
  panel->ShowUIBlur();
  ui.Close("A");
  Wait(0.2f);
  EXPECT_TRUE(camera->Enabled());
}

TEST_F(KeyedUiTest, WithoutItsShaderTheBlurLeavesTheWorldInSight) {
  // An empty optional makes the shader file absent. The effect must then switch itself off and
  // leave the main camera running, or nothing would draw the world.
  host.content["Shaders/MirtFrameWork/MobileUIBlur.glsl"] = std::nullopt;
  const auto panel = OpenProbe("A");
  panel->ShowUIBlur();
  Wait(0.2f);
  EXPECT_TRUE(GUIHelper::GetMainCamera()->Enabled());
  EXPECT_FALSE(GUIHelper::GetEffectCameraObj()->GetComponent<ImageEffectUIBlur>()->Enabled());
  EXPECT_EQ(Renderer::Capture().At(20, 20), Color::Black());
}

TEST_F(KeyedUiTest, DragsTurnTheMainCameraUntilTheyEnd) {
  GUIHelper::MainCameraOnDrag("mask", {7, 0}, {100, 100});
  EXPECT_EQ(GUIHelper::GetMainCamCtrl()->mousePosOffset, Vec2(7, 0));
  // The offset stays set after a drag event, so the end of the drag has to clear it or the camera
  // would keep turning.
  GUIHelper::MainCameraOnEndDrag("mask", {7, 0}, {100, 100});
  EXPECT_EQ(GUIHelper::GetMainCamCtrl()->mousePosOffset, Vec2(0));
}

}  // namespace
}  // namespace Pelagon::MirtFramework
