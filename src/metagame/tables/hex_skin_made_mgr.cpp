/*
 * Reads one record from each reward table and keeps them all under a common base. A record's type
 * is checked against its table before it is stored, which lets a feature cast it back to its own
 * kind. A record that fails a check is not added, so no feature is built from it.
 */
#include "metagame/tables/hex_skin_made_mgr.h"

#include <array>

#include "framework/asset_paths.h"
#include "gameplay/tables/table.h"

namespace Pelagon {

void Decode(const Value& value, HexSkinMadeType& out, const ReadOptions&) {
  constexpr std::array kNames{"FreeUpgrade", "ExtraGain", "EggRain", "LuckBox",
                              "LuckMade",    "SupplyEgg", "AdsShop"};
  constexpr int kFirst = static_cast<int>(HexSkinMadeType::FreeUpgrade);
  const bool isName = value.Is(Value::Kind::Text);
  // The names stand in enum order and the enum starts at 2, so "EggRain", at index 2, becomes 4. A
  // number is cast as it is; ReadFile turns away one that does not fit its table.
  out = static_cast<HexSkinMadeType>(isName ? kFirst + detail::EnumFromName(value.AsText(), kNames)
                                            : Decoded<int>(value));
}

void HexSkinMade::Fields(FieldVisitor& field) {
  field("type", type);
  field("nLv", nLv);
  field("xLv", xLv);
  field("minCd", minCd);
  field("maxCd", maxCd);
  field("beginLv", beginLv);
}

void FreeUpgradeMade::Fields(FieldVisitor& field) {
  // Fields is not virtual, so a kind with columns of its own has to call the base, or the shared
  // ones would stay at their defaults.
  HexSkinMade::Fields(field);
  field("rangelv", rangelv);
}

void ExtraGainMade::Fields(FieldVisitor& field) {
  HexSkinMade::Fields(field);
  field("triggerRate", triggerRate);
}

void EggRainMade::Fields(FieldVisitor& field) {
  HexSkinMade::Fields(field);
  field("duration", duration);
  field("diamondPrice", diamondPrice);
  field("bornTime", bornTime);
}

void LuckBoxMade::Fields(FieldVisitor& field) {
  HexSkinMade::Fields(field);
  field("videoCount", videoCount);
}

void LuckMade::Fields(FieldVisitor& field) {
  HexSkinMade::Fields(field);
  field("rangelv", rangelv);
}

void SupplyEggMade::Fields(FieldVisitor& field) {
  HexSkinMade::Fields(field);
  field("bornTime", bornTime);
}

template <class Record>
void HexSkinMadeMgr::ReadFile(const char* path, HexSkinMadeType type) {
  ReadConfigFile(path, [&](const Value& table) {
    // Made as the concrete kind: the shared pointer remembers how to delete it, even when held as
    // the base, which has no virtual destructor.
    auto record = std::make_shared<Record>(DecodeFirstRecord<Record>(table));
    if (record->type != type) throw FieldError("type: it is another table's");
    // Steps that can't be read cost this feature only, and not the start-up that builds it.
    if constexpr (requires { record->rangelv; }) ParseIntPairs(record->rangelv, ',', ';');
    _hexSkinMades.push_back(std::move(record));
  });
}

void HexSkinMadeMgr::Init() {
  // Without this a second Init would store the records twice. Features built earlier keep theirs
  // through their own shared pointers.
  _hexSkinMades.clear();
  ReadFile<FreeUpgradeMade>(Files::freeUpgradeMade, HexSkinMadeType::FreeUpgrade);
  ReadFile<ExtraGainMade>(Files::extraGainMade, HexSkinMadeType::ExtraGain);
  ReadFile<EggRainMade>(Files::eggRainMade, HexSkinMadeType::EggRain);
  ReadFile<LuckBoxMade>(Files::luckBoxMade, HexSkinMadeType::LuckBox);
  ReadFile<LuckMade>(Files::luckMade, HexSkinMadeType::LuckMade);
  ReadFile<SupplyEggMade>(Files::supplyEggMade, HexSkinMadeType::SupplyEgg);
  ReadFile<AdsShopMade>(Files::adsShopMade, HexSkinMadeType::AdsShop);
}

}  // namespace Pelagon
