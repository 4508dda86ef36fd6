// The renderer's two paths at 1280x720, offscreen, each against the plain GL
// way of drawing the same picture, so that each ratio is what the engine adds:
//
// - boxes: 500 lit boxes through the renderer (one instanced draw call)
//   against a plain instanced loop of the same boxes, which uploads each
//   box's placement and colour and draws them in one call;
// - interface: a play-screen sized interface (80 image quads and 400 glyph
//   quads in 41 commands) through the renderer against a plain loop that
//   uploads the same quads and draws each command with its texture.
//
// Each should cost at most 1.3 times its plain loop and, once warm, allocate
// no more than it: the GL driver's own allocations (some hundreds a frame on
// the software rasteriser, on its worker threads too) land on both sides.
// Each iteration times one renderer frame and then one plain frame,
// each finished with glFinish so that the drawing itself is counted, not only
// its submission. The reported time is the renderer's; the counters give both
// in microseconds, their ratio, and heap allocations (new and malloc) per
// frame of each side.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <glm/gtc/type_ptr.hpp>
#include <memory>
#include <vector>

#include "bench/Main.h"
#include "bench/SideBySide.h"
#include "engine/render/Camera.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr glm::ivec2 kScreen{1280, 720};
constexpr int kBoxes = 500;
constexpr int kImages = 80;
constexpr int kLabels = 40;
constexpr int kGlyphsPerLabel = 10;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 3;
constexpr engine::Color kBoxColor{0.8f, 0.5f, 0.3f, 1.0f};
const engine::Vec3 kSunDirection{0.36f, -0.72f, 0.6f};

engine::Vec3 boxPosition(int i) {
    return {static_cast<float>(i % 25) * 1.6f - 19.2f, static_cast<float>(i / 25) * 1.1f - 10.5f,
            30.0f};
}

void clearScreen() {
    glViewport(0, 0, kScreen.x, kScreen.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// An offscreen context, the renderer on it and an engine that draws with it.
class RenderRig {
public:
    bool open(benchmark::State& state) {
        window_ = engine::GlWindow::open(
            {.size = kScreen, .resizable = false, .vsync = false, .offscreen = true});
        if (!window_) {
            state.SkipWithError("no offscreen GL context");
            return false;
        }
        renderer_ = engine::Renderer::create();
        if (!renderer_) {
            state.SkipWithError("the renderer did not start");
            return false;
        }
        // The settings store is never opened, so no data folder of its own is needed.
        engine_ = std::make_unique<engine::Engine>(
            engine::EngineOptions{.dataDirectory = std::filesystem::temp_directory_path()});
        engine_->setScreenSize(engine::Vec2(kScreen));
        engine_->addSystem(*renderer_);
        return true;
    }
    ~RenderRig() {
        if (engine_) {
            engine_->removeSystem(*renderer_);
        }
    }

    engine::Engine& engine() { return *engine_; }
    engine::Renderer& renderer() { return *renderer_; }
    void swap() { window_->swap(); }

    // Times the renderer's frame against `plainFrame`, both warm.
    template <class PlainFrame>
    bench::SideBySide measure(benchmark::State& state, PlainFrame&& plainFrame) {
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            engine_->tick(kFrameTime);
            plainFrame();
        }
        glFinish();
        return bench::runSideBySide(
            state,
            [&] {
                engine_->tick(kFrameTime);
                glFinish();
            },
            [&] {
                plainFrame();
                glFinish();
            },
            [&] { swap(); });
    }

private:
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::Engine> engine_;
};

void report(benchmark::State& state, const bench::SideBySide& measured) {
    bench::reportTimes(state, measured, "renderer_us", "plain_us", 1e6);
    state.counters["allocations_per_frame"] =
        bench::meanPerIteration(static_cast<double>(measured.engineAllocations));
    // What the GL driver allocates on its own, for telling it from the renderer's.
    state.counters["plain_allocations"] =
        bench::meanPerIteration(static_cast<double>(measured.plainAllocations));
}

// The plain way of drawing many copies of one mesh: one program, one vertex
// array, each copy's matrix and colour uploaded every frame (the boxes could
// have moved) and one instanced draw call, with the renderer's lighting.
class PlainInstancedBoxes {
public:
    explicit PlainInstancedBoxes(const engine::MeshRef& mesh)
        : indexCount_(static_cast<GLsizei>(mesh->indices().size())) {
        program_.build("plain boxes", {R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
flat out vec3 vColor;
void main() {
    vNormal = mat3(aModel) * aNormal;
    vColor = aColor.rgb;
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)"},
                       {R"(
in vec3 vNormal;
flat in vec3 vColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    fragColor = vec4(vColor * (uAmbient + uLightColor * diffuse), 1.0);
}
)"},
                       {{"uViewProjection", &viewProjection_},
                        {"uLightDirection", &lightDirection_},
                        {"uLightColor", &lightColor_},
                        {"uAmbient", &ambient_}});
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(3, buffers_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(
            GL_ARRAY_BUFFER,
            static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(engine::Mesh::Vertex)),
            mesh->vertices().data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(
            0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Mesh::Vertex),
            reinterpret_cast<const void*>(offsetof(engine::Mesh::Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(
            1, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Mesh::Vertex),
            reinterpret_cast<const void*>(offsetof(engine::Mesh::Vertex, normal)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(uint32_t)),
                     mesh->indices().data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[2]);
        for (GLuint column = 0; column < 5; ++column) {
            glEnableVertexAttribArray(2 + column);
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
            glVertexAttribDivisor(2 + column, 1);
        }
        glBindVertexArray(0);
    }
    ~PlainInstancedBoxes() {
        glDeleteVertexArrays(1, &vertexArray_);
        glDeleteBuffers(3, buffers_);
    }

    void draw(const glm::mat4& viewProjection, const std::vector<glm::mat4>& models,
              const engine::RenderSettings& settings, const engine::Vec3& lightColor) {
        instances_.clear();
        for (const glm::mat4& model : models) {
            instances_.push_back({model, glm::vec4(kBoxColor.r, kBoxColor.g, kBoxColor.b, 1.0f)});
        }
        clearScreen();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        program_.use();
        glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
        const engine::Vec3 towards = glm::normalize(kSunDirection);
        glUniform3fv(lightDirection_, 1, glm::value_ptr(towards));
        glUniform3fv(lightColor_, 1, glm::value_ptr(lightColor));
        glUniform3f(ambient_, settings.ambient.r, settings.ambient.g, settings.ambient.b);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[2]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                     instances_.data(), GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances_.size()));
        glBindVertexArray(0);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
    }

private:
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
    };

    engine::GlProgram program_;
    GLint viewProjection_ = -1;
    GLint lightDirection_ = -1;
    GLint lightColor_ = -1;
    GLint ambient_ = -1;
    GLuint vertexArray_ = 0;
    GLuint buffers_[3] = {0, 0, 0};
    GLsizei indexCount_;
    std::vector<Instance> instances_;
};

void boxesAgainstPlainInstancing(benchmark::State& state) {
    RenderRig rig;
    if (!rig.open(state)) {
        return;
    }
    engine::World& world = rig.engine().world();
    auto& camera = world.createObject("Camera").addComponent<engine::Camera>();
    camera.background = engine::Camera::Background::SolidColor;
    camera.clearColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    auto& sun = world.createObject("Sun").addComponent<engine::Light>();
    sun.transform().setRotation(engine::quatLookRotation(kSunDirection));
    const engine::MeshRef box = engine::Mesh::box();
    std::vector<glm::mat4> models;
    for (int i = 0; i < kBoxes; ++i) {
        engine::GameObject& object = world.createObject("Box");
        object.transform().setPosition(boxPosition(i));
        object.transform().setEulerAngles({20.0f, static_cast<float>(i * 7), 0.0f});
        object.addComponent<engine::MeshRenderer>(box, engine::Material{.color = kBoxColor});
        models.push_back(object.transform().localToWorldMatrix());
    }
    PlainInstancedBoxes plain(box);
    const glm::mat4 viewProjection =
        camera.projectionMatrix(static_cast<float>(kScreen.x) / kScreen.y) * camera.viewMatrix();
    const engine::Vec3 lightColor = engine::Vec3(sun.color) * sun.intensity;

    const bench::SideBySide measured = rig.measure(
        state, [&] { plain.draw(viewProjection, models, rig.renderer().settings(), lightColor); });
    if (rig.renderer().meshDrawCalls() != 1) {
        state.SkipWithError("the boxes were not drawn in one instanced call");
        return;
    }
    report(state, measured);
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

    const engine::Bitmap& image() const { return image_; }
    const engine::Bitmap& atlas() const { return atlas_; }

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

// The plain way of drawing an interface: paint the same list, upload it, and
// draw each command with its texture, alpha blended, in screen pixels.
class PlainTexturedQuads {
public:
    explicit PlainTexturedQuads(InterfacePainter& painter) : painter_(painter) {
        program_.build("plain quads", {R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)"},
                       {R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)"},
                       {{"uScreenSize", &screenSize_}});
        glGenTextures(2, textures_);
        upload(textures_[0], painter.image(), GL_RGBA8, GL_RGBA,
               {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA});
        upload(textures_[1], painter.atlas(), GL_R8, GL_RED, {GL_ONE, GL_ONE, GL_ONE, GL_RED});
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(2, buffers_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(engine::UiVertex),
                              reinterpret_cast<const void*>(offsetof(engine::UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(engine::UiVertex),
                              reinterpret_cast<const void*>(offsetof(engine::UiVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(engine::UiVertex),
                              reinterpret_cast<const void*>(offsetof(engine::UiVertex, color)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBindVertexArray(0);
    }
    ~PlainTexturedQuads() {
        glDeleteVertexArrays(1, &vertexArray_);
        glDeleteBuffers(2, buffers_);
        glDeleteTextures(2, textures_);
    }

    void draw() {
        list_.clear();
        painter_.paint(engine::Vec2(kScreen), list_);
        clearScreen();
        program_.use();
        glUniform2f(screenSize_, static_cast<float>(kScreen.x), static_cast<float>(kScreen.y));
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list_.vertices.size() * sizeof(engine::UiVertex)),
                     list_.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list_.indices.size() * sizeof(uint32_t)),
                     list_.indices.data(), GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        for (const engine::UiDrawCommand& command : list_.commands) {
            glBindTexture(GL_TEXTURE_2D,
                          command.bitmap == &painter_.image() ? textures_[0] : textures_[1]);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(command.firstIndex * sizeof(uint32_t)));
        }
        glBindVertexArray(0);
        glDisable(GL_BLEND);
    }

private:
    static void upload(GLuint texture, const engine::Bitmap& bitmap, GLint internalFormat,
                       GLenum format, std::array<GLint, 4> swizzle) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, bitmap.width, bitmap.height, 0, format,
                     GL_UNSIGNED_BYTE, bitmap.pixels.data());
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    InterfacePainter& painter_;
    engine::UiDrawList list_;
    engine::GlProgram program_;
    GLint screenSize_ = -1;
    GLuint textures_[2] = {0, 0};
    GLuint vertexArray_ = 0;
    GLuint buffers_[2] = {0, 0};
};

// With no camera the renderer clears the screen and draws only the interface.
void interfaceAgainstPlainQuads(benchmark::State& state) {
    RenderRig rig;
    if (!rig.open(state)) {
        return;
    }
    InterfacePainter painter;
    rig.renderer().setUiPainter(&painter);
    PlainTexturedQuads plain(painter);
    const bench::SideBySide measured = rig.measure(state, [&] { plain.draw(); });
    rig.renderer().setUiPainter(nullptr);
    report(state, measured);
}

BENCHMARK(boxesAgainstPlainInstancing)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(interfaceAgainstPlainQuads)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(
        argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"});
}
