/*
 * Picks a clip by state and poses the object with it. Loading checks the state names that the
 * graph uses; each frame then takes at most one transition, advances the clock and poses.
 */
#include "engine/dormant/animation/state_player.h"

#include "engine/core/frame.h"
#include "engine/io/content.h"
#include "engine/io/json.h"

namespace Pelagon {

void StateGraph::Transition::Fields(FieldVisitor& field) {
  field("from", from);
  field("to", to);
  field("when", when);
}

void StateGraph::Fields(FieldVisitor& field) {
  field("start", start);
  field("states", states);
  field("transitions", transitions);
}

Asset<StateGraph> StateGraph::Load(const std::string& path) {
  const std::optional<std::string> json = ReadContent(path + ".json");
  if (!json) return nullptr;
  auto graph = std::make_shared<StateGraph>();
  Decode(ParseJson(*json), *graph, {.rejectUnknown = true});
  // Animate looks states up with at(), so a wrong name is caught here at load, not in the middle
  // of play.
  const auto require = [&](const std::string& state) {
    if (!graph->states.contains(state)) throw FieldError("no such state: " + state);
  };
  require(graph->start);
  for (const Transition& transition : graph->transitions) {
    if (!transition.from.empty()) require(transition.from);
    require(transition.to);
  }
  return graph;
}

void StatePlayer::SetGraph(Asset<StateGraph> graph) {
  _graph = std::move(graph);
  // An empty state makes the next Animate begin at the new graph's start. Parameters keep their
  // values.
  _state.clear();
  _time = 0;
}

bool StatePlayer::Applies(const StateGraph::Transition& transition) const {
  if (!transition.from.empty() && transition.from != _state) return false;
  // With no conditions this is true, so such a transition applies whenever its from fits.
  return std::ranges::all_of(transition.when, [this](const auto& condition) {
    const auto parameter = _parameters.find(condition.first);
    return (parameter == _parameters.end() ? 0 : parameter->second) == condition.second;
  });
}

void StatePlayer::Animate() {
  if (!_graph) return;
  if (_state.empty()) _state = _graph->start;
  const auto next = std::ranges::find_if(_graph->transitions, [this](const auto& t) { return Applies(t); });
  // A transition to the current state doesn't restart the clip, but being the first that applies
  // it still keeps later ones from being taken.
  if (next != _graph->transitions.end() && next->to != _state) {
    _state = next->to;
    _time = 0;
  }
  _time += Time::Delta();
  _graph->states.at(_state).Pose(Object(), _time);
}

}  // namespace Pelagon
