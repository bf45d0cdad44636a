/*
 * Draws the names and scores of the made-up opponents in the ranking. The name table supplies a
 * random row and column, and the column also decides the country. The band table says how many
 * opponents to make and between which scores. Both managers must have run Init before
 * GetRankingListName, or the list comes out empty.
 */
#include "gameplay/record/ranking.h"

#include <array>
#include <limits>

#include "engine/core/random.h"
#include "framework/asset_paths.h"
#include "gameplay/tables/table.h"

namespace Pelagon {
namespace {

// In the order of CountryName.
constexpr std::array kNameColumns{&RandomNameInfo::EnglishName,
                                  &RandomNameInfo::ChineseSimplifiedName,
                                  &RandomNameInfo::ChineseTraditionalName,
                                  &RandomNameInfo::RussianName,
                                  &RandomNameInfo::CanadaName,
                                  &RandomNameInfo::BrazilName,
                                  &RandomNameInfo::GermanName,
                                  &RandomNameInfo::NewZealandName,
                                  &RandomNameInfo::JapaneseName,
                                  &RandomNameInfo::FrenchName,
                                  &RandomNameInfo::AustralianName,
                                  &RandomNameInfo::IrelandName,
                                  &RandomNameInfo::KoreanName};
// Taken from the array, so that a draw can't pick a column beyond it.
constexpr int kColumnCount = kNameColumns.size();

bool IsAmong(const std::string& name, const std::vector<std::string>& names) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

void RandomNameInfo::Fields(FieldVisitor& field) {
  field("Id", Id);
  field("EnglishName", EnglishName);
  field("ChineseSimplifiedName", ChineseSimplifiedName);
  field("ChineseTraditionalName", ChineseTraditionalName);
  field("RussianName", RussianName);
  field("CanadaName", CanadaName);
  field("BrazilName", BrazilName);
  field("GermanName", GermanName);
  field("NewZealandName", NewZealandName);
  field("JapaneseName", JapaneseName);
  field("FrenchName", FrenchName);
  field("AustralianName", AustralianName);
  field("IrelandName", IrelandName);
  field("KoreanName", KoreanName);
}

void RankingConfig::Fields(FieldVisitor& field) {
  field("id", id);
  field("downSection", downSection);
  field("upSection", upSection);
  field("count", count);
}

void RankingRoleData::Fields(FieldVisitor& field) {
  field("name", name);
  field("country", country);
  field("num", num);
  field("isPlayer", isPlayer);
}

// Draws use the vector, where rows are found by position; the map finds them by Id and keeps the
// first of two rows with the same Id.
void RandomNameInfoMgr::Init() {
  _allNames = ReadTable<RandomNameInfo>(Files::randomNameInfo);
  _nameDic.clear();
  for (const RandomNameInfo& row : _allNames) _nameDic.emplace(row.Id, row);
}

std::vector<PlayerNameCountry> RandomNameInfoMgr::GetRandomNames(int count, bool isSameName) const {
  const int rowCount = static_cast<int>(_allNames.size());
  // Without repeats there can't be more names than rows, and the loop below would never end. With
  // 3 rows and a count of 5, the result has 3 names, or 5 when repeats are allowed. An empty table
  // brings the count to 0.
  if (!isSameName || rowCount == 0) count = std::min(count, rowCount);
  std::vector<PlayerNameCountry> names;
  while (std::ssize(names) < count) {
    const int row = Random::Range(0, rowCount);
    // Compares rows, not texts, so one row can't give two names in different languages, but two
    // rows with equal texts can both be drawn.
    if (!isSameName && FindRecord(names, &PlayerNameCountry::index, row)) continue;
    const int column = Random::Range(0, kColumnCount);
    names.push_back({row, static_cast<CountryName>(column), _allNames[row].*kNameColumns[column]});
  }
  return names;
}

std::optional<PlayerNameCountry> RandomNameInfoMgr::GetRandomNameExit(
    const std::vector<std::string>& exitNames) const {
  const auto hasFreeName = [&](const RandomNameInfo& row) {
    return std::ranges::any_of(kNameColumns, [&](auto column) { return !IsAmong(row.*column, exitNames); });
  };
  // Makes sure that the loop below has a name to find. It also returns here for an empty table,
  // where front() would have no element.
  if (std::ranges::none_of(_allNames, hasFreeName)) return std::nullopt;
  while (true) {
    PlayerNameCountry name = GetRandomNames(1, true).front();
    if (!IsAmong(name.playerName, exitNames)) return name;
  }
}

void RankingConfigMgr::Init() {
  // Cleared first, so that old bands don't remain if the read never gets to the assignment.
  _rankingConfigs.clear();
  ReadConfigFile(
      Files::rankingConfig,
      [this](const Value& table) { _rankingConfigs = DecodeRecords<RankingConfig>(table); },
      "读取配置文件：{0}错误：{1}");
}

// Opponents come out band by band, not sorted by score. Names are drawn without a list of those
// already used, so two opponents can share one.
std::vector<RankingRoleData> RankingConfigMgr::GetRankingListName() const {
  std::vector<RankingRoleData> opponents;
  for (const RankingConfig& band : _rankingConfigs) {
    // A band from 100 to 500 keeps 500 as its top; one from 500 to 0 runs up to the largest int.
    const int upper = band.upSection > band.downSection ? band.upSection : std::numeric_limits<int>::max();
    for (int i = 0; i < band.count; ++i) {
      const std::optional<PlayerNameCountry> name = RandomNameInfoMgr::Instance().GetRandomNameExit();
      // With no names to be had, further draws would fail too, so the list ends here.
      if (!name) return opponents;
      opponents.push_back({.name = name->playerName,
                           .country = static_cast<int>(name->countryName),
                           .num = static_cast<float>(Random::Range(band.downSection, upper))});
    }
  }
  return opponents;
}

}  // namespace Pelagon
