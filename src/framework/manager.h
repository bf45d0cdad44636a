#pragma once

namespace Pelagon {

// Something that a driver steps once a frame.
class IUpdateProxy {
 public:
  virtual ~IUpdateProxy() = default;
  virtual void Update(float deltaTime) = 0;

  float TimeSinceUpdate = 0;
};

// A service with a start and an end.
class IManager : public IUpdateProxy {
 public:
  virtual void Init() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Pelagon
