/*
 * Turns a milestone and its two parameters into an event token from a JSON table, and sends it
 * through PlatformFactory. Init must run first: until then the dictionary is empty, and Check
 * finds no token and sends nothing.
 */
#include "platform/dormant/attribution/adjust_content_ctrl.h"

#include "framework/assets/json_serializer_api.h"
#include "platform/bridge/platform_factory.h"

namespace Pelagon {

void AdjustContentData::Fields(FieldVisitor& field) {
  field("Id", Id);
  field("Type", Type);
  field("Parameter1", Parameter1);
  field("Parameter2", Parameter2);
  field("IOSToken", IOSToken);
  field("AndroidToken", AndroidToken);
}

void AdjustContentCtrl::Init() {
  _adjustDataList = JsonSerializerAPI::ReadTable<AdjustContentData>("JsonData/AdjustContentData");
  // Without this, a second Init would add each record again.
  _adjustDataDic.clear();
  for (const AdjustContentData& record : _adjustDataList) _adjustDataDic[record.Type].push_back(record);
}

void AdjustContentCtrl::Check(AdjustContentType adjustContentType, int param1, int param2,
                              bool isSetOrderId) {
  const std::string token = GetToken(adjustContentType, param1, param2);
  if (!token.empty()) PlatformFactory::Instance().AdjustEvent(token, isSetOrderId);
}

std::string AdjustContentCtrl::GetToken(AdjustContentType type, int param1, int param2) const {
  const auto records = _adjustDataDic.find(type);
  if (records == _adjustDataDic.end()) return "";
  // The first record in table order wins; both parameters must match exactly, so a record for (5,
  // 0) isn't found with (5, 1).
  for (const AdjustContentData& record : records->second) {
    if (record.Parameter1 == param1 && record.Parameter2 == param2) return record.AndroidToken;
  }
  return "";
}

}  // namespace Pelagon
