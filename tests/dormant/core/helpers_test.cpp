/*
 * Checks the helper functions for text, dates, random codes, geometry, files, versions, records,
 * device facts, scene objects, events, XML and terrain. Pure functions are compared with fixed
 * results, while those that depend on the clock, the disk or the scene run against the fixture's
 * host and engine, which some tests replace or restart halfway. Expected values are mostly chosen
 * at an edge: an empty part, a missing file, an inactive object or a number just past a limit.
 */
#include <gmock/gmock.h>

#include "engine/dormant/physics3d/solid.h"
#include "engine/render/sprite.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "framework/ciphers/string_encryption.h"
#include "framework/dormant/core/constants.h"
#include "framework/dormant/files/file_helper.h"
#include "framework/dormant/files/stream_file.h"
#include "framework/dormant/helpers/common_util.h"
#include "framework/dormant/helpers/random_utils.h"
#include "framework/dormant/helpers/string_utils.h"
#include "framework/dormant/helpers/time_stamps.h"
#include "framework/dormant/helpers/utils.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using HelpersTest = EngineTest;
namespace Files = MirtFramework::Foundation::FileHelper;

// The whole list is built before the first comparison, so an exception from one call fails the
// test without checking any pair. Comparing a string with a char pointer compares the contents.
void ExpectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(HelpersTest, Texts) {
  using namespace StringUtils;
  // Splitting into a list with the flag set lowers the case and drops empty parts, while the array
  // and regex forms keep a trailing empty part. ClipString keeps the character that crosses the
  // limit, so "abcdef" cut at 2 gives "abc", and it counts 鱼 as wider than one. HtmlToTxt leaves
  // nothing of entities or a stray ">", which is why two spaces remain before e. The script of
  // 200,000 characters would exhaust the stack of a matcher that recurses for each one.
  ExpectTexts({
      {GetList2String(GetString2List("A,,b,", ',', true), "|"), "a|b"},
      {GetList2String(GetString2Array("鱼，a;", "，;"), "|"), "鱼|a|"},
      {GetList2String(SplitMulti("a12b3", R"(\d+)"), "|"), "a|b|"},
      {GetArrayValueStr({{1, 7}, {2, 8}}), "7,8"},
      {DelLastComma("a,b,c"), "a,b"},
      {ToSBC("A ~鱼"), "Ａ\u3000～鱼"},
      {ToDBC("Ａ\u3000～鱼"), "A ~鱼"},
      {GetNewStyle("20260302", "xxxx-xx-xx", "-").text, "2026-03-02"},
      {GetNewStyle("2026", "xx-x", "-").Error, "样式格式的长度与输入的字符长度不符，请重新输入"},
      {ClipString("鱼鱼ab", 3), "鱼鱼…"},
      {ClipString("abcdef", 2), "abc"},
      {ClipString("ab", 3), "ab"},
      {SqlSafeString("'a\"", false), "&#39;a&#34;"},
      {HtmlToTxt("<P id='a'>a&AMP;b\n   c</p><!-- note\n&#65;d > e"), "abcd  e"},
      {HtmlToTxt("a<script>" + std::string(200'000, 'x') + "</SCRIPT>b"), "ab"},
      {Utils::ColorToHex(Utils::HexToColor("0a80ff")), "0A80FFFF"},
      {CommonHelper::FormatByte(1023), "1023B"},
      {CommonHelper::FormatByte(1536), "1.50KB"},
      {CommonHelper::FormatByte(1048576), "1.00MB"},
  });
  // A leading zero is accepted, while a negative number and one too large for 32 bits both become
  // 0.
  EXPECT_THAT((std::vector{StrToId("042"), StrToId("-1"), StrToId("99999999999")}), ElementsAre(42, 0, 0));
  // Alpha moves from the end of the hex text to the top byte: 11 22 33 f4 becomes F4 11 22 33.
  EXPECT_EQ(Utils::Color32ToInt(Utils::HexToColor("112233f4")), 0xF4112233);
  EXPECT_TRUE(Utils::IsInteger("010") && !Utils::IsInteger("00"));
}

TEST_F(HelpersTest, DatesFollowTheDevicesTimeZone) {
  using namespace TimeUtils;
  struct EasternHost : HeadlessHost {
    using HeadlessHost::HeadlessHost;
    DateTime LocalNow() const override { return UtcNow().PlusSeconds(8 * 3600); }
  } eastern{ContentFolder()};
  // The fixture's engine goes first, so that the new one is the only engine running. The eastern
  // host is declared before it and therefore outlives it.
  engine.reset();
  const Engine run(eastern);

  const std::int64_t now = ConvertLongUtcDateTime(eastern.UtcNow());  // a Monday, 10:00 UTC
  EXPECT_EQ(getNowTicket(), now);
  EXPECT_EQ(ConvertLongDateTime(GetTime("1234")), 1234);
  // One day before a Monday is a Sunday, which is numbered 7 and not 0.
  EXPECT_EQ(split(now - 86400).dayofweek, 7);
  // Local time is 18:00, so seven hours more is 01:00 on 3 March, although it is still 2 March in
  // UTC. 93784 seconds are 86400 + 2 * 3600 + 3 * 60 + 4. The shorter forms drop the remainder:
  // 3599 seconds give 59 minutes, and 7300 seconds ago gives 2 hours.
  ExpectTexts({
      {ToString(now), "2026-03-02 18:00"},
      {getDateFormat(now + 7 * 3600), "3月3日"},
      {secondsToString4(93784), "1天02时03分04秒"},
      {secondsToString3(3599), "59分"},
      {secondsToTips(now - 60), "刚刚"},
      {secondsToTips(now - 7300), "2小时前"},
      {secondsToTips(0), "离线"},
  });
  // The argument is in milliseconds and replaces the clock's reading: 5000 sets the time to 5
  // seconds, and 2 more on the host's clock make 7.
  AdjustTimeValue(5000);
  eastern.Advance(2);
  EXPECT_EQ(getNowTicket(), 7);
}

TEST_F(HelpersTest, RandomCodesEndAndAvoidRepeats) {
  // With one letter to choose from, a repeat cannot be avoided, and the call must still finish.
  // With a and b no letter follows itself, so just two patterns of eight are possible, and the
  // second a in the list changes nothing.
  EXPECT_EQ(RandomUtils::GetRandomCode("x", 3), "xxx");
  EXPECT_THAT(RandomUtils::GetRandomCode("a,b,a", 8), MatchesRegex("(ab){4}|(ba){4}"));
  EXPECT_THAT(RandomUtils::GetRandomString(200), MatchesRegex("[0-9A-Y]{200}"));
  EXPECT_NE(RandomUtils::GetCheckCode(12), RandomUtils::GetCheckCode(12));
}

TEST_F(HelpersTest, LinesCrossOnlyInOnePlane) {
  const Vec3 right(2, 0, 0), up(0, 1, 0);
  // Each line is a point and a direction and runs both ways without end: the second passes through
  // (3, 5, 0) and meets the first five units below it, at (3, 0, 0). Moved to z = 1 the lines miss
  // each other, and parallel lines have no single crossing.
  EXPECT_EQ(Utils::IsLineCross(Vec3(0), right, Vec3(3, 5, 0), up), Vec3(3, 0, 0));
  EXPECT_FALSE(Utils::IsLineCross(Vec3(0), right, Vec3(3, 5, 1), up));
  EXPECT_FALSE(Utils::IsLineCross(Vec3(0), right, up, -right));
}

TEST_F(HelpersTest, CopiesAndPrunesFolders) {
  const std::string from = host.DataFolder() + "/from/", to = host.DataFolder() + "/to";
  for (const char* name : {"a.txt", "a.txt.meta", ".idea/x", "sub/b.txt", "c.png"}) {
    Files::WriteString(from + name, "a\r\n");
  }
  // The .meta file and the .idea folder are left behind. One path ends in a slash and the other
  // does not, and both forms must work.
  Files::CopyDir(from, to);
  EXPECT_THAT(Files::GetAllChildFiles(to), ElementsAre(to + "/a.txt", to + "/c.png", to + "/sub/b.txt"));
  EXPECT_THAT(Files::GetAllChildFiles(to, "txt", Files::Depth::ThisFolder), ElementsAre(to + "/a.txt"));
  EXPECT_EQ(Files::GetMD5Hash(to + "/a.txt"), "60b725f10c9c85c70d97880dfe8191b3");
  EXPECT_THROW(Files::CopyFile(from + "a.txt", to + "/a.txt", false), std::system_error);

  Files::DeleteFile(from + "c.png");
  // Removes from the second folder whatever the first no longer has, here c.png. A first folder
  // that does not exist counts as empty, so the later call with "none" deletes every file in the
  // target.
  Files::RidOfUnNecessaryFile(from, to);
  EXPECT_THAT(Files::GetAllChildFiles(to), ElementsAre(to + "/a.txt", to + "/sub/b.txt"));
  Files::RidOfUnNecessaryFile(from + "none", to);
  EXPECT_TRUE(Files::GetAllChildFiles(to).empty());
}

TEST_F(HelpersTest, Versions) {
  const std::string path = host.DataFolder() + "/lists/versions";
  // The line with too few parts and the blank one are skipped, and the empty part in "b::e1" is
  // dropped, so b keeps its four values. Writing creates the missing folder and ends each line
  // with a bare \n. A name listed twice is an error.
  Files::WriteVersionInfo(path, Files::ReadABVersionFromText("a:f0:1.5:2\r\nshort:1\n\nb::e1:3:4"));
  EXPECT_EQ(Files::ReadString(path), "a:f0:1.5:2\nb:e1:3:4\n");
  EXPECT_THROW(Files::ReadMD5FromText("a:1\na:2"), std::invalid_argument);

  CommonHelper::SetPackageVersion("1.2.30");
  // The version has to be read back after a restart, so it must have been stored and not just kept
  // in memory.
  Restart();
  EXPECT_THAT(CommonHelper::HotUpdateVersionInt(), ElementsAre(1, 2, 30));
  // Parts are compared as numbers, so 9 is below 10. A missing part counts as 0, which makes 1.2
  // equal to 1.2.0 but lower than 1.2.1.
  EXPECT_EQ(CommonHelper::CompareVersion("1.9", "1.10"), -1);
  EXPECT_EQ(CommonHelper::CompareVersion("1.2.1", "1.2"), 1);
  EXPECT_EQ(CommonHelper::CompareVersion("1.2", "1.2.0"), 0);
}

TEST_F(HelpersTest, ARecordSurvivesAFailedWriteAndIsReadByItsAddress) {
  // Behaves like a disk that fills up midway: the target is emptied first and then the error is
  // thrown. Writing straight over the old record would lose it here.
  struct FullDisk : FileSystem {
    void Write(const std::string& path, std::string_view) override {
      FileSystem::Write(path, "");
      throw std::system_error(ENOSPC, std::generic_category());
    }
  };
  StreamFile::RecordFile("{\n\t\"a\":1}", "my #1\\record");
  host.files = std::make_unique<FullDisk>();
  EXPECT_THROW(StreamFile::RecordFile("{}", "my #1/record"), std::system_error);

  std::vector<std::string> read;
  const Ref<Image> reader = Scene::Create("reader")->AddComponent<Image>();
  const auto keep = [&](std::optional<std::string> text) {
    read.push_back(text ? StringEncryption::DecryptDES(*text) : "nothing");
  };
  // The record was saved with a backslash and is read with a slash, and the space and # in its
  // name have to survive being turned into an address. Both reads finish in later frames and in no
  // fixed order; a missing record arrives as an empty optional.
  for (const char* name : {"my #1/record", "missing"}) StreamFile::ReaderFile(name, *reader, {&owner, keep});
  Frames(10);
  EXPECT_THAT(read, testing::UnorderedElementsAre("{\"a\":1}", "nothing"));
}

TEST_F(HelpersTest, ReportsTheDeviceAndItsAddress) {
  EXPECT_THAT(CommonUtil::GetDeviceInfo(),
              MatchesRegex("Device And Sysinfo:\r\n([A-Za-z]+: [^\r]+ \r\n){16}"));
  // The file does not exist yet, so the first call returns the fallback text. That failure must
  // not be remembered, since the second call has to find the address.
  host.settings.hostIpUrl = StreamFile::FileAddress(host.DataFolder() + "/ip");
  EXPECT_EQ(CommonUtil::GetHostIp(), "未获取到外网ip");
  Files::WriteString(host.DataFolder() + "/ip", "192.0.2.7");
  EXPECT_EQ(CommonUtil::GetHostIp(), "192.0.2.7");
}

TEST_F(HelpersTest, ObjectsButtonsAndMasks) {
  // okBtn2 comes first to catch a search that accepts a name merely beginning with okBtn. The
  // wanted object is inactive and must be found all the same.
  const Ref<SceneObject> panel = Make(R"({"rect": {"size": [40, 60]}, "children": [
      {"name": "okBtn2"}, {"name": "okBtn", "active": false, "components": {"Button": {}}}]})");
  const Ref<SceneObject> ok = CommonUtil::GetGameObjectByName(panel, "okBtn");
  EXPECT_EQ(CommonUtil::FindChildByPath(ok, ".."), panel);
  EXPECT_EQ(CommonUtil::ActivedChildCount(panel), 1);

  std::vector<Ref<SceneObject>> clicked;
  for (int i = 0; i < 2; ++i) {
    // The second registration replaces the first, so one click is recorded once.
    CommonUtil::AddBtnMsg(ok, {&owner, [&](Ref<SceneObject> object) { clicked.push_back(object); }});
  }
  CommonUtil::GetComponentByPath<Button>(panel, "okBtn")->onClick.Raise();
  EXPECT_EQ(clicked, std::vector{ok});
  EXPECT_FALSE(CommonUtil::AddSingleComponent(ok, "Teapot"));
  EXPECT_EQ(log.Count("期望添加的类型Teapot未做处理!"), 1);

  // A mask of the same name is reused: two children and one mask make 3. The mask becomes the
  // first child and takes the panel's size.
  for (int i = 0; i < 2; ++i) CommonUtil::ShowUIMask(panel, "shop");
  EXPECT_EQ(panel->ChildCount(), 3);
  EXPECT_EQ(panel->Child(0)->Size(), Vec2(40, 60));
  EXPECT_EQ(panel->Find("mask_shop")->GetComponent<Image>()->Tint(), Constants::ColorUIMask);

  const auto texture = std::make_shared<Texture>(Bitmap::Filled(8, 8, Color::White()));
  // Starting at x = 2 in a texture 8 wide, a width of 10 is cut to 6, while the height of 3 fits.
  EXPECT_EQ(CommonHelper::SliceTextureToSprite(texture, 2, 1, 10, 3)->Area(), (Rect{2, 1, 6, 3}));
}

TEST_F(HelpersTest, ComponentSearchesIncludeInactiveObjects) {
  const Ref<SceneObject> panel = Make(R"({"children": [{"name": "a", "components": {"Button": {}}},
      {"name": "b", "active": false, "components": {"Button": {}}}]})");
  const Ref<Button> hidden = panel->Child(1)->GetComponent<Button>();
  EXPECT_EQ(CommonHelper::GetComponentByName<Button>(panel, "b"), hidden);
  EXPECT_FALSE(CommonHelper::GetComponentByName<Image>(panel, "b"));
  // Each object visited gets an entry, the panel included, so the first is empty because the panel
  // has no Button.
  EXPECT_THAT(CommonUtil::GetComponentsInChildren<Button>(panel, false),
              ElementsAre(testing::IsFalse(), testing::IsTrue(), hidden));
}

// Events hands each signal to the visitor with its name, which lets the helpers find one by text
// although the signals differ in type.
struct Door {
  void Events(auto&& event) {
    event("opened", opened);
    event("knocked", knocked);
  }

  Signal<> opened;
  Signal<int> knocked;
};

TEST_F(HelpersTest, EventsAreListedAndClearedByName) {
  Door door;
  int heard = 0;
  door.opened.Add(&owner, [&] { heard += 1; });
  door.knocked.Add(&owner, [&](int times) { heard += times; });
  // The list is a copy taken before the removal. Raising the emptied signal with 100 adds nothing,
  // `opened` adds 1 and the copy adds 10, which makes 11.
  const Signal<int> listed = Utils::GetObjectEventList<int>(door, "knocked");
  Utils::RemoveEvent(door, "knocked");
  door.knocked.Raise(100);
  door.opened.Raise();
  listed.Raise(10);
  EXPECT_EQ(heard, 11);
}

TEST_F(HelpersTest, XmlIsReadFromBytesAndWrittenIndented) {
  // The three leading bytes are the UTF-8 byte order mark, which the reader has to skip. Writing
  // turns the single quotes into double ones.
  const XmlDocument document = Utils::ConvertByteArrayToXmlDoc("\xEF\xBB\xBF<sea><fish n='鱼'/></sea>");
  EXPECT_THAT(Utils::ConvertXmlToString(document), testing::ContainsRegex("<sea>\n[ \t]+<fish n=\"鱼\""));
  EXPECT_THROW(Utils::ConvertByteArrayToXmlDoc("<sea>"), std::runtime_error);
  EXPECT_THROW(Utils::GetLocalXmlDoc("missing.xml"), std::runtime_error);
}

TEST_F(HelpersTest, AShuffleKeepsEveryElement) {
  const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector shuffled = sorted;
  RandomUtils::GetRandomArray(shuffled);
  // Eight elements have 40320 orders, so a uniform shuffle would return the sorted one about once
  // in that many runs.
  EXPECT_NE(shuffled, sorted);
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(sorted));
}

TEST_F(HelpersTest, AnOptionalIsEmptyWhenAbsentOrBlank) {
  EXPECT_TRUE(StringUtils::IsNullOrEmpty(std::optional<int>()));
  // A zero is a value and not an absence; for text, whitespace alone counts as empty.
  EXPECT_FALSE(StringUtils::IsNullOrEmpty(std::optional(0)));
  EXPECT_TRUE(StringUtils::IsNullOrEmpty(std::optional<std::string>(" \t")));
}

TEST_F(HelpersTest, HeightsComeFromTheTerrainLayerAlone) {
  // The box reaches half a unit from its centre, so its top is at 2.5. The higher box is on
  // another layer and must be ignored. The point x = 1 lies outside the box and gives 0, until a
  // search distance of 1 reaches it.
  Make(R"({"layer": "Terrain", "position": [0, 2, 0]})")->AddComponent<BoxSolid>();
  Make(R"({"position": [0, 9, 0]})")->AddComponent<BoxSolid>();
  EXPECT_NEAR(CommonHelper::GetNavMeshHeight(Vec3(0.1f, 0, 0)), 2.5f, 0.01f);
  EXPECT_EQ(CommonHelper::GetTerrainHeight(Vec3(1, 0, 0)), 0);
  EXPECT_NEAR(CommonHelper::GetTerrainHeight(Vec3(1, 0, 0), 1), 2.5f, 0.01f);
}

}  // namespace
}  // namespace Pelagon
