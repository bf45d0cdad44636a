/*
 * Checks the framework's text handling: the big number type and its display, enciphered tables and
 * preferences, digests, labels and loggers. Inputs come in as literals or as replaced content
 * files, and results are compared with exact strings or with raw mantissa and exponent pairs. Bad
 * input is part of nearly each group, and the expected log counts tell which failures are reported
 * and which are thrown.
 */
#include "engine/io/save_store.h"
#include "framework/assets/json_serializer_api.h"
#include "framework/ciphers/crypto_prefs.h"
#include "framework/ciphers/string_encryption.h"
#include "framework/logging/debug_util.h"
#include "framework/logging/log_utility.h"
#include "framework/logging/my_debug.h"
#include "framework/text/time_utils.h"
#include "framework/text/tools_util.h"
#include "framework/text/unit_convert_mgr.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

using FrameworkTextTest = EngineTest;
using Rows = std::vector<UnitConvert>;

TEST_F(FrameworkTextTest, BigNumbersKeepTheirNormalForm) {
  // A value is its mantissa times ten to its exponent. The product of 2 and 4 is 8 with exponent
  // 300, and six powers then move into the mantissa: 8e6 with 294. The quotient 8 / 4 is 2 with
  // exponent 300 - 298 = 2, which becomes 200 with 0. In 1e60 + 1 the small term is lost.
  const std::pair<Long2, Long2> cases[] = {
      {Long2(5), Long2::Raw(5, 0)},
      {Long2(123456789), Long2::Raw(12345679, 1)},
      {Long2("1.5,3"), Long2::Raw(1.5f, 3)},
      {Long2("1.5,3") + Long2::zero, Long2::Raw(1500, 0)},
      {Long2(" 25, -1,x"), Long2::Raw(2.5f, 0)},
      {Long2("1E+09,2"), Long2::Raw(1e7f, 4)},
      {Long2(30000000, 9) - Long2(30000000, 9), Long2::Raw(0, 2)},
      {Long2(2, 100) * Long2(4, 200), Long2::Raw(8e6f, 294)},
      {Long2(8, 300) / Long2(4, 298), Long2::Raw(200, 0)},
      {-Long2(10) / 4, Long2::Raw(-2.5f, 0)},
      {Long2(1e7) * 1e100, Long2::Raw(1e7f, 100)},  // too much for a float mantissa
      {Long2(1, 60) + Long2::one, Long2::Raw(1e7f, 53)},
  };
  for (const auto& [got, wanted] : cases)
    EXPECT_TRUE(got.Equals(wanted)) << got.ToString() << " for " << wanted.ToString();
  // A subtraction can leave zero with an exponent, here 2, and it must still equal plain zero.
  EXPECT_TRUE(Long2::Raw(0, 2) == Long2::zero);
  // Comparison goes by value, not mantissa: 5 with exponent 1 is 50, which is above 49.
  EXPECT_TRUE(Long2::one < Long2(1.5) && Long2::Raw(5, 1) > Long2(49) && Long2::Raw(5, 1) <= Long2(50));
  EXPECT_EQ(Long2::Raw(12345678, 3).ToString(), "1.234568E+07,3");
}

TEST_F(FrameworkTextTest, BadNumbersAreReportedAndNeverSpread) {
  // A bad or oversized mantissa is logged and becomes zero, while the bad exponents below throw
  // instead.
  for (const char* text : {"abc", "", "nan", "inf,2", "1e99", "5x"})
    EXPECT_TRUE(Long2(text).Equals(Long2::zero)) << text;
  EXPECT_EQ(log.Count("溢出"), 6);
  EXPECT_THROW(Long2("1,x"), std::invalid_argument);
  // The mantissa would have to pass powers of ten to an exponent already at the top of its 64-bit
  // range.
  EXPECT_THROW(Long2("1e30,9223372036854775807"), std::invalid_argument);
  // Dividing by zero, here one that carries an exponent, is logged and returns the dividend
  // unchanged.
  EXPECT_TRUE((Long2(10) / Long2::Raw(0, 2)).Equals(Long2(10)));
  EXPECT_EQ(log.Count("被除数为零"), 1);
}

TEST_F(FrameworkTextTest, BigNumbersAreShownInThousandSteps) {
  host.content["JsonData/UnitConvert.json"] = R"([{"x": 1, "y": "K"}, {"x": 2, "y": "M"}])";
  auto& units = UnitConvertMgr::Instance();
  units.Init();
  // The x in the table counts thousand steps. 1234567 is 1234.567 thousands and shows as 1235K,
  // 15e6 moves up to M, and 12.5 thousands rounds to 12. At 15e9 the step is 3, which the table
  // lacks, so the number stands alone.
  const std::pair<double, const char*> cases[] = {{0, "0"},       {999, "999"},   {1000, "1000"},
                                                  {10000, "10K"}, {12500, "12K"}, {1234567, "1235K"},
                                                  {15e6, "15M"},  {15e9, "15"},   {-15000, "-15K"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(units.GetFloatValue(Long2(number)), text);
  EXPECT_EQ(units.GetFloatValue(Long2(12346), 2), "12.35K");
  EXPECT_EQ(units.GetValue(Long2(2500), true), "2K");
  EXPECT_EQ(units.GetValue(Long2(2500), false), "2.5K");
  EXPECT_EQ(units.GetValue(Long2(12345), 3), "12.3K");
  // Nine digits don't fit the float mantissa: 12345679 with exponent 1 prints as 123456790.
  EXPECT_EQ(units.GetIntValue(Long2(123456789)), "123456790");
  EXPECT_EQ(units.GetIntValue(Long2(12.75), 2), "12.7");
  EXPECT_EQ(units.GetIntValue(Long2(1.5, 20)), "1E+20");  // not "1"
  // The fraction is cut, not rounded. A number that still has an exponent passes through
  // unchanged.
  EXPECT_TRUE(units.GetLong2IntValue(Long2(123.7)) == Long2(123));
  EXPECT_TRUE(units.GetLong2IntValue(Long2::Raw(5e6f, 1)) == Long2::Raw(5e6f, 1));
}

TEST_F(FrameworkTextTest, ABadUnitTableLeavesEverySuffixEmpty) {
  // A missing file, broken JSON and a repeated step. Each is reported once, and 15000 is still
  // scaled to 15 but gets no suffix.
  const std::optional<std::string> tables[] = {std::nullopt, "[{",
                                               R"([{"x": 1, "y": "K"}, {"x": 1, "y": "M"}])"};
  for (const auto& table : tables) {
    host.content["JsonData/UnitConvert.json"] = table;
    // A new run gives a new manager, so each table is read from scratch.
    Restart();
    UnitConvertMgr::Instance().Init();
    EXPECT_EQ(UnitConvertMgr::Instance().GetFloatValue(Long2(15000)), "15");
  }
  EXPECT_EQ(log.Count("不存在配置文件UnitConvert"), 3);
}

TEST_F(FrameworkTextTest, TablesAreReadPlainOrEnciphered) {
  const std::string plain = R"([{"x":1,"y":"K"}])";
  // By `openssl enc -des-cbc -a`, with the default key and vector.
  const std::string enciphered = "pO39RSh2M4KnJZxnOmdnPkc6YyMlWjO3";
  EXPECT_EQ(JsonSerializerAPI::Serialize(Rows{{1, "K"}}), enciphered);
  EXPECT_EQ(JsonSerializerAPI::Serialize(Rows{{1, "K"}}, false, false), plain);
  // The reader takes either form without being told which, and a trailing newline does no harm.
  // Telling them apart leaves one "catch" line in the log for the two reads.
  for (const std::string& text : {plain, enciphered + "\n"})
    EXPECT_EQ(JsonSerializerAPI::Deserialize<Rows>(text).at(0).y, "K");
  EXPECT_EQ(log.Count("catch"), 1);
  EXPECT_THROW(JsonSerializerAPI::Deserialize<Rows>(R"([{"z": 1}])"), FieldError);

  using namespace StringEncryption;
  // Only the first eight characters of a key count, so the longer key and its prefix match. With a
  // key that is too short, or a text that is no ciphertext, the input comes back as it was.
  EXPECT_EQ(DecryptDES(EncryptDES("", "12345678more"), "12345678"), "");
  EXPECT_EQ(EncryptDES("fish", "short"), "fish");
  EXPECT_EQ(DecryptDES("fish"), "fish");
}

TEST_F(FrameworkTextTest, DigestsAreStandard) {
  EXPECT_EQ(CryptoPrefs::GetHash(""), "d41d8cd98f00b204e9800998ecf8427e");
  // The short form is the middle 16 of the 32 hex digits, in capitals.
  EXPECT_EQ(StringEncryption::GetMd5_16("abc"), "3CD24FB0D6963F7D");
  // The encoding decides which bytes are hashed: in ISO-8859-1 this letter is the single byte E9.
  EXPECT_EQ(StringEncryption::GetMD5_32("é", "ISO-8859-1"), CryptoPrefs::GetHash("\xe9"));
  EXPECT_THROW(StringEncryption::GetMD5_32("a", "no-such"), std::invalid_argument);
}

TEST_F(FrameworkTextTest, EncipheredPreferencesSurviveARestartAndTampering) {
  CryptoPrefs::SetFloat("depth", 0.1f);
  CryptoPrefs::SetString("name", "Deep diver");
  // Plants an unenciphered value under the hashed key that the real entry would use. It can't be
  // deciphered, so the read below gives the caller's default, -1.
  Preferences().Save(CryptoPrefs::GetHash("coins"), std::string("999"));
  CryptoPrefs::Save();
  Restart();
  EXPECT_EQ(CryptoPrefs::GetFloat("depth"), 0.1f);
  EXPECT_EQ(CryptoPrefs::GetString("name"), "Deep diver");
  EXPECT_EQ(CryptoPrefs::GetInt("coins", -1), -1);
  EXPECT_EQ(host.Files().Read(host.DataFolder() + "/preferences.json")->find("diver"), std::string::npos);
}

TEST_F(FrameworkTextTest, DurationsAndNamesFitTheirLabels) {
  EXPECT_EQ(TimeUtils::secondsToString(125), "02:05");
  // Minutes run past 59 here, as this format has no hours; the second format splits 3725 into 1 h,
  // 2 min and 5 s.
  EXPECT_EQ(TimeUtils::secondsToString(6000), "100:00");
  EXPECT_EQ(TimeUtils::secondsToString2(3725), "01:02:05");
  EXPECT_EQ(ToolsUtil::GetSubString("abcdefgh", 5), "abcde..");
  // A Chinese character takes two places, so these two just fit into 4, and one more letter in
  // front forces a cut.
  EXPECT_EQ(ToolsUtil::GetSubString("大鱼", 4), "大鱼");
  EXPECT_EQ(ToolsUtil::GetSubString("é大鱼", 4), "é大..");
  EXPECT_EQ(ToolsUtil::GetSubString("a\xff", 4), "a\uFFFD");
}

TEST_F(FrameworkTextTest, LoggersFilterAndLabelTheirLines) {
  LogUtility::LogFormat("{1}{0}", 1, "n");
  // An index without an argument is logged as an error instead of throwing.
  LogUtility::LogFormat("{3}", 1);
  EXPECT_EQ(log.Count(">n1<"), 1);
  EXPECT_EQ(log.Count("[LogUtility]---error->"), 1);
  LogUtility::logLevel() = LogUtility::LogLevel::Warning;
  LogUtility::LogInfo("hidden");
  LogUtility::LogError("shown");
  // The label names the calling file, function and line, and TestBody is the method that the test
  // macro generates.
  EXPECT_EQ(log.Count("<color=red>[ERROR][text_test.cpp:TestBody():at line "), 1);

  DebugUtil::SetLogMask(E_LogLevel::ERROR);
  DebugUtil::Warning("hidden");
  DebugUtil::Error("shown");
  // Goes to the file even though the mask set above hides this level.
  DebugUtil::Log("filed", E_LogLevel::INFO, false, true);
  DebugUtil::Release();
  EXPECT_EQ(log.Count("[2026-03-02 10:00:00,000]<color=red>[ERROR]</color>: shown\n[0]: "), 1);
  EXPECT_EQ(host.Files().Read(host.DataFolder() + "/Log/Log_20260302.txt"),
            "[2026-03-02 10:00:00,000]filed\n");

  MyDebug::Net().LogErrorFormat("{0}", 7);
  // Creating a channel under a name in use returns the existing one, so this silences Net itself.
  MyDebug::Create("NET", "red").DebugOut = false;
  MyDebug::Net().Log("hidden");
  EXPECT_EQ(log.Count("10:00 |ERROR|<color=red>NET|    7</color>"), 1);
  EXPECT_EQ(log.Count("hidden"), 0);
}

}  // namespace
}  // namespace Pelagon
