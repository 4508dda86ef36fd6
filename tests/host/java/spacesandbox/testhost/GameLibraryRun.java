package spacesandbox.testhost;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;
import spacesandbox.engine.EnginePlayer;

/**
 * The game library as an Android app uses it: loaded by name, then run twice
 * (an activity made again in the same process) on a game thread of the
 * app's, with a recording activity as the current one. Exits 0 when the
 * game behaved as the host contract says, 1 with the reasons otherwise.
 *
 * <p>Arguments: the game's own, to which each run adds its data folder and
 * log file.
 */
public final class GameLibraryRun {
    private final List<String> failures = new ArrayList<>();

    public static void main(String[] args) throws Exception {
        System.loadLibrary("space-sandbox-jni");
        System.exit(new GameLibraryRun().check(args));
    }

    private int check(String[] gameArguments) throws Exception {
        RecordingActivity activity = new RecordingActivity();
        activity.channel = "xiaomi";
        expect(EnginePlayer.runGame(activity, new String[] {"--frames"}) == 2,
                "a command line the game refuses does not end the run with status 2");
        for (int run = 1; run <= 2; ++run) {
            Path data = Files.createTempDirectory("space-sandbox-run");
            try {
                runGame("run " + run, activity, data, gameArguments);
            } finally {
                deleteTree(data);
            }
        }
        failures.forEach(failure -> System.err.println("GameLibraryRun: " + failure));
        return failures.isEmpty() ? 0 : 1;
    }

    private void runGame(String name, RecordingActivity activity, Path data, String[] gameArguments)
            throws Exception {
        EnginePlayer.currentActivity = null;
        // Sent while no game runs (a video that ended as the game started):
        // the game must still receive it, on its own thread, in its first frame.
        activity.sendRewardSuccess();

        Path log = data.resolve("game.log");
        List<String> arguments = new ArrayList<>(List.of(gameArguments));
        arguments.addAll(List.of("--data-dir", data.toString(), "--log-file", log.toString()));
        int[] status = {-1};
        Thread game = new Thread(
                () -> status[0] = EnginePlayer.runGame(activity, arguments.toArray(new String[0])),
                "GameThread");
        game.start();
        game.join();

        List<String> lines = Files.readAllLines(log, StandardCharsets.UTF_8).stream()
                .map(GameLibraryRun::withoutTimeStamp)
                .toList();
        expect(status[0] == 0, name + ": the game's exit status is " + status[0]);
        expect(EnginePlayer.currentActivity == activity,
                name + ": the activity given did not become the current one");
        List<String> calls = List.of(activity.takeCalls());
        expect(calls.contains("getChannel()"),
                name + ": the game did not ask the activity for its channel; its calls: " + calls);
        // The advisory passes (3 s) and the menu opens: screen 1.
        expect(calls.contains("changeState(1)"),
                name + ": the menu did not report its screen; the activity's calls: " + calls);
        expect(lines.stream().filter("RewardSuccess"::equals).count() == 1,
                name + ": the reward node did not log one \"RewardSuccess\"; the log: " + lines);
        // The library finds the assets beside itself, not beside the JVM.
        expect(lines.stream().noneMatch(line -> line.contains("no packaged assets")),
                name + ": the game library found no packaged assets; the log: " + lines);
    }

    /** A log line's message: what follows its date and time. */
    private static String withoutTimeStamp(String line) {
        String[] parts = line.split(" ", 3);
        return parts.length == 3 ? parts[2] : line;
    }

    private void expect(boolean condition, String failure) {
        if (!condition) {
            failures.add(failure);
        }
    }

    private static void deleteTree(Path root) throws IOException {
        try (Stream<Path> paths = Files.walk(root)) {
            for (Path path : paths.sorted(Comparator.reverseOrder()).toList()) {
                Files.delete(path);
            }
        }
    }
}
