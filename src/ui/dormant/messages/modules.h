#pragma once

#include <memory>

#include "ui/dormant/messages/game_event_mgr.h"

namespace Pelagon::MirtAbandoned {

enum class ModuleType { Login = 1, Setting = 2 };

// A feature that hears the server's messages between Init and Exit.
class ModuleBase : public MirtFramework::IEventHandler {
 public:
  explicit ModuleBase(MirtAbandoned::ModuleType type) : ModuleType(type) {}

  bool HandleMessage(const MirtFramework::GameEvent& evt) override { return HandleMessageImpl(evt); }
  bool IsHasHandler(const MirtFramework::GameEvent& evt) const override { return IsHandlerImpl(evt); }
  virtual void Init();
  virtual void Exit();
  virtual void Reset() { OnReset(); }

  // Nothing happens outside Init and Exit.
  void RegisterEvent(std::string_view cmd, MirtFramework::MsgHandler handler);
  void UnRegisterEvent(const std::string& cmd);

  const MirtAbandoned::ModuleType ModuleType;
  bool IsInit = false;

 protected:
  virtual void AddModuleListener() {}
  virtual void RemoveModuleListener() {}
  virtual void OnReset() {}
  virtual void RegisterHander();
  virtual void UnRegisterHander();
  virtual bool HandleMessageImpl(const MirtFramework::GameEvent& evt);
  virtual bool IsHandlerImpl(const MirtFramework::GameEvent& evt) const;

 private:
  std::optional<MirtFramework::CommandTable> msgHanderDic;
};

// Asks the keyed UI for its login panel.
class LoginModule : public ModuleBase {
 public:
  LoginModule() : ModuleBase(MirtAbandoned::ModuleType::Login) {}

  void Login();
  void Logout() {}
};

// Every module, not yet initialised.
class Modules {
 public:
  Modules() { AllModules.push_back(std::make_unique<LoginModule>()); }

  std::vector<std::unique_ptr<ModuleBase>> AllModules;
};

}  // namespace Pelagon::MirtAbandoned
