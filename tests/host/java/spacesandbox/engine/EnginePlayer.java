package spacesandbox.engine;

/**
 * The engine's player class as the host bridge sees it, for the tests: the
 * bridge reads the activity from {@code currentActivity} and registers the
 * native entry point {@code sendMessage}; the game library registers
 * {@code runGame} when it is loaded.
 */
public final class EnginePlayer {
    public static Object currentActivity;

    public static native void sendMessage(String objectName, String operation, String text);

    /** Runs the game on this thread with {@code activity} as the current one; its exit status. */
    public static native int runGame(Object activity, String[] arguments);

    private EnginePlayer() {}
}
