/*
 * Checks which part of a window the game fills, how mouse events become touches, and that a data
 * folder serves one running copy. The mouse events go through one translator in order, because an
 * earlier press decides what later motion means.
 */
#include "engine/host/desktop_host.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/host/desktop_system.h"
#include "engine/host/window_events.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

using Kind = HostEvent::Kind;

SDL_Event Button(SDL_EventType type, int x, int y) {
  return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

TEST(DesktopHostTest, AWindowWiderThanThreeByFourGetsBars) {
  EXPECT_EQ(DesktopHost::ScreenArea({720, 960}), (Rect{0, 0, 720, 960}));
  EXPECT_EQ(DesktopHost::ScreenArea({400, 1000}), (Rect{0, 0, 400, 1000}));
  // Past 3:4 the area becomes 9:16: 960 * 9 / 16 = 540 wide, with (740 - 540) / 2 = 100 pixels
  // beside it.
  EXPECT_EQ(DesktopHost::ScreenArea({740, 960}), (Rect{100, 0, 540, 960}));
}

TEST(DesktopHostTest, TheMouseIsAFingerInPixelsBetweenTheBars) {
  WindowEvents events;
  events.SetWindow({370, 480}, {740, 960}, DesktopHost::ScreenArea({740, 960}));
  const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 10}};

  EXPECT_FALSE(events.Translate(Button(SDL_MOUSEBUTTONDOWN, 10, 10)));
  EXPECT_EQ(events.Translate(motion)->kind, Kind::Hover);
  EXPECT_FALSE(events.Translate(Button(SDL_MOUSEBUTTONUP, 10, 10)));

  const HostEvent press = events.Translate(Button(SDL_MOUSEBUTTONDOWN, 60, 79)).value();
  EXPECT_EQ(press.kind, Kind::TouchDown);
  // The middle of window unit (60, 79) is pixel (121, 159); less the bar x is 21, and from the
  // bottom y is 960 - 159 = 801.
  EXPECT_LT(glm::distance(press.position, Vec2(21, 801)), 0.01f);
  EXPECT_EQ(events.Translate(motion)->kind, Kind::TouchMove);
  const SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0.5f}};
  EXPECT_NE(events.Translate(finger).value().finger, press.finger);
  // A touch begun between the bars keeps going over them, so its release still arrives.
  EXPECT_EQ(events.Translate(Button(SDL_MOUSEBUTTONUP, 10, 10)).value().kind, Kind::TouchUp);
}

TEST(DesktopHostTest, ASecondCopyOnOneDataFolderIsRefused) {
  const HeadlessHost device(ContentFolder());
  std::optional<FolderLock> first(device.DataFolder());
  EXPECT_THAT([&] { DesktopHost({.dataFolder = device.DataFolder()}); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  first.reset();
  EXPECT_NO_THROW(FolderLock{device.DataFolder()});
}

}  // namespace
}  // namespace Pelagon
