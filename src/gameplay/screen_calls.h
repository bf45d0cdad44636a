#pragma once

#include "engine/core/callback.h"

// The screens that a game opens and closes; screens/ defines these.
namespace Pelagon {

void OpenMainPage();
void OpenGamePage();
void CloseGamePage();

// Each takes the place of the window that is open.
void OpenOfflineWindow();
void OpenPauseWindow();
void OpenResurgenceWindow();
void OpenCommentWindow();
void OpenRewardWindow();
// The target banner in its game-end form.
void OpenTargetReachedWindow(Action onClosed);

}  // namespace Pelagon
