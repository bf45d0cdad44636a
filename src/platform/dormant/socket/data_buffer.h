#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A frame is its own length and a command, each 32 bits little-endian, and then the payload.
namespace Pelagon {

using NetBytes = std::vector<std::uint8_t>;

namespace MirtFramework::NetWork::Constants {

inline constexpr int HEAD_DATA_LEN = 4;
inline constexpr int HEAD_TYPE_LEN = 4;
inline constexpr int HEAD_LEN = HEAD_DATA_LEN + HEAD_TYPE_LEN;
inline constexpr int PING_PROTO_CODE = 1;

}  // namespace MirtFramework::NetWork::Constants

enum class eProtocalCommand { sc_ping = 4096, sc_message = 8192 };

// One received frame.
struct sSocketData {
  NetBytes data;
  int protocal = 0;
  int buffLength = 0;  // with the head
  int dataLength = 0;
};

// Cuts a byte stream into frames.
class DataBuffer {
 public:
  static constexpr int kDefaultCapacity = 1024;
  static constexpr int kMaxFrameLength = 16 << 20;

  explicit DataBuffer(int minBuffLen = kDefaultCapacity);

  void AddBuffer(std::span<const std::uint8_t> data);
  // Both throw std::length_error for a frame that is shorter than its head, or too long.
  void UpdateDataLength();
  std::optional<sSocketData> GetData();

 private:
  int minBuffLen;
  NetBytes buff;
  // Of the pending frame; the first is 0 until its head is read.
  int buffLength = 0;
  int dataLength = 0;
  int protocal = 0;
};

}  // namespace Pelagon
