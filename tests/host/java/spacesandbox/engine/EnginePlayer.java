package spacesandbox.engine;

/**
 * The engine's player class as the host bridge sees it, for the tests: the
 * bridge reads the activity from {@code currentActivity} and registers the
 * native entry point {@code sendMessage}.
 */
public final class EnginePlayer {
    public static Object currentActivity;

    public static native void sendMessage(String objectName, String operation, String text);

    private EnginePlayer() {}
}
