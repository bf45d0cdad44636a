package pelagon;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;

/** The Java end of the engine's link. Bridge classes answer the game through {@link #post}. */
public final class EngineLink {
  private static long link;

  private EngineLink() {}

  /** On any thread. That object hears it when the next frame begins; dropped while no game runs. */
  public static synchronized void post(String objectName, String method, String argument) {
    if (link != 0) deliver(link, objectName, method, argument);
  }

  private static native void deliver(long link, String objectName, String method, String argument);

  // The rest is called by the engine.

  private static synchronized void attach(long address) {
    link = address;
  }

  private static synchronized void detach(long address) {
    if (link == address) link = 0;
  }

  private static Object make(String className) throws Throwable {
    try {
      return Class.forName(className).getConstructor().newInstance();
    } catch (InvocationTargetException failure) {
      throw failure.getCause();
    }
  }

  /** {@code kinds} has a letter for each argument: Z for a boolean, I for an int, L for an object. */
  private static Object call(Object target, String name, String kinds, Object[] arguments)
      throws Throwable {
    for (Method method : target.getClass().getMethods()) {
      if (!method.getName().equals(name) || !takes(method, kinds, arguments)) continue;
      try {
        return method.invoke(target, arguments);
      } catch (InvocationTargetException failure) {
        throw failure.getCause();
      }
    }
    throw new NoSuchMethodException(target.getClass().getName() + "." + name);
  }

  private static boolean callBool(Object target, String name, String kinds, Object[] arguments)
      throws Throwable {
    return (Boolean) call(target, name, kinds, arguments);
  }

  private static boolean takes(Method method, String kinds, Object[] arguments) {
    Class<?>[] types = method.getParameterTypes();
    if (types.length != arguments.length) return false;
    for (int i = 0; i < types.length; ++i) {
      if (!fits(types[i], kinds.charAt(i), arguments[i])) return false;
    }
    return true;
  }

  private static boolean fits(Class<?> type, char kind, Object argument) {
    if (kind == 'Z') return type == boolean.class;
    if (kind == 'I') return type == int.class;
    return argument == null ? !type.isPrimitive() : type.isInstance(argument);
  }
}
