/*
 * Ties a module's command table to its subscription on the message bus. Init subscribes and
 * creates the table, Exit drops both, and messages in between run through the table.
 */
#include "ui/dormant/messages/modules.h"

namespace Pelagon::MirtAbandoned {

using namespace MirtFramework;

void ModuleBase::Init() {
  IsInit = true;
  AddModuleListener();
  RegisterHander();
}

void ModuleBase::Exit() {
  IsInit = false;
  // Runs while the table still exists, so an override can still remove its events.
  RemoveModuleListener();
  UnRegisterHander();
}

void ModuleBase::RegisterHander() {
  GameEventMgr::GetInstance().RegisterHandler(this, {EventType::ServerMsg});
  // Starts an empty table each time; handlers from before do not carry over.
  msgHanderDic.emplace(EventType::ServerMsg);
}

void ModuleBase::UnRegisterHander() {
  GameEventMgr::GetInstance().UnRegisterHandler(this);
  msgHanderDic.reset();
}

void ModuleBase::RegisterEvent(std::string_view cmd, MsgHandler handler) {
  if (msgHanderDic) msgHanderDic->Add("", cmd, std::move(handler));
}

void ModuleBase::UnRegisterEvent(const std::string& cmd) {
  if (msgHanderDic) msgHanderDic->Remove(cmd);
}

bool ModuleBase::HandleMessageImpl(const GameEvent& evt) { return msgHanderDic && msgHanderDic->Run(evt); }
bool ModuleBase::IsHandlerImpl(const GameEvent& evt) const {
  return msgHanderDic && msgHanderDic->Knows(evt);
}

void LoginModule::Login() {
  // The explicit std::string matters: std::any keeps the exact type, and a bare literal would be
  // stored as const char*.
  GameEventMgr::GetInstance().DispatchEvent("OpenUIWithReturn", EventType::UIMsg, {std::string("UILogin")});
}

}  // namespace Pelagon::MirtAbandoned
