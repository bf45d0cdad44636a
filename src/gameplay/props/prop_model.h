#pragma once

#include "gameplay/models/crossing_model.h"
#include "gameplay/props/prop_data.h"

namespace Pelagon {

class TextLabel;

// A prop that drifts across the sea.
class PropModel : public CrossingModel {
 public:
  void Fields(FieldVisitor& field) override;

  void Init(Ref<PropDataBase> data, Direction createDir);
  // Heads for the far side until the whole of it is out of view.
  void StartMove() { StartCrossing(HalfWidth()); }
  void Collect(Ref<PlayerModel> player);
  // With force its record goes back to the pool too.
  void DestroyModel(bool force);

  const PropConfig& Config() const { return _config; }
  // Half its width in the sea, at the size at which it is shown now.
  float HalfWidth() const;

 protected:
  float Speed() const override { return _config.moveSpeed; }
  void OnCrossed() override;

 private:
  Ref<TextLabel> _contentText;
  Ref<PropDataBase> _data;
  PropConfig _config;
};

}  // namespace Pelagon
