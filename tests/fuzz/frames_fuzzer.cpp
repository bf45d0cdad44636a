#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/dormant/socket/data_buffer.h"

namespace Pelagon {
namespace {

// The payloads up to the first bad frame.
std::vector<NetBytes> Receive(std::span<const std::uint8_t> stream, std::size_t chunk) {
  std::vector<NetBytes> payloads;
  DataBuffer buffer(8);
  try {
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
      buffer.AddBuffer(stream.subspan(at, std::min(chunk, stream.size() - at)));
      while (const std::optional<sSocketData> frame = buffer.GetData()) payloads.push_back(frame->data);
    }
  } catch (const std::length_error&) {
    payloads.emplace_back();
  }
  return payloads;
}

}  // namespace
}  // namespace Pelagon

// How the network cuts a stream up makes no difference to its frames.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span stream(data + 1, size - 1);
  if (Pelagon::Receive(stream, data[0] + 1) != Pelagon::Receive(stream, size)) std::abort();
  return 0;
}
