#pragma once

#include "engine/dormant/animation/clip_player.h"

namespace Pelagon {

// Clips by state, and the rules that lead from one to another. Read from JSON.
struct StateGraph : AssetBase {
  struct Transition {
    std::string from;  // empty for any state
    std::string to;
    std::map<std::string, int> when;  // parameters that must all have these values; true is 1

    void Fields(FieldVisitor& field);
  };

  static Asset<StateGraph> Load(const std::string& path);
  void Fields(FieldVisitor& field);

  std::string start;
  std::map<std::string, MotionClip> states;
  std::vector<Transition> transitions;  // the first that applies wins
};

// Runs a state graph on scaled time, on screen or off. Parameters start at 0.
class StatePlayer : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("graph", _graph); }

  void SetGraph(Asset<StateGraph> graph);
  void SetNumber(const std::string& parameter, int value) { _parameters[parameter] = value; }
  void SetFlag(const std::string& parameter, bool value) { SetNumber(parameter, value ? 1 : 0); }
  const std::string& State() const { return _state; }  // empty before its first frame

 private:
  void Animate() override;
  bool Applies(const StateGraph::Transition& transition) const;

  Asset<StateGraph> _graph;
  std::map<std::string, int> _parameters;
  std::string _state;
  float _time = 0;
};

}  // namespace Pelagon
