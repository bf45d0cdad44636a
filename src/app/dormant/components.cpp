#include "app/dormant/components.h"

#include "engine/scene/component.h"
#include "ui/dormant/keyed/image_effect_ui_blur.h"
#include "ui/dormant/keyed/ui_sorter_mgr.h"
#include "ui/dormant/relay/widget_msg_handler.h"
#include "framework/dormant/dispatch/coroutine_task.h"
#include "framework/dormant/dispatch/main_thread.h"

namespace Pelagon {

void RegisterDormantComponents() {
  // Core services.

  // Dispatch.
  ComponentTypes::Add<AsyncAction>("AsyncAction");
  ComponentTypes::Add<CoroutineTaskManager>("CoroutineTaskManager");
  ComponentTypes::Add<MainThreadTask>("MainThreadTask");
  ComponentTypes::Add<MirtLoom>("MirtLoom");

  // Movers and scene components.

  // The keyed UI.
  ComponentTypes::Add<EndDragListener>("EndDragListener");
  ComponentTypes::Add<ImageEffectUIBlur>("ImageEffectUIBlur");
  ComponentTypes::Add<MirtFramework::SorterTag>("SorterTag");
  ComponentTypes::Add<OtherEventListenner>("OtherEventListenner");
  ComponentTypes::Add<UITableView>("UITableView");
  ComponentTypes::Add<UITableViewCell>("UITableViewCell");
  ComponentTypes::Add<WidgetDragEventListenner>("WidgetDragEventListenner");
  ComponentTypes::Add<WidgetEventListener>("WidgetEventListener");
  ComponentTypes::Add<WidgetMsgHandler>("WidgetMsgHandler");
}

}  // namespace Pelagon
