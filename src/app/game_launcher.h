#pragma once

#include "engine/scene/component.h"

namespace Pelagon {

// The program's entry, on an object of the first scene: starts the managers, opens the first screen, and
// saves the player's record when the app is left.
class GameLauncher : public Component {
 public:
  // The part of start-up that reads the tables, in their fixed order.
  static void InitTables();

 protected:
  void Start() override;
  void OnBackground(bool inBackground) override;
  void OnQuit() override;

 private:
  static void InitConfig();
  static void InitCtrl();
  static void OpenFirstScreen();
};

}  // namespace Pelagon
