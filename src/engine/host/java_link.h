#pragma once

#include <mutex>

#include "engine/core/ref.h"
#include "engine/host/java_runtime.h"

namespace Pelagon {

// A component that the Java side can call by its object's name.
class JavaReceiver {
 public:
  virtual ~JavaReceiver() = default;
  virtual void OnJavaMessage(std::string_view method, const std::string& argument) = 0;
};

// The engine's two-way link to Java. A service.
class JavaLink : public Tracked {
 public:
  JavaLink();

  // Null until a backend is set.
  JavaRuntime* Runtime() const { return _runtime.get(); }
  void SetRuntime(std::unique_ptr<JavaRuntime> runtime) { _runtime = std::move(runtime); }

  // For the backend, on any thread. The receivers on that object hear it when the next frame begins.
  void Post(std::string objectName, std::string method, std::string argument);

 private:
  struct Message {
    std::string objectName, method, argument;
  };

  void Deliver();

  std::mutex _mutex;
  std::vector<Message> _messages;
  // Last, so that it ends while its threads can still post.
  std::unique_ptr<JavaRuntime> _runtime;
};

}  // namespace Pelagon
