/*
 * Carries named commands from senders to subscribers, and within a subscriber to the handler
 * stored for that command. DispatchEvent offers a message to each live subscriber of its kind, and
 * a subscriber's CommandTable then looks the command up by its full key. Every subscriber is
 * asked, even after one has handled the message.
 */
#include "ui/dormant/messages/game_event_mgr.h"

#include <algorithm>
#include <array>

#include "engine/core/service.h"
#include "framework/logging/log_utility.h"

namespace Pelagon::MirtFramework {
namespace {

// Indexed by the value of EventType, so both must keep the same order.
constexpr std::array kKindNames{"SystemMsg", "ServerMsg", "UIMsg"};

}  // namespace

void CommandTable::Add(std::string_view prefix, std::string_view cmd, MsgHandler handler) {
  if (!handler) return;
  // A new key gets an empty handler here, so a filled one means that the key was taken.
  MsgHandler& stored = _handlers[fmt::format("{}{}", prefix, cmd)];
  if (stored) return LogUtility::LogWarning(fmt::format("消息{0}重复注册！", cmd));
  stored = std::move(handler);
}

// A copy, because a handler may close its panel, and the table with it.
MsgHandler CommandTable::Find(const GameEvent& evt) const {
  // Yields null for a payload of another type, which then counts as an unknown command.
  const auto* data = std::any_cast<EventData>(&evt.Para);
  if (evt.EventType != _kind || !data) return nullptr;
  const auto found = _handlers.find(data->Cmd);
  return found == _handlers.end() ? nullptr : found->second;
}

// True means that a handler ran, whatever it did. Its exceptions pass to the caller.
bool CommandTable::Run(const GameEvent& evt) const {
  const MsgHandler handler = Find(evt);
  if (!handler) return false;
  handler(std::any_cast<const EventData&>(evt.Para));
  return true;
}

GameEventMgr& GameEventMgr::GetInstance() {
  // The constructor is private, but a struct local to this member function may use it.
  struct Holder {
    GameEventMgr bus;
  };
  return Service<Holder>().bus;
}

void GameEventMgr::RegisterHandler(Ref<IEventHandler> handler, const std::vector<EventType>& kinds) {
  if (!handler) return;
  for (const EventType kind : kinds) {
    auto& handlers = handlerDic[kind];
    std::erase_if(handlers, [](const Ref<IEventHandler>& listed) { return !listed; });
    if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(handler);
  }
}

void GameEventMgr::UnRegisterHandler(Ref<IEventHandler> handler) {
  for (auto& [kind, handlers] : handlerDic) std::erase(handlers, handler);
}

void GameEventMgr::UnRegisterHandler(Ref<IEventHandler> handler, const std::vector<EventType>& kinds) {
  for (const EventType kind : kinds) {
    // The check keeps operator[] from creating a list for an unused kind.
    if (handlerDic.contains(kind)) std::erase(handlerDic[kind], handler);
  }
}

void GameEventMgr::DispatchEvent(const GameEvent& gameEvent) {
  const EventType kind = gameEvent.EventType;
  if (!handlerDic.contains(kind)) return;

  bool handled = false;
  // Walks a copy, since a handler may subscribe or unsubscribe others meanwhile. One destroyed on
  // the way leaves an empty reference, which is skipped.
  for (const Ref<IEventHandler>& handler : std::vector(handlerDic[kind])) {
    try {
      if (handler && handler->HandleMessage(gameEvent)) handled = true;
    } catch (const std::exception& error) {
      // A failing handler does not stop the rest, nor does it count as having handled the message.
      LogUtility::LogError(error.what());
    }
  }
  if (handled || kind == EventType::ServerMsg) return;
  LogUtility::LogError(fmt::format("消息未处理，类型：{}", kKindNames.at(static_cast<std::size_t>(kind))));
}

void GameEventMgr::DispatchEvent(std::string_view cmd, EventType kind) {
  DispatchEvent({kind, EventData{std::string(cmd), std::nullopt}});
}

void GameEventMgr::DispatchEvent(std::string_view cmd, EventType kind, std::vector<std::any> params) {
  DispatchEvent({kind, EventData{std::string(cmd), std::move(params)}});
}

}  // namespace Pelagon::MirtFramework
