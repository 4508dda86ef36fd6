#pragma once

#include <string>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// Writes the pointer events it gets, as "label down 3" (label, kind,
// pointer id), to a list the test owns.
class PointerRecorder : public engine::Component, public engine::PointerHandler {
public:
    PointerRecorder(std::vector<std::string>& events, std::string label, uint8_t kinds)
        : events_(events), label_(std::move(label)), kinds_(kinds) {}

    uint8_t handledPointerEvents() const override { return kinds_; }

    engine::PointerEvent last;

protected:
    void onPointerDown(const engine::PointerEvent& event) override { write("down", event); }
    void onPointerDrag(const engine::PointerEvent& event) override { write("drag", event); }
    void onPointerUp(const engine::PointerEvent& event) override { write("up", event); }
    void onPointerLeave(const engine::PointerEvent& event) override { write("leave", event); }
    void onPointerClick(const engine::PointerEvent& event) override { write("click", event); }

private:
    void write(const char* kind, const engine::PointerEvent& event) {
        last = event;
        events_.push_back(label_ + " " + kind + " " + std::to_string(event.pointerId));
    }

    std::vector<std::string>& events_;
    std::string label_;
    uint8_t kinds_;
};

// The headless engine with one screen canvas at the reference resolution,
// so that canvas units are screen pixels until a test changes the screen.
class UiTest : public EngineTest {
protected:
    UiTest();

    // A rectangle under `parent` (the canvas when none) whose lower-left
    // corner sits at `lowerLeft` of the parent's lower-left corner.
    engine::RectTransform& Panel(const std::string& name, engine::Vec2 lowerLeft, engine::Vec2 size,
                                 engine::RectTransform* parent = nullptr);
    // The same with an Image that takes touches.
    engine::Image& ImagePanel(const std::string& name, engine::Vec2 lowerLeft, engine::Vec2 size,
                              engine::RectTransform* parent = nullptr);
    PointerRecorder& Record(engine::RectTransform& rect, std::string label,
                            uint8_t kinds = engine::kAllPointerEvents);

    // Feed one pointer change and run a frame.
    void Down(engine::Vec2 position, int32_t pointerId = engine::kMousePointerId);
    void Move(engine::Vec2 position, int32_t pointerId = engine::kMousePointerId);
    void Up(engine::Vec2 position, int32_t pointerId = engine::kMousePointerId);
    // The events recorded since the last call.
    std::vector<std::string> Take();

    engine::RectTransform& canvasRect;
    engine::Canvas& canvas;
    std::vector<std::string> events;
};

}  // namespace testing_support
