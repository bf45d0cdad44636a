#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"

namespace Pelagon {

class FieldVisitor;

// A column of the name table, and the flag of an opponent named from it.
enum class CountryName {
  EnglishName,
  ChineseSimplifiedName,
  ChineseTraditionalName,
  RussianName,
  CanadaName,
  BrazilName,
  GermanName,
  NewZealandName,
  JapaneseName,
  FrenchName,
  AustralianName,
  IrelandName,
  KoreanName,
};

// One name for each country.
struct RandomNameInfo {
  int Id = 0;
  std::string EnglishName;
  std::string ChineseSimplifiedName;
  std::string ChineseTraditionalName;
  std::string RussianName;
  std::string CanadaName;
  std::string BrazilName;
  std::string GermanName;
  std::string NewZealandName;
  std::string JapaneseName;
  std::string FrenchName;
  std::string AustralianName;
  std::string IrelandName;
  std::string KoreanName;

  void Fields(FieldVisitor& field);
};

struct PlayerNameCountry {
  int index = 0;  // the row
  CountryName countryName = CountryName::EnglishName;
  std::string playerName;
};

// Draws the opponents' names.
class RandomNameInfoMgr : public Singleton<RandomNameInfoMgr> {
 public:
  void Init() override;

  // Fewer than `count` when the table runs out of rows.
  std::vector<PlayerNameCountry> GetRandomNames(int count, bool isSameName) const;
  // A name that is none of these; nothing when the table has no other.
  std::optional<PlayerNameCountry> GetRandomNameExit(const std::vector<std::string>& exitNames = {}) const;

 private:
  std::map<int, RandomNameInfo> _nameDic;
  std::vector<RandomNameInfo> _allNames;
};

// How many opponents have a score in a band. One whose top is not above its bottom has no top.
struct RankingConfig {
  int id = 0;
  int downSection = 0;
  int upSection = 0;
  int count = 0;

  void Fields(FieldVisitor& field);
};

// One entry of the ranking.
struct RankingRoleData {
  std::string name;
  int country = 0;
  float num = 0;  // the scores of all games, added up
  bool isPlayer = false;

  void Fields(FieldVisitor& field);
};

// Makes up the opponents of a new player.
class RankingConfigMgr : public Singleton<RankingConfigMgr> {
 public:
  void Init() override;

  const std::vector<RankingConfig>& RankingConfigs() const { return _rankingConfigs; }
  std::vector<RankingRoleData> GetRankingListName() const;

 private:
  std::vector<RankingConfig> _rankingConfigs;
};

}  // namespace Pelagon
