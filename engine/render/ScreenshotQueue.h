#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/image/Bitmap.h"
#include "engine/render/FrameReadback.h"

namespace engine {

// Pictures of the drawn frame kept as PNG files without holding up the
// frames: the frame is read back through a pixel buffer, and a worker thread
// turns the rows the right way up, encodes and writes the file, and logs it
// (or why it could not be written). Requests, polls and the reports of what
// was written all belong to the thread that owns the GL context.
class ScreenshotQueue {
public:
    // Writes a picture (rows from the top) to a file; false, with a log
    // line, when it cannot. Called on the worker thread.
    using Writer = std::function<bool(const Bitmap& picture, const std::filesystem::path& path)>;

    struct Request {
        std::filesystem::path path;
        // Told whether the file was written, from poll() or finish(); may be
        // empty.
        std::function<void(bool written)> done;
    };

    // How many pictures are held at most, read back or waiting to be
    // written; a request beyond them waits for the writer rather than
    // losing a picture.
    static constexpr size_t kDefaultCapacity = 4;

    explicit ScreenshotQueue(size_t capacity = kDefaultCapacity, Writer writer = {});
    // Finishes what was asked for first, so the GL context must still be
    // there.
    ~ScreenshotQueue();
    ScreenshotQueue(const ScreenshotQueue&) = delete;
    ScreenshotQueue& operator=(const ScreenshotQueue&) = delete;

    // Takes the bound framebuffer's `size` pixels (from its lower-left
    // corner) as drawn so far: call it after the frame is drawn, before it
    // is shown.
    void request(glm::ivec2 size, Request request);
    // Once a frame: hands the frames read back to the writer and reports the
    // files written since the last call. Never waits.
    void poll();
    // Waits until every picture asked for is written, and reports them.
    void finish();

private:
    struct Reading {
        std::unique_ptr<FrameReadback> readback;
        Request request;
    };
    struct Written {
        Request request;
        bool written;
    };

    // The oldest frame read back, to the writer; waits for its copy.
    void handOverOldest();
    // Waits, when the queue is full, until the writer has written one.
    void makeRoom();
    void report();
    void writeLoop();

    const size_t capacity_;
    const Writer writer_;
    // Frames being read back, oldest first; only the GL thread's.
    std::deque<Reading> reading_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable progress_;
    // Handed to the writer and not yet written, oldest first.
    std::deque<std::pair<Bitmap, Request>> toWrite_;
    // Pictures handed to the writer and not yet written (those waiting and
    // the one being written).
    size_t unwritten_ = 0;
    std::vector<Written> written_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
