package spacesandbox.testhost;

import java.util.ArrayList;
import java.util.List;
import spacesandbox.engine.EnginePlayer;

/**
 * A host activity for the tests. It offers every method of the host
 * contract, writes down each call with its arguments ("changeState(4)"),
 * answers the values set in its fields, throws from the method named in
 * {@code throwing}, and can report a watched video the way the real host
 * does: from a thread of its own, through the engine's native entry point.
 */
public final class RecordingActivity {
    public int status;
    public boolean adProj;
    public boolean reward;
    public int plan;
    public String channel = "";
    public int age;
    /** The text of the latest showTip. */
    public String lastTip;
    /** The method that throws instead of answering; empty for none. */
    public String throwing = "";
    /** Whether openVideo reports success at once, as after a watched video. */
    public boolean rewardOnOpenVideo;
    /** The scene object that "RewardSuccess" is sent to. */
    public String rewardTarget = "RewardNode";

    private final List<String> calls = new ArrayList<>();

    /** The calls since the last take, oldest first. */
    public synchronized String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    /** Sends a message to a scene object from a new host thread, and waits for the send. */
    public static void sendFromHostThread(String objectName, String operation, String text)
            throws InterruptedException {
        Thread sender = new Thread(() -> EnginePlayer.sendMessage(objectName, operation, text));
        sender.start();
        sender.join();
    }

    public void sendRewardSuccess() throws InterruptedException {
        sendFromHostThread(rewardTarget, "RewardSuccess", "");
    }

    public int getStatus() { return enter("getStatus", "", status); }
    public boolean getAdProj() { return enter("getAdProj", "", adProj); }
    public boolean getReward() { return enter("getReward", "", reward); }
    public String getChannel() { return enter("getChannel", "", channel); }
    public int getAge() { return enter("getAge", "", age); }
    public int getPlan() { return enter("getPlan", "", plan); }

    public void changeState(int num) { enter("changeState", String.valueOf(num), null); }
    public void showTip(String s) {
        enter("showTip", s, null);
        lastTip = s;
    }
    public void exit() { enter("exit", "", null); }
    public void moreGame() { enter("moreGame", "", null); }
    public void clickYS() { enter("clickYS", "", null); }
    public void clickAge() { enter("clickAge", "", null); }
    public void wuchu() { enter("wuchu", "", null); }
    public void openNativeIcon() { enter("openNativeIcon", "", null); }
    public void closeNativeIcon() { enter("closeNativeIcon", "", null); }

    public void openVideo() throws InterruptedException {
        enter("openVideo", "", null);
        if (rewardOnOpenVideo) {
            sendRewardSuccess();
        }
    }

    private synchronized <T> T enter(String method, String arguments, T answer) {
        calls.add(method + "(" + arguments + ")");
        if (method.equals(throwing)) {
            throw new IllegalStateException(method + " failed on purpose");
        }
        return answer;
    }
}
