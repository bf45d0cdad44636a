/*
 * Gives the widget classes the names by which templates ask for them, in one list that has to run
 * before such a name is looked up.
 */
#include "engine/widgets/components.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/text.h"

namespace Pelagon {

// A new widget needs its header above and a line here, or this list offers templates no name for
// it. Shared bases such as Selectable have no entry.
void RegisterWidgetComponents() {
  // Templates hold the string, not the class name. Renaming a class can leave its string alone,
  // while changing the string breaks the templates that use it.
  ComponentTypes::Add<Button>("Button");
  ComponentTypes::Add<Canvas>("Canvas");
  ComponentTypes::Add<CanvasGroup>("CanvasGroup");
  ComponentTypes::Add<CanvasScaler>("CanvasScaler");
  ComponentTypes::Add<Dropdown>("Dropdown");
  ComponentTypes::Add<EventSystem>("EventSystem");
  ComponentTypes::Add<GridLayout>("GridLayout");
  ComponentTypes::Add<HorizontalLayout>("HorizontalLayout");
  ComponentTypes::Add<Image>("Image");
  ComponentTypes::Add<InputField>("InputField");
  ComponentTypes::Add<InputModule>("InputModule");
  ComponentTypes::Add<LayoutElement>("LayoutElement");
  ComponentTypes::Add<RawImage>("RawImage");
  ComponentTypes::Add<Raycaster>("Raycaster");
  ComponentTypes::Add<RectMask>("RectMask");
  ComponentTypes::Add<Scrollbar>("Scrollbar");
  ComponentTypes::Add<ScrollView>("ScrollView");
  ComponentTypes::Add<SizeFitter>("SizeFitter");
  ComponentTypes::Add<Slider>("Slider");
  ComponentTypes::Add<Text>("Text");
  ComponentTypes::Add<Toggle>("Toggle");
  ComponentTypes::Add<ToggleGroup>("ToggleGroup");
  ComponentTypes::Add<TouchArea>("TouchArea");
  ComponentTypes::Add<VerticalLayout>("VerticalLayout");
}

}  // namespace Pelagon
