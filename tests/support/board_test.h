#pragma once

#include <fmt/core.h>

#include <sstream>

#include "engine/widgets/image.h"
#include "metagame/board/main_page_skin_touch.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "support/game_test.h"

namespace Pelagon {

// The main page with a board given as text: "1 2 . e3" is two skins, an empty tray and a supply egg of
// level 3; r is a rain egg and b a luck box. Trays are numbered row by row.
class BoardTest : public GameTest {
 protected:
  // Six trays up to level 3, seven from level 4. A skin earns its level. No reward comes by itself.
  BoardTest() {
    std::string rows;
    for (int lv = 1; lv <= 20; ++lv) {
      rows +=
          fmt::format(R"({0}{{"lv": {1}, "trayCount": {2}, "price": "10", "mulprice": 1, "diamondPrice": "1",
          "income": "{1}", "meargeReward": "1", "unlockFunc": "0"}})",
                      lv == 1 ? "" : ",", lv, TrayCount(lv));
    }
    game.Device().content["JsonData/HexSkin.json"] = "[" + rows + "]";
    for (const char* table : {"FreeUpgradeMade", "ExtraGainMade", "SupplyEggMade"})
      SetColumns(table, R"({"beginLv": 99})");
  }

  // Trays that the text leaves out are empty, and no skin waits for one.
  void LaunchWith(const std::string& cells, int maxLv = 3) {
    LaunchAtHome([&](Player& player) {
      std::istringstream words(cells);
      TrayRows rows;
      for (const int length : TrayRowLengths(TrayCount(maxLv))) {
        for (TraySkin& cell : rows.emplace_back(length)) {
          if (std::string word; words >> word) cell = ParseCell(word);
        }
      }
      player.themeTraySkins[player.currentStage] = rows;
      player.themeWaitingSkins.erase(player.currentStage);
      player.themeMaxSkinLv[player.currentStage] = maxLv;
      player.themeMoney[player.currentStage] = Long2(1000);
    });
    game.Until("tray0,0", 2);
  }

  static Ref<MainPageSkinTouch> Board() { return Scene::FindAll<MainPageSkinTouch>().at(0); }

  static std::vector<Ref<SkinModel>> Trays() {
    std::vector<Ref<SkinModel>> trays;
    for (const auto& row : Board()->SkinModels()) trays.insert(trays.end(), row.begin(), row.end());
    return trays;
  }

  static Vec2 PointOf(int tray) {
    return Sight::ScreenCenterOf(Trays().at(tray)->Object()->Find("touchArea"));
  }

  // These wait first, since the board ignores a touch that comes right after another.
  void Grab(int tray) {
    game.Wait(0.34);
    game.Press(PointOf(tray));
  }
  void TapTray(int tray) {
    Grab(tray);
    game.Lift();
  }
  void Carry(int from, Vec2 to) {
    Grab(from);
    game.Move(to);
    game.Lift();
  }
  void Carry(int from, int to) { Carry(from, PointOf(to)); }
  static Vec2 TrashPoint() { return Sight::ScreenCenterOf(Sight::Find("trashImg")); }

  // The record's board as text, without the empty trays at its end.
  static std::string Cells() {
    std::string text;
    for (const auto& row : PlayerMgr::Instance().TraySkins()) {
      for (const TraySkin& cell : row) {
        if (const auto type = static_cast<int>(cell.type); cell.type != TraySkinType::Skin)
          text += kMarks[type];
        text += (cell.lv > 0 ? std::to_string(cell.lv) : "") + " ";
      }
    }
    return text.substr(0, text.find_last_not_of(". ") + 1);
  }

  // What holds at every moment, in mid-drag and mid-merge too.
  static void ExpectViewShowsRecord() {
    const TrayRows& rows = PlayerMgr::Instance().TraySkins();
    const auto& trays = Board()->SkinModels();
    ASSERT_EQ(trays.size(), rows.size());
    int filled = 0;
    for (std::size_t x = 0; x < rows.size(); ++x) {
      ASSERT_EQ(trays[x].size(), rows[x].size());
      for (std::size_t y = 0; y < rows[x].size(); ++y) {
        ExpectTrayShows(*trays[x][y], rows[x][y]);
        filled += rows[x][y].type != TraySkinType::None;
      }
    }
    const auto isPicture = [](Ref<SceneObject> part) {
      return part->Name() == "skinIcon" || part->Name() == "boxIcon";
    };
    EXPECT_EQ(std::ranges::count_if(Board()->Object()->Tree(Inactive::Skip), isPicture), filled);
  }

  // Once all has come to rest: those cells, each shown in its place.
  void ExpectBoard(const std::string& cells) {
    game.Wait(1.1);
    EXPECT_EQ(Cells(), cells);
    ExpectViewShowsRecord();
    for (const Ref<SkinModel>& tray : Trays()) {
      if (!tray->SkinBgRectTrans) continue;
      EXPECT_EQ(tray->SkinBgRectTrans->Parent(), tray->Object());
      EXPECT_LT(glm::distance(tray->SkinBgRectTrans->LocalPosition(), Vec3(0, 20, 0)), 0.01f);
      EXPECT_NEAR(tray->SkinBgRectTrans->LocalScale().x, 1, 0.001f);
    }
  }

 private:
  static constexpr std::string_view kMarks = ".rbe";  // by TraySkinType

  static int TrayCount(int maxLv) { return maxLv <= 3 ? 6 : 7; }

  static TraySkin ParseCell(const std::string& word) {
    const std::size_t mark = kMarks.find(word[0]);
    if (mark == std::string_view::npos) return {TraySkinType::Skin, std::stoi(word)};
    return {static_cast<TraySkinType>(mark), word.size() > 1 ? std::stoi(word.substr(1)) : 0};
  }

  static void ExpectTrayShows(const SkinModel& tray, TraySkin cell) {
    SCOPED_TRACE(tray.Object()->Name());
    const bool isSkin = cell.type == TraySkinType::Skin;
    ASSERT_EQ(static_cast<bool>(tray.SkinBgRectTrans), cell.type != TraySkinType::None);
    EXPECT_EQ(tray.Object()->Find("lvbg")->ActiveSelf(), isSkin);
    if (!tray.SkinBgRectTrans) return;
    const Ref<SceneObject> icon = tray.SkinBgRectTrans->Find("skinIcon");
    EXPECT_EQ(icon->ActiveSelf(), isSkin);
    if (!isSkin) return;
    EXPECT_EQ(Sight::TextOf(tray.Object()->Find("lvbg")), fmt::format("LV.{}", cell.lv));
    EXPECT_EQ(icon->GetComponent<Image>()->GetSprite(), HexSkinMgr::Instance().LoadSprite(cell.lv));
  }
};

}  // namespace Pelagon
