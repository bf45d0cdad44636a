/*
 * Pairs UI component types with text names, one ComponentTypes::Add call for each. The name is the
 * class's own, without its namespace. The blank lines only group related types.
 */
#include "ui/components.h"

#include "ui/collect/collection_effect_system.h"
#include "ui/decoration/particle_order_auto_sorter.h"
#include "ui/decoration/self_rotate.h"
#include "ui/decoration/shaded_pictures.h"
#include "ui/decoration/sprite_asset.h"
#include "ui/decoration/widget_sprite_animation.h"
#include "ui/effects/bone_follower.h"
#include "ui/effects/tips_ctrl.h"
#include "ui/effects/ui_fx_guide_models.h"
#include "ui/guide/guide_controller.h"
#include "ui/language/my_image.h"
#include "ui/language/my_text.h"
#include "ui/layout/auto_size.h"
#include "ui/layout/auto_stick_to_top.h"
#include "ui/layout/my_text_spacing.h"
#include "ui/layout/screen_fit.h"
#include "ui/lists/custom_scroll_rect.h"
#include "ui/lists/page_view.h"
#include "ui/lists/scroll_rect_ex.h"
#include "ui/lists/scroll_rect_ex_base.h"
#include "ui/panels/message_box.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/custom_slider.h"
#include "ui/widgets/event_trigger_listener.h"
#include "ui/widgets/loading_blocker.h"
#include "ui/widgets/my_button.h"
#include "ui/widgets/probes.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/toggle_followers.h"
#include "ui/widgets/ui_depth.h"

namespace Pelagon {

// C++ cannot list its classes at run time, so a component gets its name here only through a line
// of its own. The compiler does not check the string against the type: a renamed class keeps its
// old name until the string is changed too, and a misspelt name still compiles.
void RegisterUiComponents() {
  ComponentTypes::Add<UIController>("UIController");
  ComponentTypes::Add<MessageBox>("MessageBox");
  ComponentTypes::Add<MakeGuide>("MakeGuide");

  ComponentTypes::Add<MyText>("MyText");
  ComponentTypes::Add<TextInfo>("TextInfo");
  ComponentTypes::Add<FontAdapter>("FontAdapter");
  ComponentTypes::Add<MyImage>("MyImage");

  ComponentTypes::Add<ScrollRectEx>("ScrollRectEx");
  ComponentTypes::Add<ScrollRectItem>("ScrollRectItem");
  ComponentTypes::Add<ScrollRectExBase>("ScrollRectExBase");
  // The string repeats the spelling of the class, as it does for IrregulaButton and
  // UIFxGuideMeargeModel. A change to only one of the two would set them apart.
  ComponentTypes::Add<HorizontanScrollRectEx>("HorizontanScrollRectEx");
  ComponentTypes::Add<VerticalScrollRectEx>("VerticalScrollRectEx");
  ComponentTypes::Add<CustomScrollRect>("CustomScrollRect");
  ComponentTypes::Add<CustomScrollItem>("CustomScrollItem");
  ComponentTypes::Add<PageView>("PageView");

  // The namespace is left out of the name, here as for LoadingBlocker and CollectionEffectSystem,
  // so a class of the same name from another namespace would ask for the same string.
  ComponentTypes::Add<UIFramework::UIDepth>("UIDepth");
  ComponentTypes::Add<EventTriggerListener>("EventTriggerListener");
  ComponentTypes::Add<MyButton>("MyButton");
  ComponentTypes::Add<ButtonInfo>("ButtonInfo");
  ComponentTypes::Add<IrregulaButton>("IrregulaButton");
  ComponentTypes::Add<CustomSlider>("CustomSlider");
  ComponentTypes::Add<ToggleEx>("ToggleEx");
  ComponentTypes::Add<WidgetToggleObjects>("WidgetToggleObjects");
  ComponentTypes::Add<Ovt::LoadingBlocker>("LoadingBlocker");
  ComponentTypes::Add<RedDotItem>("RedDotItem");
  ComponentTypes::Add<ClickObject>("ClickObject");
  ComponentTypes::Add<Test>("Test");

  ComponentTypes::Add<RootCanvas>("RootCanvas");
  ComponentTypes::Add<CanvasAdapter>("CanvasAdapter");
  ComponentTypes::Add<ViewAdapter>("ViewAdapter");
  ComponentTypes::Add<BackgroundAdapter>("BackgroundAdapter");
  ComponentTypes::Add<AutoSize>("AutoSize");
  ComponentTypes::Add<AutoStickToTop>("AutoStickToTop");
  ComponentTypes::Add<MyTextSpacing>("MyTextSpacing");

  // Both of these look for a picture on their own object as they are created: GradientRampBg needs
  // an Image, RoundedCornerRect a RawImage or an Image.
  ComponentTypes::Add<GradientRampBg>("GradientRampBg");
  ComponentTypes::Add<RoundedCornerRect>("RoundedCornerRect");
  // Its Start collects the emitters already below the object; one attached later has to go through
  // AddComponent or ReGetCompenent.
  ComponentTypes::Add<ParticleOrderAutoSorter>("ParticleOrderAutoSorter");
  ComponentTypes::Add<WidgetSpriteAnimation>("WidgetSpriteAnimation");
  // Has a constant speed and no fields of its own, whereas SelfRotate exposes its axis and speed.
  ComponentTypes::Add<UIAutoRotation>("UIAutoRotation");
  // Ovt::SelfRotate is the same type under a using declaration, so one entry covers both.
  ComponentTypes::Add<SelfRotate>("SelfRotate");
  ComponentTypes::Add<SpriteAsset>("SpriteAsset");

  // Start only prepares the particles unless playOnAwake is set; otherwise the flight waits for
  // Play or MoveTo.
  ComponentTypes::Add<MirtFramework::CollectionEffectSystem>("CollectionEffectSystem");
  ComponentTypes::Add<UIFxEffectModel>("UIFxEffectModel");
  ComponentTypes::Add<UIMoneyFxModel>("UIMoneyFxModel");
  ComponentTypes::Add<UIFxFeiSubtitleModel>("UIFxFeiSubtitleModel");
  ComponentTypes::Add<UIFxGuideMoveModel>("UIFxGuideMoveModel");
  ComponentTypes::Add<UIFxGuideMeargeModel>("UIFxGuideMeargeModel");
  ComponentTypes::Add<UITipsModel>("UITipsModel");
  ComponentTypes::Add<BoneFollower>("BoneFollower");
}

}  // namespace Pelagon
