/*
 * Asks a time server for the date over UDP on a worker thread and turns the reply into a DateTime.
 * The worker looks the host up, sends one packet and waits a limited time, leaving its result in
 * Exchange. Clearing threadRunning hands the plain fields over to the request's owner; until then
 * Answer() and Problem() give nothing.
 */
#include "platform/ntp_request.h"

#include <fmt/core.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <atomic>

namespace Pelagon {
namespace {

using asio::ip::udp;
using Packet = std::array<std::uint8_t, 48>;

constexpr Packet kRequest{0x23};  // version 4, client
constexpr std::size_t kTransmitSeconds = 40;
constexpr std::size_t kTransmitFraction = 44;
constexpr double kSecondsFrom1900To1970 = 2208988800;
constexpr double kWholeFraction = 4294967295;

// The packet's numbers come highest byte first: 0, 0, 1, 2 gives 258.
double WordAt(const Packet& packet, std::size_t offset) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) word = word << 8 | packet.at(offset + i);
  return word;
}

}  // namespace

// Shared with the worker, which can outlive the request while a name look-up hangs. For that reason the
// worker touches nothing else, not even the log.
struct NtpRequest::Exchange {
  void Run(const std::string& host, int port) {
    try {
      const udp::endpoint server = *udp::resolver(io).resolve(host, std::to_string(port)).begin();
      // Set before the stop check, while the destructor stops first and then reads it. Either the
      // destructor sees the look-up done and joins, or the worker sees the stop and skips Ask().
      lookedUp = true;
      if (!io.stopped()) Ask(server);
    } catch (const std::system_error& error) {
      problem = fmt::format("Cannot get time via NTP: {0}", error.what());
    }
    // Must stay last: the owner reads the other fields as soon as this is clear.
    threadRunning = false;
  }

  void Ask(const udp::endpoint& server) {
    std::error_code error;
    udpClient.open(server.protocol(), error);
    if (error) {
      problem = fmt::format("Cannot open UDP port: {0}", error.message());
      return;
    }
    // Connected, so that the system drops what anyone else sends.
    udpClient.connect(server);
    udpClient.send(asio::buffer(kRequest));
    udpClient.async_receive(asio::buffer(recivedTimeData), [this](std::error_code result, std::size_t size) {
      if (result) throw std::system_error(result);
      receivedSize = size;
    });
    // Zero handlers run means that the time ran out or the destructor stopped the context.
    if (io.run_for(std::chrono::seconds(kWaitSeconds)) == 0) {
      udpClient.close();
      throw std::system_error(std::make_error_code(std::errc::timed_out));
    }
    udpClient.close();
  }

  asio::io_context io;
  udp::socket udpClient{io};
  std::atomic<bool> lookedUp = false;
  std::atomic<bool> threadRunning = true;
  // The worker's, until threadRunning is clear.
  Packet recivedTimeData{};
  std::size_t receivedSize = 0;
  std::string problem;
};

// The thread holds its own share of the exchange, so a detached worker still has it.
NtpRequest::NtpRequest(std::string host, int port)
    : _exchange(std::make_shared<Exchange>()),
      timeRequestThread(&Exchange::Run, _exchange, std::move(host), port) {}

NtpRequest::~NtpRequest() {
  _exchange->io.stop();
  // A look-up can't be interrupted.
  if (_exchange->lookedUp) {
    timeRequestThread.join();
  } else {
    timeRequestThread.detach();
  }
}

bool NtpRequest::Running() const { return _exchange->threadRunning; }

std::optional<DateTime> NtpRequest::Answer() const {
  const Packet& reply = _exchange->recivedTimeData;
  if (Running() || _exchange->receivedSize < reply.size()) return std::nullopt;
  // Seconds of 2208988801 with a fraction of 2147483648 give about 1.5 seconds after the start of
  // 1970.
  return DateTime::FromUnixSeconds(WordAt(reply, kTransmitSeconds) - kSecondsFrom1900To1970 +
                                   WordAt(reply, kTransmitFraction) / kWholeFraction);
}

std::string NtpRequest::Problem() const { return Running() ? "" : _exchange->problem; }

}  // namespace Pelagon
