/*
 * Runs milestone checks against a small JSON table and reads the analytics file back to see which
 * token was reported.
 */
#include <gmock/gmock.h>

#include "platform/bridge/platform_factory.h"
#include "platform/dormant/attribution/adjust_content_ctrl.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

using Attribution = EngineTest;

TEST_F(Attribution, OnlyTheFirstMatchingRecordIsReported) {
  // The first record differs in Parameter2. The other two both match the last check, so table
  // order decides between them, and on this platform the IOSToken must stay unused.
  host.content["JsonData/AdjustContentData.json"] = R"([
    {"Type": 2, "Parameter1": 6, "Parameter2": 1, "AndroidToken": "other"},
    {"Type": 2, "Parameter1": 6, "Parameter2": 0, "AndroidToken": "first", "IOSToken": "other"},
    {"Type": 2, "Parameter1": 6, "Parameter2": 0, "AndroidToken": "second"}])";
  PlatformFactory::Instance().initSDK();
  AdjustContentCtrl& milestones = AdjustContentCtrl::Instance();
  milestones.Init();
  // These two miss by type and by level and write nothing; only the third check may add a line.
  milestones.Check(AdjustContentType::SecondDayLogin, 6, 0, false);
  milestones.Check(AdjustContentType::PassLevel, 7, 0, false);
  milestones.Check(AdjustContentType::PassLevel, 6, 0, true);

  const std::string sent = host.Files().Read(host.DataFolder() + "/analytics.jsonl").value_or("");
  EXPECT_EQ(std::ranges::count(sent, '\n'), 1);
  EXPECT_THAT(sent, testing::AllOf(testing::HasSubstr("\"first\""), testing::HasSubstr("true")));
}

}  // namespace
}  // namespace Pelagon
