#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Pelagon {

// A missing class or method, or an exception on the Java side.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaObject;

// A java.lang.Boolean, as opposed to the primitive.
struct BoxedBool {
  bool value = false;
  bool operator==(const BoxedBool&) const = default;
};

using JavaValue = std::variant<bool, BoxedBool, int, std::string, std::shared_ptr<JavaObject>>;
using JavaArguments = std::vector<JavaValue>;

// An object on the Java side. A method is chosen by its name and the kinds of its arguments.
class JavaObject {
 public:
  virtual ~JavaObject() = default;

  virtual void Call(std::string_view method, const JavaArguments& arguments) = 0;
  virtual bool CallBool(std::string_view method, const JavaArguments& arguments) = 0;
};

// A backend: a virtual machine, or something that stands in for one.
class JavaRuntime {
 public:
  virtual ~JavaRuntime() = default;

  // Null where the app has none.
  virtual std::shared_ptr<JavaObject> Activity() = 0;
  // By the constructor without arguments. The name is dotted: "java.util.Date".
  virtual std::shared_ptr<JavaObject> New(std::string_view className) = 0;
};

}  // namespace Pelagon
