/*
 * Collects received bytes and cuts whole frames off their front, however the network split them.
 * The caller adds bytes and then calls GetData until it returns nothing, as one addition may
 * complete several frames.
 */
#include "platform/dormant/socket/data_buffer.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Pelagon {
namespace {

using namespace MirtFramework::NetWork::Constants;

// Peers may fill the upper half of the command with anything.
constexpr int kCommandBytesRead = 2;

// The lowest byte comes first: 0C 00 00 00 reads as 12, a frame with 4 bytes of payload.
std::uint32_t LittleEndian(const NetBytes& bytes, int offset, int count) {
  std::uint32_t number = 0;
  for (int i = 0; i < count; ++i) number |= std::uint32_t{bytes[offset + i]} << 8 * i;
  return number;
}

}  // namespace

DataBuffer::DataBuffer(int minBuffLen) : minBuffLen(minBuffLen > 0 ? minBuffLen : kDefaultCapacity) {
  buff.reserve(this->minBuffLen);
}

void DataBuffer::AddBuffer(std::span<const std::uint8_t> data) {
  buff.insert(buff.end(), data.begin(), data.end());
}

void DataBuffer::UpdateDataLength() {
  // A head that was already read isn't read again while its payload is still arriving.
  if (buffLength != 0 || std::ssize(buff) < HEAD_LEN) return;
  const auto length = static_cast<std::int32_t>(LittleEndian(buff, 0, HEAD_DATA_LEN));
  // A length of 2^31 or more turns negative in the cast and fails the first test.
  if (length < HEAD_LEN || length > kMaxFrameLength) {
    throw std::length_error("a frame announces " + std::to_string(length) + " bytes");
  }
  buffLength = length;
  dataLength = length - HEAD_LEN;
  protocal = static_cast<int>(LittleEndian(buff, HEAD_DATA_LEN, kCommandBytesRead));
}

std::optional<sSocketData> DataBuffer::GetData() {
  UpdateDataLength();
  if (buffLength == 0 || std::ssize(buff) < buffLength) return std::nullopt;
  const auto end = buff.begin() + buffLength;
  // Setting the length to 0 lets the next call read a new head.
  sSocketData frame{NetBytes(buff.begin() + HEAD_LEN, end), protocal, std::exchange(buffLength, 0),
                    dataLength};
  // A new buffer, so that one huge frame doesn't keep its memory.
  buff = NetBytes(end, buff.end());
  buff.reserve(minBuffLen);
  return frame;
}

}  // namespace Pelagon
