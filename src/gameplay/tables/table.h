#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

// What the table managers share.
namespace Pelagon {

// Hands the JSON at a path to `take`. When either fails, that is logged and noted, and start-up goes on.
void ReadConfigFile(const std::string& path, const std::function<void(const Value&)>& take,
                    const char* failureFormat = "读取配置文件{0}失败：{1}");

// Both throw ContentError naming the file. When it could not be read at all, that is the reason given.
[[noreturn]] void ThrowUnusable(const std::string& path, const std::string& reason);
[[noreturn]] void ThrowMissingRecord(const std::string& path, int key);

// Strict, so that a misspelt column shows.
template <class Record>
std::vector<Record> DecodeRecords(const Value& table) {
  return Decoded<std::vector<Record>>(table, {.rejectUnknown = true});
}

template <class Record>
Record DecodeFirstRecord(const Value& table) {
  const std::vector<Record> records = DecodeRecords<Record>(table);
  if (records.empty()) throw FieldError("the table is empty");
  return records.front();
}

// Empty when the table can't be read.
template <class Record>
std::vector<Record> ReadTable(const std::string& path) {
  std::vector<Record> records;
  ReadConfigFile(path, [&](const Value& table) { records = DecodeRecords<Record>(table); });
  return records;
}

// Likewise, and a repeated key fails the whole table. Each Stored becomes a Record.
template <class Stored, class Record>
std::map<int, Record> ReadTableByKey(const std::string& path, int Record::*key) {
  std::map<int, Record> result;
  ReadConfigFile(path, [&](const Value& table) {
    std::map<int, Record> records;
    for (const Stored& stored : DecodeRecords<Stored>(table)) {
      const Record record(stored);
      if (!records.emplace(record.*key, record).second) {
        throw FieldError("two records have the key " + std::to_string(record.*key));
      }
    }
    result = std::move(records);
  });
  return result;
}

// The first record with that key, or null.
template <class Record>
const Record* FindRecord(const std::vector<Record>& records, int Record::*key, int wanted) {
  const auto found = std::ranges::find(records, wanted, key);
  return found == records.end() ? nullptr : &*found;
}

template <class Record>
const Record* FindRecord(const std::map<int, Record>& records, int wanted) {
  const auto found = records.find(wanted);
  return found == records.end() ? nullptr : &found->second;
}

// Numbers written in a text column: "1,2,3", "3,5" and "1:10,2:5". Each throws FieldError for anything else.
std::vector<int> ParseInts(std::string_view text, char separator = ',');
Vec2i ParseIntPair(std::string_view text, char separator = ',');
std::vector<Vec2i> ParseIntPairs(std::string_view text, char insidePair, char betweenPairs);

}  // namespace Pelagon
