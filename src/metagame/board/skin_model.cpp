/*
 * Shows one cell of the player's record as a skin or an egg on a tray. The record holds the type
 * and level, which Cell() looks up by Row and Col each time, while SkinBgRectTrans is the
 * background shown, or null on an empty tray. Backgrounds come from a pool and pass from tray to
 * tray when skins are dragged. The cell must be written before LoadSprite runs, because the
 * picture is chosen from it.
 */
#include "metagame/board/skin_model.h"

#include <string>

#include "engine/core/frame.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/asset_paths.h"
#include "framework/assets/asset_loader.h"
#include "framework/event_dispatcher.h"
#include "framework/pools/resource_manager.h"
#include "framework/text/number_text.h"
#include "framework/text/unit_convert_mgr.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "ui/effects/ui_fx_ctrl.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kPopInScale = 0.5f;
constexpr float kPopInTime = 0.5f;
constexpr float kPulseTime = 0.2f;  // each way
constexpr float kIncomePulseScale = 1.1f;
constexpr Vec3 kIncomeOffset{0, 0.5f, 0};

const char* EggSpritePath(TraySkinType type) {
  if (type == TraySkinType::EggRain) return "Textures/egg/EggRain";
  // Any type other than the rain egg and the lucky box gets the supply picture.
  return type == TraySkinType::EggLuckBox ? "Textures/egg/EggLuckBox" : "Textures/egg/EggSupply";
}

}  // namespace

void SkinModel::OnCreate() {
  _lightImg = Object()->Find("light")->GetComponent<Image>();
  _lightImg->SetTint(Color::White().WithAlpha(0));
  _lightQuanImg = Object()->Find("lightQuan")->GetComponent<Image>();
  _lightQuanImg->SetTint(lightColor);
  _lvTxt = Object()->Find("lvbg/txt")->GetComponent<Text>();
  // The level badge stays hidden until LoadSprite or SetLvText has a skin to label.
  _lvTxt->Object()->Parent()->SetActive(false);
  if (const Ref<UIPage> page = UIController::Instance()->CurrentPage()) _mainPageRect = page->Object();

  EventDispatcher& events = EventDispatcher::Instance();
  events.AddListener(EnumEventType::Event_SkinModel_TouchBegan, this, &SkinModel::OnSkinTouchBegan);
  events.AddListener(EnumEventType::Event_SkinModel_TouchEnd, this, &SkinModel::StopTouchAnim);
}

void SkinModel::Create(TraySkin traySkin, int x, int y) {
  // Config() throws when the settings aren't loaded, so a tray can't be set up without them.
  _showIncomeTime = ConstantMgr::Config().baseSecond;
  ChangeSite(x, y);
  // Saving an earlier tray of the board can have placed a waiting reward here.
  if (SkinBgRectTrans || traySkin.type == TraySkinType::None) return;
  // A lucky box isn't restored from the record; its cell is emptied and saved.
  if (traySkin.type == TraySkinType::EggLuckBox) return RemoveSkin();

  // A stored rain or supply egg opens at once: an egg of level 4 becomes a skin of level 4. The
  // type changes before CreateSkin so that the skin's picture is loaded, not the egg's.
  Cell().type = TraySkinType::Skin;
  CreateSkin(false);
  if (traySkin.type != TraySkinType::Skin) SaveCell();
}

void SkinModel::ChangeSite(int x, int y) {
  Row = x;
  Col = y;
}

void SkinModel::Unbind() {
  ChangeSite(-1, -1);
  // A timer left running would call Hatch on a tray that no longer has a cell.
  _bornTimer.Cancel();
  _boxRotateTimer.Cancel();
  Tweens::KillOf(this);
  Object()->SetActive(false);
}

// Returns the record's own cell, so writing to it changes the record even before SaveCell. A site
// outside the board makes at() throw, which is why GetTraySkin asks IsBound first.
TraySkin& SkinModel::Cell() const { return PlayerMgr::Instance().TraySkins().at(Row).at(Col); }

TraySkin SkinModel::GetTraySkin() const { return IsBound() ? Cell() : TraySkin(); }

void SkinModel::SaveCell() { PlayerMgr::Instance().ChangeTraySkin(Cell().type, Cell().lv, Row, Col); }

void SkinModel::Create(TraySkinType type, int lv, float bornTime, bool isPlayAnim) {
  if (type == TraySkinType::None || !IsBound()) return;
  // Must come before CreateSkin, which reads type and level back from the record. The tray has to
  // be empty, since CreateSkin replaces SkinBgRectTrans without returning an old background to the
  // pool.
  PlayerMgr::Instance().PlaceTraySkin(type, lv, Row, Col);
  CreateSkin(isPlayAnim);
  if (bornTime > 0) _bornTimer = Foundation::Timer::Instance()->Register(bornTime, {this, &SkinModel::Hatch});
}

void SkinModel::CreateSkin(bool isPlayAnim) {
  _time = 0;
  SkinBgRectTrans = ResourceManager::Instance()->GetObjectFromPool(PrefabPath::skinbg, true, 1);
  SkinBgRectTrans->SetParent(Object());
  SkinBgRectTrans->SetAsFirstSibling();
  SkinBgRectTrans->ResetLocalPlacement();
  SkinBgRectTrans->SetLocalPosition(_bornPos);
  // The part pointers lead into the current background, so they must be looked up again whenever
  // it changes, as ChangeSkin does too.
  FindSkinParts();
  LoadSprite(-1, isPlayAnim);
}

void SkinModel::FindSkinParts() {
  _iconImg = SkinBgRectTrans->Find("skinIcon")->GetComponent<Image>();
  _effectPos = _iconImg->Object()->Find("effectPos");
  _boxIconRect = SkinBgRectTrans->Find("boxIcon");
  _boxIconImg = _boxIconRect->GetComponent<Image>();
  _boxEffectPos = _boxIconRect->Find("effectPos");
}

void SkinModel::LoadSprite(int lv, bool isPlayAnim) {
  // -1 stands for the level in the cell.
  if (lv == -1) lv = Cell().lv;
  const TraySkinType type = Cell().type;
  const bool isSkin = type == TraySkinType::Skin;
  const Ref<SceneObject> icon = _iconImg->Object();
  icon->SetActive(isSkin);
  _boxIconRect->SetActive(!isSkin);
  _lvTxt->SetText(LevelLabel(lv));
  _lvTxt->Object()->Parent()->SetActive(isSkin);

  if (!isSkin) {
    _boxIconImg->SetSprite(AssetLoader::Load<Sprite>(EggSpritePath(type)));
    return DropEgg();
  }
  _iconImg->SetSprite(HexSkinMgr::Instance().LoadSprite(lv));
  if (!isPlayAnim) return;
  // Starts at half size and grows to full in half a second; OutBack overshoots a little before it
  // settles.
  icon->SetLocalScale(kPopInScale);
  Tweens::Scale(icon, 1.0f, kPopInTime).Eased(Ease::OutBack);
}

void SkinModel::Update() {
  if (!SkinBgRectTrans || GetTraySkin().type != TraySkinType::Skin) return;
  _time += Time::Delta();
  if (_time < _showIncomeTime) return;
  // Subtracting keeps the remainder, so the rhythm doesn't drift: with an interval of 5, a time of
  // 5.02 leaves 0.02. After one long frame of 12 it leaves 7, and the next frame shows another
  // payout.
  _time -= _showIncomeTime;
  // Only a show: the main page pays the income.
  const Long2 income = PlayerMgr::Instance().GetSingleSkinModelIncome(Cell().lv);
  UIFxCtrl::Instance().PlayUIMoneyFx(FxPrefabPath::uiAddMoney, _mainPageRect,
                                     Object()->Position() + kIncomeOffset,
                                     UnitConvertMgr::Instance().GetFloatValue(income));
  Pulse(_iconImg->Object(), kIncomePulseScale);
}

Tween SkinModel::Pulse(Ref<SceneObject> object, float scale) {
  return Tweens::Sequence(object)
      .Then(Tweens::Scale(object, scale, kPulseTime))
      .Then(Tweens::Scale(object, 1.0f, kPulseTime));
}

void SkinModel::PlayMergeEffect() {
  UIFxCtrl::Instance().PlayEffectFx(FxPrefabPath::fx_Marge, _effectPos->Position());
}

// Takes over a background from another tray. The one shown here before is just let go, so the
// caller must already have given it a new place, as Drop does in a swap.
void SkinModel::ChangeSkin(Ref<SceneObject> skin, TraySkinType type, int lv) {
  SkinBgRectTrans = skin;
  FindSkinParts();
  Cell().type = type;
  SetLvText(lv);
  ResetSkin();
  SaveCell();
  _time = 0;
}

void SkinModel::ResetSkin() {
  // Keeps the world position so that the flight starts where the finger let go.
  SkinBgRectTrans->SetParentKeepingWorld(Object());
  SkinBgRectTrans->SetAsFirstSibling();
  // An earlier flight has to end, or two tweens would move the same background.
  _skinBgMoveTweener.Kill();
  _skinBgMoveTweener = Tweens::MoveLocal(SkinBgRectTrans, _bornPos, kFlightTime);
}

void SkinModel::RemoveSkin() {
  SkinBgRectTrans = nullptr;
  SetLvText(0);
  Cell().type = TraySkinType::None;
  _time = 0;
  SaveCell();  // last: it can fill this tray again
}

void SkinModel::DestroySkin() {
  if (SkinBgRectTrans) {
    // Otherwise an egg thrown away before its time would still hatch on the emptied tray.
    _bornTimer.Cancel();
    StopBoxRotate();
    // The pool hands this object out again, and a tween still running on it or a half-finished
    // pulse would show up on its next tray.
    StillSkinBg();
    ResourceManager::Instance()->ReturnObjectToPool(SkinBgRectTrans);
  }
  RemoveSkin();
}

// Ends whatever moves or scales the background and its pictures.
void SkinModel::StillSkinBg() {
  for (const Ref<SceneObject>& part : {SkinBgRectTrans, _iconImg->Object(), _boxIconRect}) {
    Tweens::KillOf(part);
    part->SetLocalScale(1);
  }
}

// Also writes the level into the record's cell, though it doesn't save it. Level 0 hides the
// badge, which is how RemoveSkin clears it.
void SkinModel::SetLvText(int lv) {
  Cell().lv = lv;
  _lvTxt->Object()->Parent()->SetActive(lv > 0);
  _lvTxt->SetText(LevelLabel(lv));
}

}  // namespace Pelagon
