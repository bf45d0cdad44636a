/*
 * Checks that losing the connection opens a popup and stops game time, and that its return undoes
 * both. The popup functions are replaced by ones that write to a shared record, and the tests
 * switch the host's reachability and wait just over a second for NetworkCtrl to notice.
 */
#include "platform/network_ctrl.h"

#include <optional>

#include "engine/core/frame.h"
#include "platform/screen_calls.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

// Kept as a Service so that the free functions below and the tests see the same record.
struct Popup {
  bool open = false;
  int openings = 0;
};

}  // namespace

// These take the place of the real screen.
void OpenNetworkPopup() { Service<Popup>() = {true, Service<Popup>().openings + 1}; }
void CloseNetworkPopup() { Service<Popup>().open = false; }
bool IsNetworkPopupOpen() { return Service<Popup>().open; }

using NetworkCtrlTest = EngineTest;

TEST_F(NetworkCtrlTest, PlayIsFrozenExactlyWhileThePopupShows) {
  NetworkCtrl::Instance()->Init(1);
  host.reachability = Reachability::NotReachable;
  // Long enough for several checks, yet the popup may open only once.
  Wait(3.5f);
  EXPECT_EQ(Service<Popup>().openings, 1);
  EXPECT_EQ(Time::Scale(), 0);

  CloseNetworkPopup();  // as when another window opens
  Wait(1.1f);
  EXPECT_TRUE(IsNetworkPopupOpen());

  host.reachability = Reachability::ViaCarrier;
  Wait(1.1f);
  EXPECT_FALSE(IsNetworkPopupOpen() || NetworkCtrl::Instance()->IsOpen());
  EXPECT_EQ(Time::Scale(), 1);

  // A pause of the game's own is left alone.
  Time::SetScale(0);
  Wait(2);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(NetworkCtrlTest, TheReturningConnectionGivesBackTheScaleTheGameSetLast) {
  NetworkCtrl::Instance()->Init(1);
  struct Case {
    float before;
    std::optional<float> meanwhile;
  };
  // In the second case the game sets 0 while the scale is already 0, so the request must be
  // noticed although the value doesn't change.
  for (const auto& [before, meanwhile] : {Case{0, {}}, Case{1, 0}, Case{0, 1}, Case{0.5f, {}}}) {
    SCOPED_TRACE(testing::Message() << before << " then " << meanwhile.value_or(-1));
    Time::SetScale(before);
    host.reachability = Reachability::NotReachable;
    Wait(1.1f);
    if (meanwhile) Time::SetScale(*meanwhile);
    const double now = Time::Now();
    Wait(2);
    // Game time stays frozen even if the game asked for scale 1 meanwhile; that wish is held until
    // the connection returns.
    EXPECT_EQ(Time::Now(), now);

    host.reachability = Reachability::ViaLocalNetwork;
    Wait(1.1f);
    EXPECT_EQ(Time::Scale(), meanwhile.value_or(before));
  }
}

}  // namespace Pelagon
