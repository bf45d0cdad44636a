/*
 * Adds more component types to the same list that templates look names up in, each as a pair of a
 * C++ type and the text that stands for it. RegisterGameComponents makes no call to this function
 * itself, so a program that instantiates templates with these types has to call it first. The text
 * is the class name without its namespace throughout.
 */
#include "app/dormant/components.h"

#include "engine/dormant/animation/state_player.h"
#include "engine/dormant/physics3d/solid.h"
#include "engine/dormant/physics3d/walker.h"
#include "engine/dormant/rect_collider.h"
#include "engine/scene/component.h"
#include "framework/dormant/core/game_manager.h"
#include "framework/dormant/core/scene_mgr.h"
#include "framework/dormant/dispatch/coroutine_task.h"
#include "framework/dormant/dispatch/main_thread.h"
#include "framework/dormant/effects/fx_ctrl.h"
#include "framework/dormant/kit/nav_mesh.h"
#include "framework/dormant/scene_components/camera_adapter.h"
#include "framework/dormant/scene_components/main_camera_ctrl.h"
#include "framework/dormant/scene_components/scene_character.h"
#include "framework/dormant/scene_components/source_player.h"
#include "ui/dormant/keyed/image_effect_ui_blur.h"
#include "ui/dormant/keyed/ui_sorter_mgr.h"
#include "ui/dormant/relay/widget_msg_handler.h"

namespace Pelagon {

void RegisterDormantComponents() {
  // Core services.
  ComponentTypes::Add<FxModel>("FxModel");
  // The namespace is dropped from the text, here and for the other qualified types below. A class
  // of the same name in another namespace would therefore need a different text to be told apart.
  ComponentTypes::Add<MirtFramework::InputMgr>("InputMgr");
  ComponentTypes::Add<MirtFramework::SceneMgr>("SceneMgr");

  // Dispatch.
  ComponentTypes::Add<AsyncAction>("AsyncAction");
  ComponentTypes::Add<CoroutineTaskManager>("CoroutineTaskManager");
  ComponentTypes::Add<MainThreadTask>("MainThreadTask");
  ComponentTypes::Add<MirtLoom>("MirtLoom");

  // Movers and scene components.
  ComponentTypes::Add<MeshHolder>("MeshHolder");
  ComponentTypes::Add<BoxSolid>("BoxSolid");
  ComponentTypes::Add<BallSolid>("BallSolid");
  ComponentTypes::Add<MeshSolid>("MeshSolid");
  ComponentTypes::Add<Walker>("Walker");
  ComponentTypes::Add<RectCollider>("RectCollider");
  ComponentTypes::Add<ClipPlayer>("ClipPlayer");
  ComponentTypes::Add<StatePlayer>("StatePlayer");
  ComponentTypes::Add<Navigator>("Navigator");
  ComponentTypes::Add<ArcadeFramework::NavMeshSourceTag>("NavMeshSourceTag");
  ComponentTypes::Add<ArcadeFramework::DynamicNavMeshBuilder>("DynamicNavMeshBuilder");
  ComponentTypes::Add<CameraAdapter>("CameraAdapter");
  ComponentTypes::Add<Rect2DColliderResizer>("Rect2DColliderResizer");
  ComponentTypes::Add<MainCameraCtrl>("MainCameraCtrl");
  ComponentTypes::Add<SimpleMoveController>("SimpleMoveController");
  ComponentTypes::Add<CharacterBase>("CharacterBase");
  ComponentTypes::Add<SourcePlayer>("SourcePlayer");
  ComponentTypes::Add<SourcePlayerTouch>("SourcePlayerTouch");
  ComponentTypes::Add<SourceCamera>("SourceCamera");

  // The keyed UI.
  ComponentTypes::Add<EndDragListener>("EndDragListener");
  ComponentTypes::Add<ImageEffectUIBlur>("ImageEffectUIBlur");
  ComponentTypes::Add<MirtFramework::SorterTag>("SorterTag");
  // The doubled n is part of the name, as in WidgetDragEventListenner below. Templates have to
  // spell it the same way, so correcting it here alone would leave them asking for a type that
  // isn't listed.
  ComponentTypes::Add<OtherEventListenner>("OtherEventListenner");
  ComponentTypes::Add<UITableView>("UITableView");
  ComponentTypes::Add<UITableViewCell>("UITableViewCell");
  ComponentTypes::Add<WidgetDragEventListenner>("WidgetDragEventListenner");
  ComponentTypes::Add<WidgetEventListener>("WidgetEventListener");
  ComponentTypes::Add<WidgetMsgHandler>("WidgetMsgHandler");
}

}  // namespace Pelagon
