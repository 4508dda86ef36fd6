// The game as the shared library an Android app loads. Loading it makes the
// host bridge, on the loading thread because that thread's class loader
// sees the player class, and binds the player class's runGame, which runs
// the whole game on the calling thread with the activity it is given.
// docs/host-contract.md says what the Java side declares and calls.
#include <jni.h>

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/core/Log.h"
#include "engine/host/JniHost.h"
#include "engine/host/JniStrings.h"

namespace {

constexpr const char* kRunGameSignature = "(Ljava/lang/Object;[Ljava/lang/String;)I";

JavaVM* javaVm = nullptr;
std::atomic<bool> running{false};

// The bridge of the next run: made by JNI_OnLoad, and again after each run,
// so that a message the host sends while no game runs waits for the next.
// Never destroyed: the process may end while Java threads still run.
std::mutex nextHostMutex;
auto* const nextHost = new std::unique_ptr<engine::JniHost>;

// Runs on the loading thread or in a native method of the player class:
// either way the thread's class loader sees the class.
void makeNextHost() {
    std::lock_guard lock(nextHostMutex);
    if (!*nextHost) {
        *nextHost = std::make_unique<engine::JniHost>(javaVm);
    }
}

std::unique_ptr<engine::JniHost> takeNextHost() {
    std::lock_guard lock(nextHostMutex);
    return std::move(*nextHost);
}

int runWith(JNIEnv* env, jobject activity, jobjectArray arguments) {
    const std::vector<std::string> texts = engine::jni::utf8Strings(env, arguments);
    const app::ParseResult parsed =
        app::parseCommandLine(std::vector<std::string_view>(texts.begin(), texts.end()));
    if (!parsed.options) {
        engine::Log::error("EnginePlayer.runGame: " + parsed.error);
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        engine::Log::info(app::usageText());
        return 0;
    }
    if (options.logFile && !engine::Log::openFile(*options.logFile)) {
        return 1;
    }
    std::unique_ptr<engine::JniHost> host = takeNextHost();
    host->setCurrentActivity(activity);
    const int status = app::runGame(options, std::move(host));
    if (options.logFile) {
        engine::Log::closeFile();
    }
    return status;
}

// EnginePlayer.runGame(Object activity, String[] arguments): the game's
// exit status. Nothing may unwind into the JVM, so a C++ exception ends the
// run here.
jint JNICALL runGame(JNIEnv* env, jclass, jobject activity, jobjectArray arguments) {
    if (running.exchange(true)) {
        engine::Log::error("EnginePlayer.runGame: the game is already running on another thread");
        return 1;
    }
    int status = 1;
    try {
        status = runWith(env, activity, arguments);
    } catch (const std::exception& error) {
        engine::Log::error(std::string("EnginePlayer.runGame: the game stopped: ") + error.what());
    }
    makeNextHost();
    running = false;
    return status;
}

}  // namespace

// A player class without runGame is logged, and then the app's call of it
// throws UnsatisfiedLinkError. The load itself never fails: the JVM would
// unload the library under the natives the bridge has just bound.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    javaVm = vm;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return JNI_ERR;
    }
    makeNextHost();
    jclass player = env->FindClass(engine::JniHost::kPlayerClass);
    if (!player) {
        env->ExceptionClear();  // the bridge has logged the missing class
        return JNI_VERSION_1_6;
    }
    const JNINativeMethod entry{const_cast<char*>("runGame"), const_cast<char*>(kRunGameSignature),
                                reinterpret_cast<void*>(&runGame)};
    if (env->RegisterNatives(player, &entry, 1) != JNI_OK) {
        env->ExceptionClear();
        engine::Log::error(std::string("the game library: ") + engine::JniHost::kPlayerClass +
                           " declares no static native int runGame(Object, String[])");
    }
    env->DeleteLocalRef(player);
    return JNI_VERSION_1_6;
}
