/*
 * Runs NTPDate against a UDP socket owned by the test. Creating or resetting the clock sends a
 * request from a background thread; the test takes it, answers or stays silent, then lets frames
 * deliver the events. TakeRequest must precede Reply, because it learns the address to answer.
 */
#include "platform/ntp_date.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <thread>

#include "support/engine_test.h"

namespace Pelagon {
namespace {

using asio::ip::udp;

// The test plays the time server, on loopback.
class NtpDateTest : public EngineTest {
 protected:
  // NTP counts seconds from 1900; this is the start of 2030 and still fits in 32 bits.
  static constexpr std::uint32_t kYear2030 = 4102444800;

  NtpDateTest() {
    host.settings.ntpHost = "127.0.0.1";
    host.settings.ntpPort = server.local_endpoint().port();
  }

  void StartClock() {
    clock = NTPDate::Instance();
    clock->OnTimeInitialized.Add(&owner, [this] { events += "set "; });
    clock->OnTimeRequestError.Add(&owner, [this] { events += "error "; });
  }

  void TakeRequest() {
    // The buffer is larger than a request, so one that is too long would show up as a mismatch.
    std::vector<std::uint8_t> request(64), expected(48);
    // Version 4 in the middle bits and mode 3, client, in the low three.
    expected[0] = 0x23;
    request.resize(server.receive_from(asio::buffer(request), client));
    EXPECT_EQ(request, expected);
  }

  // Half a second past `seconds`.
  void Reply(udp::socket& from, std::uint32_t seconds, std::size_t size = 48) {
    std::array<std::uint8_t, 48> packet{};
    // Bytes 40 to 43 hold the seconds with the highest byte first: 1000 puts 0xE8 in byte 43 and
    // 0x03 in byte 42.
    for (int i = 0; i < 4; ++i) packet[43 - i] = static_cast<std::uint8_t>(seconds >> 8 * i);
    // The top bit of the fraction is worth one half.
    packet[44] = 0x80;
    from.send_to(asio::buffer(packet, size), client);
  }

  void Settle() {
    while (clock->threadRunning()) std::this_thread::yield();
    Frames();
  }

  asio::io_context io;
  udp::socket server{io, {asio::ip::address_v4::loopback(), 0}};
  udp::endpoint client;
  Ref<NTPDate> clock;
  std::string events;
};

TEST_F(NtpDateTest, OnlyTheAskedServerSetsTheClock) {
  StartClock();
  TakeRequest();
  EXPECT_EQ(clock->Date(), host.UtcNow());
  udp::socket stranger(io, {asio::ip::address_v4::loopback(), 0});
  // Arrives first but from another port, so it must be ignored.
  Reply(stranger, kYear2030 + 1000);
  Reply(server, kYear2030);
  Settle();
  // Once set, the clock counts elapsed time, so moving the device's date back doesn't disturb it:
  // 0.5 + 5 gives 5.5 seconds.
  host.startTime = host.startTime.PlusSeconds(-9999);
  host.Advance(5);
  EXPECT_EQ(clock->Date().ToIso(), "2030-01-01T00:00:05.500Z");
  EXPECT_EQ(events, "set ");
}

TEST_F(NtpDateTest, AnAnswerFrom1900ChangesNothingAndAShortOneIsNone) {
  StartClock();
  TakeRequest();
  Reply(server, 0);
  Settle();
  EXPECT_EQ(events, "");
  clock->Reset();
  TakeRequest();
  Reply(server, kYear2030, 47);
  Settle();
  // A failure raises both events, the initialized one first, since the clock is then usable on
  // device time.
  EXPECT_EQ(events, "set error ");
  EXPECT_EQ(clock->Date(), host.UtcNow());
}

TEST_F(NtpDateTest, UntilItIsSetTheClockKeepsToTheDevice) {
  host.Advance(40);  // the app's start-up before the first stamp
  StartClock();
  TakeRequest();
  host.Advance(2);
  EXPECT_EQ(clock->Date(), host.UtcNow());
  EXPECT_EQ(events, "");
}

TEST_F(NtpDateTest, ASilentServerIsGivenUpAfterThreeSeconds) {
  StartClock();
  TakeRequest();
  Wait(2.8f);
  EXPECT_EQ(events, "");
  Wait(1);
  EXPECT_EQ(events, "set error ");
  EXPECT_EQ(log.Count("NTP is using device time."), 1);
}

TEST_F(NtpDateTest, ARefusedOrAbsentServerMeansDeviceTime) {
  server.close();
  StartClock();
  Settle();
  EXPECT_EQ(log.Count("Cannot get time via NTP: "), 1);
  host.settings.ntpHost = "";
  clock->Reset();
  // No thread is started this time, yet both events still come with the next frame.
  EXPECT_FALSE(clock->threadRunning());
  Frames();
  EXPECT_EQ(events, "set error set error ");
}

}  // namespace
}  // namespace Pelagon
