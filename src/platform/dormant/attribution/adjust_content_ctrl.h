/*
 * Describes the milestone table and the controller that looks up tokens in it. Records are loaded
 * as a list, grouped by type, and then matched on both parameters.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "framework/singleton.h"

namespace Pelagon {

// Values count up from 0, so PassLevel is 2; a new name in the middle renumbers those after it.
enum class AdjustContentType {
  None,
  SecondDayLogin,
  PassLevel,
  FirstDayWatchAd,
  SecondDayWatchAd,
  BuyBallCard,
  BuySpeedCard,
  BuyFreezeTimeCard,
  BuyThreeInOneCard
};

// One milestone and its event tokens.
struct AdjustContentData {
  int Id = 0;
  AdjustContentType Type = AdjustContentType::None;
  int Parameter1 = 0;
  int Parameter2 = 0;
  std::string IOSToken;
  std::string AndroidToken;

  void Fields(FieldVisitor& field);
};

// Reports milestones to the attribution service, through the platform bridge.
class AdjustContentCtrl : public Singleton<AdjustContentCtrl> {
 public:
  void Init() override;
  void Check(AdjustContentType adjustContentType, int param1, int param2, bool isSetOrderId);

 private:
  std::string GetToken(AdjustContentType type, int param1, int param2) const;

  std::vector<AdjustContentData> _adjustDataList;
  // Copies of the list's records, in table order within each type.
  std::map<AdjustContentType, std::vector<AdjustContentData>> _adjustDataDic;
};

}  // namespace Pelagon
