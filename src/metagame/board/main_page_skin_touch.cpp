/*
 * Builds the board's trays and keeps them in step with the theme's TraySkins record. Start creates
 * them and then listens for new skins, upgrades and theme changes. Grow adds trays around those
 * already shown, while Rebuild discards them all and starts over. Both end in LayOut, which takes
 * its rows and columns from the record, so the record must have its shape before LayOut runs.
 */
#include "metagame/board/main_page_skin_touch.h"

#include <fmt/core.h>

#include "engine/scene/template.h"
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/logging/log_utility.h"
#include "gameplay/record/player_mgr.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

Ref<SkinModel> MakeTray(Ref<SceneObject> board) {
  return Instantiate(PrefabPath::tray, board)->GetOrAddComponent<SkinModel>();
}

// The cells in their order, then empty ones, in the shape of a board of that many trays.
TrayRows Reshaped(const TrayRows& board, int trayCount) {
  std::vector<TraySkin> cells;
  for (const std::vector<TraySkin>& row : board) cells.insert(cells.end(), row.begin(), row.end());
  TrayRows rows;
  std::size_t next = 0;
  for (const int length : TrayRowLengths(trayCount)) {
    std::vector<TraySkin>& row = rows.emplace_back(length);
    // With rows of 3 and 4 and five cells, the first row takes three, the second takes two and its
    // last two places stay empty.
    for (int column = 0; column < length && next < cells.size(); ++column) row[column] = cells[next++];
  }
  return rows;
}

}  // namespace

void MainPageSkinTouch::Fields(FieldVisitor& field) {
  field("widthSpace", _widthSpace);
  field("heightSpace", _heightSpace);
}

void MainPageSkinTouch::Start() {
  BaseTouch::Start();
  Init();
  Create();

  // The trays exist by now; on an empty board OnSkinCreate would only log an error.
  EventDispatcher& events = EventDispatcher::Instance();
  events.AddListener(EnumEventType::Event_Skin_Create, this, &MainPageSkinTouch::OnSkinCreate);
  events.AddListener(EnumEventType::Event_Skin_Upgrade, this, &MainPageSkinTouch::Grow);
  events.AddListener(EnumEventType::Event_Player_ChangeTheme, this, &MainPageSkinTouch::Rebuild);
  // A screen or the blocker over the page ends a drag as a trip to the background does.
  UIController::Instance()->OnCover.Add(this, &MainPageSkinTouch::CancelTouch);
}

void MainPageSkinTouch::Init() {
  TrayRows& rows = PlayerMgr::Instance().TraySkins();
  // The reference leads to the record itself, so this stores the new empty board. A board that
  // already has rows is kept as it is.
  if (rows.empty()) rows = Reshaped(rows, HexSkinMgr::Instance().GetMaxTrayCount());
}

void MainPageSkinTouch::Create() { LayOut({}); }

void MainPageSkinTouch::Grow() {
  std::vector<Ref<SkinModel>> trays;
  for (const auto& row : _skinModels) trays.insert(trays.end(), row.begin(), row.end());
  const int trayCount = HexSkinMgr::Instance().GetMaxTrayCount();
  // An upgrade that adds no tray ends here, which also means that Reshaped never gets a smaller
  // count from this method.
  if (std::ssize(trays) >= trayCount) return;

  TrayRows& rows = PlayerMgr::Instance().TraySkins();
  // Cells and trays are both renumbered row by row, so each tray keeps its own cell. If rows of 2
  // and 2 become 3 and 3, the tray at 1,0 moves to 0,2 and so does its cell.
  rows = Reshaped(rows, trayCount);
  LayOut(trays);
}

void MainPageSkinTouch::Rebuild() {
  // First, because a held tray is among those about to be destroyed and _touchSkinModel must not
  // keep it.
  CancelTouch();
  // The old trays last until the frame ends, and the record already shows the other theme.
  for (const auto& row : _skinModels) {
    for (const Ref<SkinModel>& tray : row) tray->Unbind();
  }
  for (const Ref<SceneObject>& child : Object()->Children()) Destroy(child);
  Init();
  Create();
}

// Gives each cell of the record a tray: these in their order, then new ones.
void MainPageSkinTouch::LayOut(const std::vector<Ref<SkinModel>>& trays) {
  const TrayRows& rows = PlayerMgr::Instance().TraySkins();
  const int rowCount = static_cast<int>(rows.size());
  std::vector<Ref<SkinModel>> newTrays;
  auto oldTray = trays.begin();
  _skinModels.assign(rows.size(), {});
  for (int x = 0; x < rowCount; ++x) {
    const int length = static_cast<int>(rows[x].size());
    for (int y = 0; y < length; ++y) {
      // Only added trays go into newTrays. The old ones already show their skins and just move to
      // their new places.
      const Ref<SkinModel> tray =
          oldTray != trays.end() ? *oldTray++ : newTrays.emplace_back(MakeTray(Object()));
      tray->ChangeSite(x, y);
      tray->Object()->SetName(fmt::format("tray{},{}", x, y));
      // Each row is centred by itself. With a spacing of 219 by 191, a row of three has x at -219,
      // 0 and 219, a row of two has -109.5 and 109.5, and two rows have y at 95.5 and -95.5.
      tray->Object()->SetLocalPosition(
          {_widthSpace * (y - (length - 1) / 2.0f), _heightSpace * ((rowCount - 1) / 2.0f - x), 0});
      _skinModels[x].push_back(tray);
    }
  }
  // Only now: opening a stored egg saves its cell, which lets the page place a reward on any tray.
  for (const Ref<SkinModel>& tray : newTrays) tray->Create(tray->GetTraySkin(), tray->Row, tray->Col);
}

Ref<SkinModel> MainPageSkinTouch::TrayAt(int x, int y) const {
  if (x < 0 || x >= std::ssize(_skinModels)) {
    LogUtility::LogError(fmt::format("_skinModels 没有第{0}行数据", x));
    return nullptr;
  }
  if (y < 0 || y >= std::ssize(_skinModels[x])) {
    LogUtility::LogError(fmt::format("_skinModels 第{0}行数据没有第{1}列数据", x, y));
    return nullptr;
  }
  return _skinModels[x][y];
}

Ref<SkinModel> MainPageSkinTouch::CreateSkinModel(int skinLv, int x, int y, bool isPlayAnim) {
  const Ref<SkinModel> tray = TrayAt(x, y);
  // The 0 is the born time, so no hatching timer starts.
  if (tray) tray->Create(TraySkinType::Skin, skinLv, 0, isPlayAnim);
  return tray;
}

void MainPageSkinTouch::CreateSkinModel(TraySkinType type, int skinLv, int x, int y, float bornTime) {
  if (const Ref<SkinModel> tray = TrayAt(x, y)) tray->Create(type, skinLv, bornTime, false);
}

void MainPageSkinTouch::OnSkinCreate(const BaseEventArgs& args) {
  const auto& skin = args.As<EventArgsThree<int, int, int>>();
  CreateSkinModel(skin.param1, skin.param2, skin.param3, false);
}

MainPageSkinTouch::TrayPair MainPageSkinTouch::GetTwoFirstLvModel() const {
  Ref<SceneObject> first;
  for (const auto& row : _skinModels) {
    for (const Ref<SkinModel>& tray : row) {
      const TraySkin cell = tray->GetTraySkin();
      // The cell's type counts as well as its level, so an egg holding a level 1 skin is passed
      // over.
      if (cell.type != TraySkinType::Skin || cell.lv != 1) continue;
      if (first) return {first, tray->Object()};
      first = tray->Object();
    }
  }
  return {first, nullptr};
}

}  // namespace Pelagon
