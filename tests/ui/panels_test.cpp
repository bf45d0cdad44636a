/*
 * Drives pages, windows, popups, effects and the touch blocker through the controller `ui`, with
 * small stub screens in place of real ones. The fixture opens `Page<0>` before a test body starts;
 * the body then opens more screens with `Open`, taps their buttons, lets time pass and checks what
 * is left. Two outcomes must be told apart throughout: a closed window that is parked still has a
 * valid `Ref` but is inactive, while one that has ended makes its `Ref` test false. Time matters,
 * so the waits are chosen to fall inside or beyond a slide or the life of a parked window.
 */
#include <gmock/gmock.h>

#include "engine/core/frame.h"
#include "support/ui_test.h"
#include "ui/animations/move_animations.h"
#include "ui/panels/message_box.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {
namespace {

using testing::ElementsAre;

constexpr float kSlide = 0.5f;  // long enough for any slide

// The number is not used in the body. It only makes `Page<0>`, `Page<1>` and so on distinct types,
// which the controller tells apart by type.
template <int kNumber>
class Page : public UIPage {
 public:
  int inits = 0;

 protected:
  // An argument, when given, must hold an `Action`, or the cast throws. It runs inside the set-up,
  // so a test can make the page act before its own opening has finished.
  void InitPage(const std::any& args) override {
    ++inits;
    if (args.has_value()) std::any_cast<Action>(args)();
  }
};

// Slides in and out, and closes by its button.
template <class Base>
class Sliding : public Base {
 public:
  Ref<SceneObject> CloseButton() const { return this->Object()->FindDescendant("closeBtn"); }

 protected:
  // The base is a template parameter, so its members need `this->` and its member templates need
  // the `template` keyword to be found.
  void OnCreate() override {
    const Ref<SceneObject> bg = this->Object()->Find("bg");
    this->OpenAnimation.template Add<MoveUpFromDownAnimation>(bg, Ease::OutCubic, 0.2f);
    this->CloseAnimation.template Add<MoveDownAnimaiton>(bg, 1.0f, Ease::InCubic, 0.2f);
    CloseButton()->template GetComponent<MyButton>()->onClick.Add(
        this, [] { UIController::Instance()->BackToLastWindow(); });
  }
};

template <int kNumber>
class Window : public Sliding<UIWindow> {
 public:
  // Gets one entry per set-up, with 0 standing for no argument, so its length shows how often this
  // same object was opened.
  std::vector<int> args;

 protected:
  void InitWindow(const std::any& arg) override {
    args.push_back(arg.has_value() ? std::any_cast<int>(arg) : 0);
  }
};

class Popup : public Sliding<UIPopup> {
  void InitPopup() override {}
};

class Fx : public UIFx {
 public:
  void Init(const std::any&) override { calls += "init "; }
  void Open(const std::any&) override { calls += "open "; }

  std::string calls;
};

// Registers `T` under its `typeid` name and uses the same name as the component key in the
// template, so that the parsed template leads back to `T`. A window gets the common frame with a
// close button inside its panel; other screens get a bare full-size object with a play button and
// a place for windows.
template <class T>
ScreenSource Source() {
  ComponentTypes::Add<T>(typeid(T).name());
  const std::string components = R"("components": {")" + std::string(typeid(T).name()) + R"(": {}})";
  if (std::derived_from<T, UIWindow>) {
    return Template::Parse("{" + components +
                           R"(, "include": "Prefabs/UI/Common/Window", "overrides": {"panel": {
        "children": [{"name": "closeBtn", "include": "Prefabs/UI/Common/CloseButton"}]}}})");
  }
  return Template::Parse("{" + components + R"(, "rect": {"anchors": "fill"}, "children": [
      {"name": "playBtn", "include": "Prefabs/UI/Common/ButtonGreen", "rect": {"position": [0, -850]}},
      {"name": "WindowContent", "rect": {"anchors": "fill"}}]})");
}

class Panels : public UiTest {
 protected:
  // `if constexpr` keeps the calls for the other kinds of screen from being instantiated with `T`.
  // A popup ignores both arguments, and `closeCurrent` matters only for a window.
  template <class T>
  Ref<T> Open(const std::any& arg = {}, bool closeCurrent = true) {
    if constexpr (std::derived_from<T, UIPage>) {
      return ui->OpenPage<T>(Source<T>(), arg);
    } else if constexpr (std::derived_from<T, UIPopup>) {
      return ui->OpenPopup<T>(Source<T>());
    } else {
      return ui->OpenWindow<T>(Source<T>(), arg, false, closeCurrent);
    }
  }

  // Runs as the fixture is constructed, after the `UiTest` base is ready, so a test begins with
  // this page already open.
  Ref<Page<0>> page = Open<Page<0>>();
};

TEST_F(Panels, AWindowCoversThePageThenParksIsReusedAndEnds) {
  const Ref<SceneObject> play = page->Object()->Find("playBtn");
  int plays = 0;
  play->GetComponent<MyButton>()->onClick.Add(&owner, [&] { ++plays; });
  std::vector<int> counts;
  page->OnWindowCount = {&owner, [&](int count) { counts.push_back(count); }};

  const auto window = Open<Window<1>>(7);
  EXPECT_EQ(ui->ActiveUIPanel(), window);
  Wait(0.3f);
  TapOn(window->CloseButton());  // still sliding: the blocker takes it
  Wait(kSlide);
  TapOn(play);
  EXPECT_TRUE(window->IsActive());
  EXPECT_EQ(plays, 0);

  TapOn(window->CloseButton());
  Wait(kSlide);
  EXPECT_FALSE(page->CurrentWindow());
  TapOn(play);
  EXPECT_EQ(plays, 1);

  // Reopened before its parked life runs out, the window comes back as the same object. The longer
  // wait that follows would end it if the old countdown were still running.
  Wait(9);
  ASSERT_EQ(Open<Window<1>>(8), window);
  Wait(11);
  EXPECT_THAT(window->args, ElementsAre(7, 8));

  TapOn(window->CloseButton());
  // At scale 0 the window still finishes closing, but its parked countdown stands still: 12
  // seconds do not end it. Once the scale is back at 1, it is gone after 10.2 seconds.
  Time::SetScale(0);
  Wait(12);
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->IsActive());
  Time::SetScale(1);
  Wait(10.2f);
  EXPECT_FALSE(window);
  EXPECT_THAT(counts, ElementsAre(1, 0));
}

TEST_F(Panels, PopupsStackAndAWindowClosesOnlyTheTopmost) {
  const auto below = Open<Window<1>>();
  const auto replaced = Open<Popup>();
  // A second popup replaces the first, which ends, while the window under them stays.
  const auto popup = Open<Popup>();
  Wait(kSlide);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(page->CurrentWindow(), popup);

  const auto above = Open<Window<2>>();
  Wait(kSlide);
  EXPECT_FALSE(popup->IsActive());
  // The listener is added only now, so the count covers the return of the lower window and not its
  // first showing.
  int shown = 0;
  below->OnShow.Add(&owner, [&] { ++shown; });
  TapOn(below->CloseButton());  // the same place as the button of the window above it
  Wait(kSlide);
  EXPECT_FALSE(above->IsActive());
  EXPECT_EQ(page->CurrentWindow(), below);
  EXPECT_EQ(shown, 1);
}

// The old closing used to run on and park the window that had just been opened.
TEST_F(Panels, AWindowOpenedWhileItClosesStaysOpenAndOnTop) {
  const auto window = Open<Window<1>>();
  Open<Window<2>>({}, false);
  Wait(kSlide);
  ui->CloseWindowByType<Window<1>>();
  // Three frames put the reopening in the middle of the closing slide. The wait of 11 seconds then
  // outlasts a parked window's life, so a window parked by mistake would have ended by the check.
  Frames(3);
  Open<Window<1>>({}, false);
  Wait(11);
  ASSERT_TRUE(window);
  EXPECT_EQ(page->CurrentWindow(), window);
  TapOn(window->CloseButton());
  Wait(kSlide);
  EXPECT_FALSE(window->IsActive());
}

// Closing listeners pay rewards, so they must run once.
TEST_F(Panels, AWindowThatClosesAndOpensAnotherClosesOnce) {
  const auto window = Open<Window<1>>();
  std::string events;
  window->OnClose.Add(&owner, [&] { events += "on "; });
  window->AfterClose.Add(&owner, [&] { events += "after"; });
  ui->CloseWindowByType<Window<1>>();
  // Opening with `closeCurrent` left at true asks for a close of the window that is already
  // closing. The listeners must not hear this second request.
  Open<Window<2>>();
  Wait(kSlide);
  EXPECT_EQ(events, "on after");
}

TEST_F(Panels, APageThatEndsUnderASlidingWindowLeavesNoBlocker) {
  Open<Window<1>>();
  ASSERT_TRUE(ui->IsBlocking());
  // With no other page to return to, the closed page stays current and a line is logged. It ends
  // when the next page opens.
  ui->ClosePage<Page<0>>();
  EXPECT_EQ(ui->CurrentPage(), page);
  EXPECT_EQ(Logged("There is no page."), 1);
  Open<Page<1>>();
  Frames();
  EXPECT_FALSE(page);
  EXPECT_FALSE(ui->IsBlocking());
}

TEST_F(Panels, GoingBackToAWindowDropsThoseInBetweenAndCloseAllEndsTheRest) {
  const auto first = Open<Window<1>>();
  const auto closing = Open<Window<2>>({}, false);
  const auto last = Open<Window<3>>({}, false);
  ui->CloseWindowByType<Window<2>>();
  // The second window is still sliding out here. Being between the top and the target, it ends
  // within a frame, without the rest of its slide, and only then is the slide of the top one
  // waited for.
  ui->BackToWindowByType(ScreenType::Of<Window<1>>());
  Frames();
  EXPECT_FALSE(closing);
  Wait(kSlide);
  EXPECT_EQ(page->CurrentWindow(), first);

  page->HideCurrentWindow();
  EXPECT_FALSE(last->Object()->ActiveSelf());
  // The hidden window ends at once, while the one on show is still there a frame later because it
  // has to close first.
  page->CloseAllWindows();
  Frames();
  EXPECT_TRUE(first && !last);
  // The closing one must not take its successor off the stack.
  const auto successor = Open<Window<1>>();
  // The successor has the same type as the closing window but is a new object, so the end of the
  // old one must remove only itself from the stack.
  Wait(kSlide);
  EXPECT_FALSE(first);
  EXPECT_EQ(page->GetWindowByType<Window<1>>(), successor);

  // With the last argument true, the window that was open is gone after a frame instead of sliding
  // out and being parked.
  ui->OpenWindow<Window<2>>(Source<Window<2>>(), {}, false, false, true);
  Frames();
  EXPECT_FALSE(successor);
}

TEST_F(Panels, PagesKeepAHistory) {
  const auto second = Open<Page<1>>();
  EXPECT_FALSE(page->Object()->ActiveSelf());
  // Opening a page that is already in the history brings back the same object without a second
  // `InitPage`, so `inits` stays at 1.
  EXPECT_EQ(Open<Page<0>>(), page);
  EXPECT_EQ(page->inits, 1);
  EXPECT_TRUE(page->Object()->ActiveSelf() && !second->Object()->ActiveSelf());

  ui->HidePage<Page<0>>();
  EXPECT_EQ(ui->CurrentPage(), second);
  const auto third = Open<Page<2>>();
  third->ClosePage();
  EXPECT_TRUE(second->Object()->ActiveSelf());

  const auto fourth = Open<Page<3>>();
  // `Page<0>` was hidden but never left the history, so it can still be returned to. The pages
  // above it end.
  ui->BackToPageByType(ScreenType::Of<Page<0>>());
  Frames();
  EXPECT_FALSE(second || third || fourth);
  EXPECT_THAT(ui->PageTypeList(), ElementsAre(ScreenType::Of<Page<0>>()));

  // A top page lives under its own root and does not enter the history: the current page stays the
  // same and stays active.
  const auto top = ui->OpenTopPage<Page<4>>(Source<Page<4>>());
  EXPECT_EQ(top->Object()->Parent()->Name(), "UITopRoot");
  EXPECT_EQ(top->inits, 0);
  EXPECT_TRUE(ui->CurrentPage() == page && page->Object()->ActiveSelf());
}

// What the first launch does.
TEST_F(Panels, APageMayGoOnToAnotherWhileItIsSetUp) {
  int opened = 0;
  // Runs from within the set-up of `Page<1>`, which it closes, so the outer `Open` has no page to
  // return. The listener is added after the inner `Open` returns and is still called, which shows
  // that `OnOpen` comes later than that.
  const Action leave{&owner, [&] {
                       ui->ClosePage<Page<1>>();
                       Open<Page<2>>()->OnOpen.Add(&owner, [&] { ++opened; });
                     }};
  EXPECT_FALSE(Open<Page<1>>(leave));
  Frames();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(ui->CurrentPage().As<Page<2>>());
}

TEST_F(Panels, RefusedRequestsSayWhyAndChangeNothing) {
  const auto window = Open<Window<1>>();
  // The requests run in order against one unchanged state, a single page with a single window, so
  // a refused one that altered anything would upset those after it. For example, going back from
  // the only page asks for index -1.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { Open<Page<0>>(); }, "Trying to show current window."},
      {[&] { ui->OpenPage<Page<1>>("No/Such"); }, "Prefab NO FOUND! Path:No/Such"},
      {[&] { ui->OpenPage<Page<1>>(Source<Page<2>>()); }, "] not find."},
      {[&] { ui->ClosePage<Page<1>>(); }, "Trying to close nonexistent page."},
      {[&] { ui->BackToLastPage(); }, "go back to panel of index: -1"},
      {[&] { ui->BackToPageByType(ScreenType::Of<Popup>()); }, "is not an UIPage."},
      {[&] { ui->BackToPageByType(ScreenType::Of<Page<0>>()); }, "can not go back to current panel."},
      {[&] { ui->CloseWindowByType<Popup>(); }, "Cannot close nonexist window."},
      {[&] { ui->BackToWindowByType(ScreenType::Of<Window<1>>()); }, "Cannot back to current window."},
      {[&] { ui->BackToWindowByType(ScreenType::Of<Popup>()); }, "No such window: Popup"},
      {[&] { ui->CloseFx<Fx>(); }, "Trying to close nonexistent fx."},
  };
  for (const auto& [request, line] : cases) {
    request();
    EXPECT_EQ(Logged(line), 1) << line;
  }
  EXPECT_FALSE(ui->OpenWindow<Window<2>>("No/Such"));
  Wait(kSlide);
  EXPECT_TRUE(ui->CurrentPage() == page && page->Object()->ActiveSelf());
  EXPECT_EQ(page->CurrentWindow(), window);
}

TEST_F(Panels, AnEffectIsSetUpOnceAndTheBlockerComesBackAfterItsEnd) {
  const auto fx = ui->OpenFx<Fx>(Source<Fx>());
  // The path leads nowhere, and that does no harm: the effect is already there, so only `Open`
  // runs again.
  ui->OpenFx<Fx>("Not/Needed");
  EXPECT_EQ(fx->calls, "init open open ");
  ui->CloseFx<Fx>();
  // Hiding and showing again happen within one frame, so the removal of the first blocker must not
  // take the second with it. The child count shows that only one is left.
  ui->ShowBlocker();
  ui->HideBlocker(true);
  ui->ShowBlocker();
  Frames();
  EXPECT_FALSE(fx);
  EXPECT_TRUE(ui->IsBlocking());
  EXPECT_EQ(ui->BlockerRoot()->ChildCount(), 1);
}

TEST_F(Panels, AMessageBoxAnswersOnceItHasClosed) {
  std::string answers;
  // `text` is captured by value because the parameter is gone when the `Action` runs; `answers`
  // outlives the boxes and is shared by reference.
  const auto answer = [&](const char* text) { return Action{&owner, [&answers, text] { answers += text; }}; };
  for (const char* button : {"ConfirmButton", "RefuseButton", "CancelButton"}) {
    const auto box = ui->OpenPopup<MessageBox>("Prefabs/UI/Common/MessageBox", answer("yes "), answer("no "),
                                               answer("cancel"));
    box->SetMessageBox("Sure?", "Yes", "");
    EXPECT_FALSE(box->Object()->FindDescendant("RefuseButton")->ActiveSelf());
    // An empty refuse label hides its button. This second call must undo that, since the loop taps
    // the button later.
    box->SetMessageBox("Sure?", "はい", "No");
    EXPECT_EQ(box->Object()->FindDescendant("ConfirmButton")->Size().x, 2 * 52 + 260);
    Wait(kSlide);
    // The answer must not come with the tap itself, only after the box has slid away.
    const std::string before = answers;
    TapOn(box->Object()->FindDescendant(button));
    EXPECT_EQ(answers, before);
    Wait(kSlide);
  }
  EXPECT_EQ(answers, "yes no cancel");
}

}  // namespace
}  // namespace Pelagon
