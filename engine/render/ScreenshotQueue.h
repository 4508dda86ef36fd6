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
// copies it out of the mapped buffer the right way up, encodes and writes
// the file, and logs it (or why it could not be written) once the buffer is
// unmapped whole. Requests, polls
// and the reports of what was written all belong to the thread that owns
// the GL context, which maps and unmaps the buffers.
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
    // Once a frame: unmaps the buffers the writer has copied, hands the
    // frames read back to the writer and reports the files written since
    // the last call. Never waits.
    void poll();
    // Waits until every picture asked for is written, and reports them.
    void finish();

private:
    struct Reading {
        std::unique_ptr<FrameReadback> readback;
        Request request;
    };
    // A frame read back, from its mapped buffer to its file.
    struct Job {
        Request request;
        // The GL thread's: mapped until the worker has copied it out.
        std::unique_ptr<FrameReadback> readback;
        glm::ivec2 size{0};
        // The mapped pixels; none when the buffer could not be read.
        const uint8_t* pixels = nullptr;
        // The worker's copy is done, and the GL thread's unmap has said
        // whether the pixels held while they were read.
        bool copied = false;
        bool checked = false;
        bool intact = false;
    };
    struct Written {
        Request request;
        bool written;
    };

    // The oldest frame read back, mapped, to the writer; waits for its copy.
    void handOverOldest();
    // Unmaps the buffers the writer has copied out, and tells it whether
    // their pixels held.
    void unmapCopied();
    // Waits until at most `unwritten` pictures are left to write, unmapping
    // meanwhile the buffers the writer has copied.
    void waitForWriter(size_t unwritten);
    // Waits, when the queue is full, until the writer has written one.
    void makeRoom();
    void report();
    void writeLoop();
    // The worker's copy of a job's mapped pixels, the right way up. A file
    // written from pixels the GL thread then finds lost is taken away.
    Bitmap copyOut(Job& job);

    const size_t capacity_;
    const Writer writer_;
    // Frames being read back, oldest first; only the GL thread's.
    std::deque<Reading> reading_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable progress_;
    // Handed to the writer and not yet written, oldest first.
    std::deque<std::shared_ptr<Job>> toWrite_;
    // Handed over with their buffers still mapped.
    std::vector<std::shared_ptr<Job>> mapped_;
    // Pictures handed to the writer and not yet written (those waiting and
    // the one being written).
    size_t unwritten_ = 0;
    std::vector<Written> written_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
