/*
 * Carries engine calls into a Java machine and texts from Java back to a JavaLink. Calls on
 * objects go through static methods of one Java class, which gets the target, the method's name
 * and boxed arguments. A Visit wraps such a trip: it attaches the thread, opens a frame for local
 * references and turns Java exceptions into JavaError. Objects that outlive a Visit are held by
 * global references. The runtime registers its native callback before it tells Java to attach, and
 * its destructor tells Java to detach.
 */
#include "engine/dormant/java/jni_runtime.h"

#include <jni.h>
#include <utf8.h>

#include "engine/core/log.h"

namespace Pelagon {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_8;
// Room for a trip's own references; Invoke asks for more by the number of its arguments.
constexpr jint kLocalReferences = 16;
constexpr const char* kLinkClass = "pelagon/EngineLink";

// JNI's own "UTF" is not UTF-8 beyond the basic plane, so texts cross as UTF-16.
jstring ToJava(JNIEnv& env, std::string_view text) {
  // The conversion throws on malformed UTF-8, so bad bytes are replaced first.
  const std::u16string units = utf8::utf8to16(utf8::replace_invalid(text));
  return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string FromJava(JNIEnv& env, jstring text) {
  if (!text) return "";
  std::vector<jchar> units(env.GetStringLength(text));
  env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
  std::string bytes;
  try {
    // Throws at the first surrogate without its partner. What was converted before it stays in the
    // result, and the rest is dropped.
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(bytes));
  } catch (const utf8::exception&) {
    bytes += "\uFFFD";  // it was cut in the middle of a pair
  }
  return bytes;
}

// Does nothing new for a thread that is attached already, so any thread may call it at any time. A
// daemon thread doesn't hold up the machine's shutdown. Visit and ~JniObject test the result for
// null.
JNIEnv* Attach(JavaVM& machine) {
  void* env = nullptr;
  machine.AttachCurrentThreadAsDaemon(&env, nullptr);
  return static_cast<JNIEnv*>(env);
}

// One trip into Java. Its local references end with it.
class Visit {
 public:
  explicit Visit(JavaVM& machine) : _env(Attach(machine)) {
    // When this throws, the destructor doesn't run, so a frame is popped only if it was pushed.
    if (!_env || _env->PushLocalFrame(kLocalReferences) != JNI_OK) throw JavaError("can't enter Java");
  }
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;
  // Frees the local references made since the push and carries none out. Whatever must live longer
  // needs a global reference before this.
  ~Visit() { _env->PopLocalFrame(nullptr); }

  JNIEnv* operator->() const { return _env; }

  // Turns a pending Java exception into a JavaError.
  void Check() const {
    if (!_env->ExceptionCheck()) return;
    const jthrowable thrown = _env->ExceptionOccurred();
    // JNI forbids most calls while an exception is pending, so it is cleared before toString is
    // looked up. `thrown` stays valid as a local reference.
    _env->ExceptionClear();
    const jmethodID toString =
        _env->GetMethodID(_env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const auto text = static_cast<jstring>(_env->CallObjectMethod(thrown, toString));
    // toString may itself throw, and FromJava makes further JNI calls.
    _env->ExceptionClear();
    throw JavaError(FromJava(*_env, text));
  }

  // The argument is evaluated before the body runs, so wrapping a JNI call checks that very call
  // before its result is used.
  template <class T>
  T Checked(T result) const {
    Check();
    return result;
  }

  jclass Class(const char* name) const { return Checked(_env->FindClass(name)); }
  jstring Text(std::string_view text) const { return Checked(ToJava(*_env, text)); }

  // `call` is the one of JNIEnv's CallStatic...Method that fits the result.
  template <class Function, class... Args>
  auto CallStatic(Function call, const char* className, const char* name, const char* signature,
                  Args... args) const {
    const jclass type = Class(className);
    const jmethodID method = Checked(_env->GetStaticMethodID(type, name, signature));
    // The arguments pass through C varargs, where nothing converts them to the signature's types.
    // They must fit it as they are; a bool is promoted to int, just as a jboolean would be.
    return Checked((_env->*call)(type, method, args...));
  }

 private:
  JNIEnv* _env;
};

// A Java object held by a global reference, which works on any thread and outlasts the Visit that
// made the object.
class JniObject : public JavaObject {
 public:
  JniObject(JavaVM& machine, jobject local)
      : _machine(machine), _object(Attach(machine)->NewGlobalRef(local)) {}
  JniObject(const JniObject&) = delete;
  JniObject& operator=(const JniObject&) = delete;
  ~JniObject() override {
    // The last owner may let go on any thread, so this attaches too. It needs no Visit, as it
    // makes no local references.
    if (JNIEnv* env = Attach(_machine)) env->DeleteGlobalRef(_object);
  }

  void Call(std::string_view method, const JavaArguments& arguments) override {
    // The object that comes back is ignored, and its local reference ends with the Visit in
    // Invoke.
    Invoke(&JNIEnv::CallStaticObjectMethod, "call", "Ljava/lang/Object;", method, arguments);
  }

  bool CallBool(std::string_view method, const JavaArguments& arguments) override {
    return Invoke(&JNIEnv::CallStaticBooleanMethod, "callBool", "Z", method, arguments);
  }

 private:
  // EngineLink picks the method: a null argument has no type from which to spell a signature.
  template <class Function>
  bool Invoke(Function call, const char* entry, const char* result, std::string_view method,
              const JavaArguments& arguments) {
    const Visit java(_machine);
    const auto count = static_cast<jsize>(arguments.size());
    // Boxing a bool or an int makes two references, the class and the box, and a text makes one.
    // Three arguments ask for 16 + 6 = 22.
    java.Checked(java->EnsureLocalCapacity(kLocalReferences + 2 * count));
    const jobjectArray boxes =
        java.Checked(java->NewObjectArray(count, java.Class("java/lang/Object"), nullptr));
    std::string kinds;
    for (jsize i = 0; i < count; ++i) {
      const JavaValue& value = arguments[i];
      // One letter for each argument. Boxed, a bool and a BoxedBool look the same to Java, and the
      // letter tells them apart: true, 3, a BoxedBool and a text give "ZILL".
      kinds += std::holds_alternative<bool>(value) ? 'Z' : std::holds_alternative<int>(value) ? 'I' : 'L';
      java->SetObjectArrayElement(boxes, i,
                                  std::visit([&](const auto& held) { return Box(java, held); }, value));
    }
    const std::string signature =
        std::string("(Ljava/lang/Object;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/Object;)") + result;
    return java.CallStatic(call, kLinkClass, entry, signature.c_str(), _object, java.Text(method),
                           java.Text(kinds), boxes);
  }

  static jobject Box(const Visit& java, bool value) {
    return java.CallStatic(&JNIEnv::CallStaticObjectMethod, "java/lang/Boolean", "valueOf",
                           "(Z)Ljava/lang/Boolean;", value);
  }
  static jobject Box(const Visit& java, int value) {
    return java.CallStatic(&JNIEnv::CallStaticObjectMethod, "java/lang/Integer", "valueOf",
                           "(I)Ljava/lang/Integer;", value);
  }
  static jobject Box(const Visit& java, BoxedBool boxed) { return Box(java, boxed.value); }
  static jobject Box(const Visit& java, const std::string& text) { return java.Text(text); }
  static jobject Box(const Visit&, const std::shared_ptr<JavaObject>& object) {
    if (!object) return nullptr;
    // Lends the global reference without making a new one; the caller's argument list keeps the
    // object alive during the call.
    if (const auto* ours = dynamic_cast<const JniObject*>(object.get())) return ours->_object;
    throw JavaError("an object of another backend");
  }

  JavaVM& _machine;
  jobject _object;
};

// Java calls this on a thread of its own, and its references are released when it returns, so no
// Visit is needed. The number is taken as a JavaLink's address, the form in which Tell hands it
// out.
void JNICALL Deliver(JNIEnv* env, jclass, jlong link, jstring objectName, jstring method, jstring argument) {
  reinterpret_cast<JavaLink*>(link)->Post(FromJava(*env, objectName), FromJava(*env, method),
                                          FromJava(*env, argument));
}

class JniRuntime : public JavaRuntime {
 public:
  JniRuntime(JavaVM& machine, JavaLink& link) : _machine(machine), _link(reinterpret_cast<jlong>(&link)) {
    const Visit java(machine);
    // JNINativeMethod wants pointers to writable characters, hence strings rather than literals.
    std::string name = "deliver";
    std::string signature = "(JLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod native{name.data(), signature.data(), reinterpret_cast<void*>(&Deliver)};
    // Must come before "attach", so that "deliver" is bound by the time Java learns of the link.
    java.Checked(java->RegisterNatives(java.Class(kLinkClass), &native, 1));
    Tell("attach");
  }

  // Waits for a post that is under way; none comes after it.
  ~JniRuntime() override {
    // Tell can throw, which a destructor must not let out, so it runs inside Guarded.
    Guarded([this] { Tell("detach"); });
  }

  std::shared_ptr<JavaObject> Activity() override { return nullptr; }

  std::shared_ptr<JavaObject> New(std::string_view className) override {
    const Visit java(_machine);
    const jobject made = java.CallStatic(&JNIEnv::CallStaticObjectMethod, kLinkClass, "make",
                                         "(Ljava/lang/String;)Ljava/lang/Object;", java.Text(className));
    // The global reference is taken here, while `java` still keeps the local one valid.
    return std::make_shared<JniObject>(_machine, made);
  }

 private:
  void Tell(const char* method) const {
    const Visit java(_machine);
    const jclass type = java.Class(kLinkClass);
    java->CallStaticVoidMethod(type, java.Checked(java->GetStaticMethodID(type, method, "(J)V")), _link);
    // A void call has no result to pass through Checked, so its exception is looked for
    // separately.
    java.Check();
  }

  JavaVM& _machine;
  jlong _link;
};

JavaVM& FindOrStartMachine(std::vector<std::string> options) {
  JavaVM* machine = nullptr;
  jsize count = 0;
  // A process can't start a second machine, so one that runs already is used, whoever started it.
  if (JNI_GetCreatedJavaVMs(&machine, 1, &count) == JNI_OK && count > 0) return *machine;

  options.emplace_back("-Xrs");  // SIGINT and SIGTERM are the game's: it saves on them
  std::vector<JavaVMOption> list;
  // The list points into the strings, so it is filled after the last option is added: growing the
  // vector could move them. `options` must also outlive the creation.
  for (std::string& option : options) list.push_back({option.data(), nullptr});
  // JNI_FALSE makes the start fail on an option that the machine doesn't know.
  JavaVMInitArgs arguments{kJniVersion, static_cast<jint>(list.size()), list.data(), JNI_FALSE};
  void* env = nullptr;
  if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw JavaError("can't start a Java machine");
  return *machine;
}

}  // namespace

std::unique_ptr<JavaRuntime> MakeJniRuntime(JavaLink& link, std::vector<std::string> options) {
  return std::make_unique<JniRuntime>(FindOrStartMachine(std::move(options)), link);
}

}  // namespace Pelagon
