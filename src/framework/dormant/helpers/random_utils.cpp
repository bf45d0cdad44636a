/*
 * Draws random numbers, strings and codes, starting a fresh RandomStream for each call. The check
 * codes alone carry something from call to call: a counter in a service, mixed into their seed.
 */
#include "framework/dormant/helpers/random_utils.h"

#include "engine/core/service.h"
#include "engine/host/host.h"
#include "framework/dormant/helpers/string_utils.h"

namespace Pelagon::RandomUtils {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kStringAlphabet = "0123456789ABCDEFGHIJKMLNOPQRSTUVWXY";

struct CheckCodes {
  std::uint64_t rep = 0;
};

RandomStream NextCheckCodeStream() {
  const std::uint64_t ticks = CurrentHost().LocalNow().MillisecondsSince(DateTime());
  // The counter fills the top 16 bits, so two codes made in one millisecond start from different
  // seeds. It wraps after 65536 calls.
  return RandomStream(ticks ^ (++Service<CheckCodes>().rep << 48));
}

template <class List>
auto Pick(RandomStream& random, const List& list) {
  return list[random.Range(0, static_cast<int>(list.size()))];
}

std::string Drawn(RandomStream random, std::string_view alphabet, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += Pick(random, alphabet);
  return text;
}

}  // namespace

RandomStream StreamOfThisSecond() { return RandomStream(CurrentHost().LocalNow().Split().second); }

int GetRandom(int minimum, int maximal) { return StreamOfThisSecond().Range(minimum, maximal); }

double GetRandomDouble(double minNum, double maxNum) {
  // The shift leaves 53 bits, as many as a double holds exactly, and the factor brings them into 0
  // up to but not including 1.
  const double fraction = static_cast<double>(StreamOfThisSecond().Next() >> 11) * 0x1p-53;
  return minNum + fraction * (maxNum - minNum);
}

std::string GetRandomString(int count) { return Drawn(StreamOfThisSecond(), kStringAlphabet, count); }

std::string GetRandomCode(std::string_view allChar, int CodeCount) {
  const std::vector<std::string> parts = StringUtils::GetString2Array(allChar);
  RandomStream random = StreamOfThisSecond();
  std::string code;
  std::vector<std::string> allowed = parts;
  for (int i = 0; i < CodeCount; ++i) {
    // `allowed` lacks the part drawn last, with all its duplicates, so "a,b" can only alternate.
    // It is empty when no other part exists, and then the full list serves.
    const std::string part = Pick(random, allowed.empty() ? parts : allowed);
    code += part;
    allowed = parts;
    std::erase(allowed, part);
  }
  return code;
}

std::string GenerateCheckCodeNum(int codeCount) { return Drawn(NextCheckCodeStream(), kDigits, codeCount); }

std::string GetCheckCode(int codeCount) {
  RandomStream random = NextCheckCodeStream();
  std::string code;
  for (int i = 0; i < codeCount; ++i) code += Pick(random, random.Next() % 2 == 0 ? kDigits : kCapitals);
  return code;
}

}  // namespace Pelagon::RandomUtils
