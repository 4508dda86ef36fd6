#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ScreenshotQueue.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/FullDevice.h"

namespace testing_support {
namespace {

using engine::ScreenshotQueue;

const engine::Color kBackground = FromRgb(26, 51, 77);

// Screenshots of frames drawn into an offscreen window, taken as the game's
// window loop takes them: after the frame is drawn, before it is shown.
class ScreenshotQueueTest : public RenderTest {
protected:
    // A red box right of the middle and a green one above it: a picture
    // turned or mirrored on its way to the file shows.
    void SetUp() override {
        RenderTest::SetUp();
        AddCamera({0, 0, -10}, kBackground);
        AddBox({3, 0, 0}, engine::Color(1, 0, 0, 1));
        AddBox({0, 2, 0}, engine::Color(0, 1, 0, 1));
    }

    void AddBox(const engine::Vec3& position, engine::Color color) {
        engine::GameObject& object = world().createObject("Box");
        object.transform().setPosition(position);
        object.addComponent<engine::MeshRenderer>(engine::Mesh::box(),
                                                  engine::Material{.color = color});
    }

    // Shows the frame drawn, and waits until the GL has carried out every
    // command so far, the copies of the frames read back included.
    void ShowAndSettle() {
        window_->swap();
        glFinish();
    }

    ScreenshotQueue::Request RequestFor(const std::filesystem::path& path) {
        return {.path = path, .done = [this, path](bool written) {
                    reports.push_back({path, written});
                }};
    }

    struct Report {
        std::filesystem::path path;
        bool written;
        bool operator==(const Report&) const = default;
        friend void PrintTo(const Report& report, std::ostream* os) {
            *os << report.path << (report.written ? " written" : " not written");
        }
    };
    std::vector<Report> reports;
};

TEST_F(ScreenshotQueueTest, WritesTheFrameAsDrawnAndReportsIt) {
    const std::filesystem::path path = dataDirectory() / "shots" / "frame.png";
    ScreenshotQueue queue;
    Step();
    const engine::Bitmap drawn = engine::Screenshot::readFramebuffer(kSize);
    queue.request(kSize, RequestFor(path));
    ShowAndSettle();
    EXPECT_TRUE(reports.empty()) << "reported before the next poll";
    queue.finish();

    EXPECT_EQ(reports, (std::vector<Report>{{path, true}}));
    EXPECT_TRUE(log.contains("screenshot saved: " + path.string()));
    const engine::Bitmap kept = ReadPng(path);
    ASSERT_EQ(kept.width, kSize.x);
    ASSERT_EQ(kept.height, kSize.y);
    EXPECT_TRUE(kept.pixels == drawn.pixels) << "the file differs from the frame read at once";
    // 10 m away with a 60 degree view, 1 m is about 10 pixels.
    EXPECT_GT(Pixel(kept, 80 + 31, 60).r, 0);
    EXPECT_EQ(Pixel(kept, 80 - 31, 60), ToRgb(kBackground));
    EXPECT_GT(Pixel(kept, 80, 60 - 21).g, 0);
    EXPECT_EQ(Pixel(kept, 80, 60 + 21), ToRgb(kBackground));
}

// The writer holds the picture until the test lets it go, unless it is
// called on the test's own thread, where holding it would never end.
TEST_F(ScreenshotQueueTest, WritesOnItsOwnThreadWhileTheFramesGoOn) {
    const std::thread::id testThread = std::this_thread::get_id();
    std::promise<std::thread::id> writerThread;
    std::promise<void> letGo;
    std::shared_future<void> letGoLater = letGo.get_future().share();
    ScreenshotQueue queue(ScreenshotQueue::kDefaultCapacity,
                          [&](const engine::Bitmap& picture, const std::filesystem::path& path) {
                              writerThread.set_value(std::this_thread::get_id());
                              if (std::this_thread::get_id() != testThread) {
                                  letGoLater.wait();
                              }
                              return engine::Screenshot::writePng(picture, path);
                          });
    const std::filesystem::path path = dataDirectory() / "held.png";
    Step();
    queue.request(kSize, RequestFor(path));
    ShowAndSettle();
    queue.poll();
    EXPECT_NE(writerThread.get_future().get(), testThread);

    for (int frame = 0; frame < 3; ++frame) {
        Step();
        ShowAndSettle();
        queue.poll();
    }
    EXPECT_TRUE(reports.empty()) << "reported as written while the writer holds it";
    EXPECT_FALSE(std::filesystem::exists(path));

    letGo.set_value();
    queue.finish();
    EXPECT_EQ(reports, (std::vector<Report>{{path, true}}));
    EXPECT_EQ(ReadPng(path).width, kSize.x);
}

// However many are asked for at once, each gives its file, in the order
// asked; but no more than the queue's capacity are held at a time.
TEST_F(ScreenshotQueueTest, EveryRequestGivesAFileAndTheQueueStaysBounded) {
    constexpr int kCapacity = 2;
    std::atomic<int> writes{0};
    ScreenshotQueue queue(static_cast<size_t>(kCapacity),
                          [&](const engine::Bitmap& picture, const std::filesystem::path& path) {
                              const bool written = engine::Screenshot::writePng(picture, path);
                              ++writes;
                              return written;
                          });
    std::vector<Report> expected;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        for (int shot = 0; shot < 2; ++shot) {
            const auto path = dataDirectory() / (std::to_string(frame * 2 + shot) + ".png");
            queue.request(kSize, RequestFor(path));
            expected.push_back({path, true});
            EXPECT_GE(writes.load(), static_cast<int>(expected.size()) - kCapacity)
                << "more than " << kCapacity << " held after request " << expected.size();
        }
        window_->swap();
        queue.poll();
    }
    queue.finish();
    EXPECT_EQ(reports, expected);
    for (const Report& report : expected) {
        EXPECT_EQ(ReadPng(report.path).height, kSize.y) << report.path;
    }
}

TEST_F(ScreenshotQueueTest, TheEndOfTheQueueWaitsForEveryFile) {
    const std::filesystem::path finished = dataDirectory() / "finished.png";
    const std::filesystem::path last = dataDirectory() / "last.png";
    {
        ScreenshotQueue queue;
        Step();
        queue.request(kSize, RequestFor(finished));
        queue.finish();
        EXPECT_EQ(reports, (std::vector<Report>{{finished, true}}));
        EXPECT_EQ(ReadPng(finished).width, kSize.x);

        Step();
        queue.request(kSize, {.path = last, .done = {}});
    }
    EXPECT_EQ(ReadPng(last).width, kSize.x) << "the queue went before writing its picture";
}

// Each failure is reported as not written, with the reason in the log.
TEST_F(ScreenshotQueueTest, WhatCannotBeWrittenIsReportedWithTheReason) {
    struct Case {
        std::filesystem::path path;
        glm::ivec2 size;
        std::string line;
    };
    const std::filesystem::path blocker = dataDirectory() / "not-a-folder";
    std::ofstream(blocker) << "a file";
    std::vector<Case> cases = {
        {blocker / "shot.png", kSize, "cannot make the folder " + blocker.string() + ": "},
        {dataDirectory() / "empty.png",
         {0, 0},
         "cannot write " + (dataDirectory() / "empty.png").string() +
             ": the picture is empty or malformed"},
    };
    std::string whyNot;
    const std::optional<std::filesystem::path> full =
        makeFullDevice(dataDirectory(), whyNot, "full");
    if (full) {
        cases.push_back(
            {*full, kSize, "cannot write " + full->string() + ": No space left on device"});
    }
    ScreenshotQueue queue;
    Step();
    for (const Case& each : cases) {
        queue.request(each.size, RequestFor(each.path));
    }
    queue.finish();

    ASSERT_EQ(reports.size(), cases.size());
    const auto texts = log.texts();
    for (size_t at = 0; at < cases.size(); ++at) {
        EXPECT_EQ(reports[at], (Report{cases[at].path, false}));
        EXPECT_TRUE(
            std::any_of(texts.begin(), texts.end(),
                        [&](const std::string& line) { return line.starts_with(cases[at].line); }))
            << cases[at].line << " not in " << ::testing::PrintToString(texts);
    }
    if (full) {
        EXPECT_TRUE(std::filesystem::is_character_file(*full)) << "the device was deleted";
    }
}

}  // namespace
}  // namespace testing_support
