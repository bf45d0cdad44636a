/*
 * Reads JSON config files without letting a bad one stop start-up, and turns text columns into
 * numbers. ReadConfigFile notes the latest error of each path in a shared map, and ThrowUnusable
 * looks there later to name the real cause.
 */
#include "gameplay/tables/table.h"

#include <fmt/core.h>

#include "engine/core/service.h"
#include "framework/assets/json_serializer_api.h"
#include "framework/logging/log_utility.h"
#include "framework/text/number_text.h"

namespace Pelagon {
namespace {

struct ConfigFailures {
  std::map<std::string, std::string> byPath;
};

// The parts are views into the text, which must outlive them. Empty text gives no parts, but "1,"
// gives "1" and an empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

}  // namespace

void ReadConfigFile(const std::string& path, const std::function<void(const Value&)>& take,
                    const char* failureFormat) {
  auto& failures = Service<ConfigFailures>().byPath;
  try {
    take(JsonSerializerAPI::ReadText(JsonSerializerAPI::TableText(path)));
    // A good read clears the note of an earlier failure, or ThrowUnusable would go on reporting
    // it.
    failures.erase(path);
  } catch (const std::exception& error) {
    failures[path] = error.what();
    LogUtility::LogError(fmt::format(fmt::runtime(failureFormat), path, error.what()));
  }
}

void ThrowUnusable(const std::string& path, const std::string& reason) {
  const auto& failures = Service<ConfigFailures>().byPath;
  const auto found = failures.find(path);
  // The noted read error wins over the caller's reason: a table that failed to load also lacks
  // every record, and the lack is only a consequence.
  throw ContentError(path + ".json can't be used: " + (found == failures.end() ? reason : found->second));
}

void ThrowMissingRecord(const std::string& path, int key) {
  ThrowUnusable(path, "it has no record " + std::to_string(key));
}

std::vector<int> ParseInts(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string_view part : Split(text, separator)) {
    const std::optional<int> number = ParseNumber<int>(part);
    if (!number) throw FieldError(fmt::format("expected whole numbers in \"{}\"", text));
    numbers.push_back(*number);
  }
  return numbers;
}

Vec2i ParseIntPair(std::string_view text, char separator) {
  const std::vector<int> numbers = ParseInts(text, separator);
  // Empty text ends up here as well, since ParseInts returns no numbers for it.
  if (numbers.size() != 2) throw FieldError(fmt::format("expected two numbers in \"{}\"", text));
  return {numbers[0], numbers[1]};
}

std::vector<Vec2i> ParseIntPairs(std::string_view text, char insidePair, char betweenPairs) {
  std::vector<Vec2i> pairs;
  // With ':' inside and ',' between, "1:10,2:5" splits into "1:10" and "2:5", which become {1, 10}
  // and {2, 5}.
  for (const std::string_view part : Split(text, betweenPairs))
    pairs.push_back(ParseIntPair(part, insidePair));
  return pairs;
}

}  // namespace Pelagon
