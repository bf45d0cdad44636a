#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace Pelagon::MirtFramework {

enum class EventType { SystemMsg, ServerMsg, UIMsg };

// A named command with its parameters.
struct EventData {
  std::string Cmd;
  std::optional<std::vector<std::any>> ParaList;
};

// A message on the framework's bus.
struct GameEvent {
  MirtFramework::EventType EventType = MirtFramework::EventType::SystemMsg;
  std::any Para;  // in practice an EventData
};

// A subscriber of the bus. It leaves the bus by itself when it ends.
class IEventHandler : public Tracked {
 public:
  virtual bool HandleMessage(const GameEvent& evt) = 0;
  virtual bool IsHasHandler(const GameEvent& evt) const = 0;
};

using MsgHandler = Callback<void(const EventData&)>;

// A subscriber's handlers for one kind of message, by command.
class CommandTable {
 public:
  explicit CommandTable(EventType kind) : _kind(kind) {}

  // Stores the handler under `prefix` + `cmd`. The first one for a key stays.
  void Add(std::string_view prefix, std::string_view cmd, MsgHandler handler);
  void Remove(const std::string& key) { _handlers.erase(key); }
  bool Knows(const GameEvent& evt) const { return static_cast<bool>(Find(evt)); }
  bool Run(const GameEvent& evt) const;

 private:
  MsgHandler Find(const GameEvent& evt) const;

  EventType _kind;
  std::map<std::string, MsgHandler> _handlers;
};

// The bus of the keyed UI and the modules. It has nothing to do with the game's EventDispatcher.
class GameEventMgr {
 public:
  static GameEventMgr& GetInstance();

  void RegisterHandler(Ref<IEventHandler> handler, const std::vector<EventType>& kinds);
  void UnRegisterHandler(Ref<IEventHandler> handler);
  void UnRegisterHandler(Ref<IEventHandler> handler, const std::vector<EventType>& kinds);

  // Asks those who were subscribed when it began.
  void DispatchEvent(const GameEvent& gameEvent);
  void DispatchEvent(std::string_view cmd, EventType kind);
  void DispatchEvent(std::string_view cmd, EventType kind, std::vector<std::any> params);

 private:
  GameEventMgr() = default;

  std::map<EventType, std::vector<Ref<IEventHandler>>> handlerDic;
};

}  // namespace Pelagon::MirtFramework
