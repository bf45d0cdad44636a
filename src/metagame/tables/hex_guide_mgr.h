#pragma once

#include <string>
#include <vector>

#include "framework/event_type.h"
#include "framework/singleton.h"

namespace Pelagon {

class FieldVisitor;

enum class GuideDir { Top, Bottom, Left, Right, TopRight, TopLeft, BottomRight, BottomLeft, Center };
enum class GuideFingerAnim { None, Normal, LeftToRight };

// One guide of the step-by-step tutorial.
struct HexGuideConfig {
  int id = 0;
  int conditionType = 0;  // what starts it
  std::string conditionValue;
  std::string stepIds;        // with commas between
  int nextGuideId = 0;        // negative for none
  bool needComplete = false;  // else it counts as done once it starts

  void Fields(FieldVisitor& field);
};

// One step of a guide.
struct HexGuideStepConfig {
  int id = 0;
  int conditionType = 0;  // what completes it
  std::string conditionValue;
  EnumEventType startCallback = {};
  EnumEventType endCallback = {};
  float completeDelay = 0;
  bool showMask = false;
  bool setLayer = false;
  bool showTips = false;
  int tipsId = 0;  // a language entry
  float tipsTriangleOffset = 0;
  float tipsFrameXOffset = 0;
  float tipsFrameYOffset = 0;
  int tipsDir = 0;        // a GuideDir
  int fingerDir = 0;      // a GuideDir; negative for no finger
  int fingerAniType = 0;  // a GuideFingerAnim

  void Fields(FieldVisitor& field);
};

// The tables of guides and their steps.
class HexGuideMgr : public Singleton<HexGuideMgr> {
 public:
  void Init() override;

  const std::vector<HexGuideConfig>& GuideList() const { return _guideList; }
  const HexGuideConfig* GetHexGuideConfig(int id) const;
  const HexGuideStepConfig* GetHexGuideStepConfig(int id) const;
  // In order, with null for a step that the table lacks.
  std::vector<const HexGuideStepConfig*> GetStepsInGuide(int guideId) const;

 private:
  std::vector<HexGuideConfig> _guideList;
  std::vector<HexGuideStepConfig> _guideStepList;
};

}  // namespace Pelagon
