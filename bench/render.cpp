// One rendered frame at 1280x720, offscreen: 500 lit boxes through the
// renderer with a full interface on top (80 image quads and 400 glyph quads),
// against a plain GL loop drawing the same boxes with one draw call each.
// The renderer's frame should cost at most 1.5 times the loop and allocate
// nothing once warm.
//
// Each iteration times one renderer frame and then one loop, each finished
// with glFinish so that the drawing itself is counted, not only its
// submission. The reported time is the renderer's; the counters give both in
// microseconds, their ratio, and heap allocations per renderer frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "bench/SideBySide.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr glm::ivec2 kScreen{1280, 720};
constexpr int kBoxes = 500;
constexpr int kImages = 80;
constexpr int kLabels = 40;
constexpr int kGlyphsPerLabel = 10;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 3;
constexpr int kRepetitions = 5;

engine::Vec3 boxPosition(int i) {
    return {static_cast<float>(i % 25) * 1.6f - 19.2f, static_cast<float>(i / 25) * 1.1f - 10.5f,
            30.0f};
}

// An interface of the size the play scene shows: images one command each,
// labels one command of glyphs each, rebuilt every frame as a canvas does.
class InterfacePainter : public engine::UiPainter {
public:
    InterfacePainter() {
        image_.width = image_.height = 64;
        image_.pixels.assign(64 * 64 * 4, 200);
        atlas_.width = atlas_.height = 256;
        atlas_.format = engine::Bitmap::Format::Alpha8;
        atlas_.pixels.assign(256 * 256, 255);
    }

    void paint(engine::Vec2, engine::UiDrawList& out) override {
        for (int i = 0; i < kImages; ++i) {
            const engine::Vec2 at{static_cast<float>(i % 16) * 78.0f,
                                  static_cast<float>(i / 16) * 70.0f};
            quad(out, at, {64, 64}, &image_, true);
        }
        for (int label = 0; label < kLabels; ++label) {
            const engine::Vec2 at{static_cast<float>(label % 4) * 300.0f + 20.0f,
                                  400.0f + static_cast<float>(label / 4) * 30.0f};
            for (int g = 0; g < kGlyphsPerLabel; ++g) {
                quad(out, at + engine::Vec2(static_cast<float>(g) * 18.0f, 0.0f), {16, 22}, &atlas_,
                     g == 0);
            }
        }
    }

private:
    static void quad(engine::UiDrawList& out, engine::Vec2 at, engine::Vec2 size,
                     const engine::Bitmap* bitmap, bool newCommand) {
        const auto first = static_cast<uint32_t>(out.vertices.size());
        const engine::Color color{1.0f, 1.0f, 1.0f, 0.9f};
        out.vertices.push_back({at, {0, 1}, color});
        out.vertices.push_back({at + engine::Vec2(size.x, 0), {1, 1}, color});
        out.vertices.push_back({at + size, {1, 0}, color});
        out.vertices.push_back({at + engine::Vec2(0, size.y), {0, 0}, color});
        if (newCommand) {
            out.commands.push_back({bitmap, static_cast<uint32_t>(out.indices.size()), 0});
        }
        out.indices.insert(out.indices.end(),
                           {first, first + 1, first + 2, first, first + 2, first + 3});
        out.commands.back().indexCount += 6;
    }

    engine::Bitmap image_;
    engine::Bitmap atlas_;
};

// The least the boxes could cost: one program, one mesh, a draw call per box
// with its matrix and colour as uniforms, the same lighting.
class PlainBoxLoop {
public:
    explicit PlainBoxLoop(const engine::MeshRef& mesh)
        : indexCount_(static_cast<GLsizei>(mesh->indices().size())) {
        program_.build("plain", R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
out vec3 vNormal;
void main() {
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)",
                       R"(#version 330 core
in vec3 vNormal;
uniform vec3 uColor;
uniform vec3 uLightDirection;
out vec4 fragColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    fragColor = vec4(uColor * (vec3(0.22, 0.24, 0.3) + diffuse), 1.0);
}
)");
        viewProjection_ = program_.uniform("uViewProjection");
        model_ = program_.uniform("uModel");
        color_ = program_.uniform("uColor");
        lightDirection_ = program_.uniform("uLightDirection");
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(2, buffers_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(
            GL_ARRAY_BUFFER,
            static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(engine::Mesh::Vertex)),
            mesh->vertices().data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Mesh::Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Mesh::Vertex),
                              reinterpret_cast<const void*>(sizeof(engine::Vec3)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(uint32_t)),
                     mesh->indices().data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
    }
    ~PlainBoxLoop() {
        glDeleteVertexArrays(1, &vertexArray_);
        glDeleteBuffers(2, buffers_);
    }

    void draw(const glm::mat4& viewProjection, const std::vector<glm::mat4>& models) {
        glViewport(0, 0, kScreen.x, kScreen.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        program_.use();
        glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3f(lightDirection_, 0.36f, -0.72f, 0.6f);
        glBindVertexArray(vertexArray_);
        for (const glm::mat4& model : models) {
            glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
            glUniform3f(color_, 0.8f, 0.5f, 0.3f);
            glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
        }
        glBindVertexArray(0);
    }

private:
    engine::GlProgram program_;
    GLint viewProjection_ = -1;
    GLint model_ = -1;
    GLint color_ = -1;
    GLint lightDirection_ = -1;
    GLuint vertexArray_ = 0;
    GLuint buffers_[2] = {0, 0};
    GLsizei indexCount_;
};

void rendererAgainstPlainLoop(benchmark::State& state) {
    auto window = engine::GlWindow::open(
        {.size = kScreen, .resizable = false, .vsync = false, .offscreen = true});
    if (!window) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    auto renderer = engine::Renderer::create();
    if (!renderer) {
        state.SkipWithError("the renderer did not start");
        return;
    }
    {
        // The settings store is never opened, so no data folder of its own is needed.
        engine::Engine engine({.dataDirectory = std::filesystem::temp_directory_path()});
        engine.setScreenSize(engine::Vec2(kScreen));
        engine.addSystem(*renderer);
        InterfacePainter painter;
        renderer->setUiPainter(&painter);

        engine::GameObject& cameraObject = engine.world().createObject("Camera");
        auto& camera = cameraObject.addComponent<engine::Camera>();
        camera.background = engine::Camera::Background::SolidColor;
        engine.world().createObject("Sun").addComponent<engine::Light>().transform().setRotation(
            engine::quatLookRotation({0.36f, -0.72f, 0.6f}));
        const engine::MeshRef box = engine::Mesh::box();
        std::vector<glm::mat4> models;
        for (int i = 0; i < kBoxes; ++i) {
            engine::GameObject& object = engine.world().createObject("Box");
            object.transform().setPosition(boxPosition(i));
            object.transform().setEulerAngles({20.0f, static_cast<float>(i * 7), 0.0f});
            object.addComponent<engine::MeshRenderer>(
                box, engine::Material{.color = {0.8f, 0.5f, 0.3f, 1.0f}});
            models.push_back(object.transform().localToWorldMatrix());
        }
        PlainBoxLoop plain(box);
        const glm::mat4 viewProjection =
            camera.projectionMatrix(static_cast<float>(kScreen.x) / kScreen.y) *
            camera.viewMatrix();

        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            engine.tick(kFrameTime);
            plain.draw(viewProjection, models);
        }
        glFinish();

        const bench::SideBySide measured = bench::runSideBySide(
            state,
            [&] {
                engine.tick(kFrameTime);
                glFinish();
            },
            [&] {
                plain.draw(viewProjection, models);
                glFinish();
            },
            [&] { window->swap(); });
        if (renderer->meshDrawCalls() != 1) {
            state.SkipWithError("the boxes were not drawn in one instanced call");
        }
        bench::reportTimes(state, measured, "renderer_us", "plain_loop_us", 1e6);
        state.counters["allocations_per_frame"] =
            bench::meanPerIteration(static_cast<double>(measured.engineAllocations));
        engine.removeSystem(*renderer);
    }
}

BENCHMARK(rendererAgainstPlainLoop)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
