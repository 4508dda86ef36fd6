#include "engine/render/detail/MeshPass.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/ShadowPass.h"
#include "engine/render/detail/SharedCorners.h"
#include "engine/render/detail/StreamBuffer.h"
#include "engine/render/detail/ViewFrustum.h"

namespace engine {
namespace {

// The light on a surface of the given normal, colour and emission: that of
// the sky above it and of the ground below, and the share `sunlight` (0 to
// 1) of the sun's that is not shadowed.
constexpr std::string_view kLighting = R"(
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uGroundAmbient;
vec3 sunOn(vec3 n, vec3 color) {
    return color * uLightColor * max(dot(n, -uLightDirection), 0.0);
}
vec4 lit(vec3 normal, vec4 color, vec3 emission, float sunlight) {
    vec3 n = normalize(normal);
    vec3 ambient = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5);
    return vec4(color.rgb * ambient + sunOn(n, color.rgb) * sunlight + emission, color.a);
}
)";

// The share of the sun that reaches a point of the shadowed variants, from
// its place in the shadow map: one comparison in the sampler, which blends
// those of the four nearest texels, so the edges are soft. (Four such taps
// cost a software rasteriser 15 ms of processor time a frame of the
// 200-unit fight; one costs a few.) The shadows fade out towards the map's
// rim, so that the part of the view they cover ends in no line.
constexpr std::string_view kShadowing = R"(
#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
in vec3 vShadow;
float sunlight() {
    vec2 fromMiddle = abs(vShadow.xy - 0.5) * 2.0;
    float fade = smoothstep(0.8, 1.0, max(fromMiddle.x, fromMiddle.y));
    // A branch, not a select: a software rasteriser skips the look-up for
    // the blocks of pixels that are all past the map.
    float lit = 1.0;
    if (fade < 1.0 && vShadow.z < 1.0) {
        lit = mix(texture(uShadowMap, vShadow), 1.0, fade);
    }
    return lit;
}
#else
float sunlight() {
    return 1.0;
}
#endif
)";

// The fog variants are compiled with FOG defined, those of faceted meshes
// with FACETED, and of faceted copies laid in panels with PANELS as well:
// the others, most of them, carry nothing over a triangle but its colour.
// Colour and emission are the same over a whole copy, so they
// are not interpolated. A faceted triangle's light is the same all over it:
// it is worked out a vertex at a time and taken from the triangle's last
// vertex, so the software rasteriser carries one colour over the triangle
// in place of ten numbers and has nothing to light a pixel, and the faces
// may share their corners (SharedCorners). The shadowed variants (SHADOWS)
// carry the sun's part apart, which a pixel takes its share of.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aEmission;
uniform mat4 uViewProjection;
#if defined(FOG) || defined(PANELS)
out vec3 vWorld;
#endif
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
out vec3 vShadow;
#endif
#ifdef FACETED
flat out vec4 vLit;
#ifdef SHADOWS
flat out vec3 vSun;
#endif
#endif
#ifdef PANELS
flat out vec4 vPanels;
#endif
#ifndef FACETED
out vec3 vNormal;
flat out vec4 vColor;
flat out vec3 vEmission;
#endif
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
#if defined(FOG) || defined(PANELS)
    vWorld = world.xyz;
#endif
#ifdef SHADOWS
    vShadow = (uShadowMatrix * world).xyz;
#endif
    vec3 normal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
#ifdef FACETED
#ifdef SHADOWS
    vLit = lit(normal, aColor, aEmission.rgb, 0.0);
    vSun = sunOn(normalize(normal), aColor.rgb);
#else
    vLit = lit(normal, aColor, aEmission.rgb, 1.0);
#endif
#endif
#ifdef PANELS
    vPanels = vec4(abs(normalize(normal)), aEmission.a);
#endif
#ifndef FACETED
    vNormal = normal;
    vColor = aColor;
    vEmission = aEmission.rgb;
#endif
    gl_Position = uViewProjection * world;
}
)";

constexpr std::string_view kFragmentShader = R"(
#if defined(FOG) || defined(PANELS)
in vec3 vWorld;
#endif
#ifdef FOG
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
#endif
#ifdef FACETED
flat in vec4 vLit;
#ifdef SHADOWS
flat in vec3 vSun;
#endif
#endif
#ifdef PANELS
// The face's normal, its axes' share, and the panels' side (0 for none).
flat in vec4 vPanels;
// Darker seams between the panels, and every other panel a shade darker,
// both fading out where a panel shrinks to a few pixels so that far floors
// do not shimmer.
vec3 panelled(vec3 color) {
    vec3 cell = vWorld / vPanels.w;
    vec3 blur = fwidth(cell);
    vec3 fromSeam = abs(fract(cell + 0.5) - 0.5);
    vec3 seam = 1.0 - smoothstep(vec3(0.015), vec3(0.015) + blur * 1.5, fromSeam);
    // The axis along the face's normal crosses no seam on the face.
    vec3 inFace = step(vPanels.xyz, vec3(0.7));
    float seams = max(max(seam.x * inFace.x, seam.y * inFace.y), seam.z * inFace.z);
    vec3 index = floor(cell) * inFace;
    float shade = mod(index.x + index.y + index.z, 2.0);
    float near = 1.0 - smoothstep(0.2, 0.5, max(max(blur.x, blur.y), blur.z));
    return color * (1.0 - near * (0.3 * seams + 0.06 * shade));
}
#endif
#ifndef FACETED
in vec3 vNormal;
flat in vec4 vColor;
flat in vec3 vEmission;
#endif
out vec4 fragColor;
void main() {
#ifdef FACETED
    vec4 color = vLit;
#ifdef SHADOWS
    color.rgb += vSun * sunlight();
#endif
#endif
#ifdef PANELS
    color.rgb = panelled(color.rgb);
#endif
#ifndef FACETED
    vec4 color = lit(vNormal, vColor, vEmission, sunlight());
#endif
#ifdef FOG
    float distanceToEye = distance(vWorld, uCameraPosition);
    float fog = clamp((distanceToEye - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    color.rgb = mix(color.rgb, uFogColor, fog);
#endif
    fragColor = color;
}
)";

// True when each triangle's three normals are the same, as on a box.
bool faceted(const Mesh& mesh) {
    const std::vector<uint32_t>& indices = mesh.indices();
    const std::vector<Mesh::Vertex>& vertices = mesh.vertices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& normal = vertices[indices[i]].normal;
        if (vertices[indices[i + 1]].normal != normal ||
            vertices[indices[i + 2]].normal != normal) {
            return false;
        }
    }
    return true;
}

constexpr GLuint kFirstInstanceAttribute = 2;
constexpr GLuint kInstanceAttributes = 9;
// How far ahead of the walk over the renderers their memory is asked for.
constexpr size_t kRenderersAhead = 8;
constexpr size_t kPlacementsAhead = 4;
// A software rasteriser draws only what has been flushed to it, so a frame
// handed over in one piece at its end leaves its raster threads idle while
// the main thread shades and bins every vertex. Flushed every so many
// triangles, the threads draw the first part while the next is binned: the
// frame of a 1,000-unit fight on four cores fell from 22 to 16 ms.
constexpr size_t kTrianglesPerFlush = 12'000;

}  // namespace

// Deletes GL objects, so the context must still be current.
MeshPass::~MeshPass() {
    for (auto& [id, gpu] : meshes_) {
        release(gpu);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

bool MeshPass::LitProgram::build(std::string_view name, std::string_view defines) {
    return program.build(name, {defines, kLighting, kVertexShader},
                         {defines, kLighting, kShadowing, kFragmentShader},
                         {{"uViewProjection", &viewProjection},
                          {"uShadowMatrix", &shadowMatrix},
                          {"uCameraPosition", &cameraPosition},
                          {"uLightDirection", &lightDirection},
                          {"uLightColor", &lightColor},
                          {"uAmbient", &ambient},
                          {"uGroundAmbient", &groundAmbient},
                          {"uFogColor", &fogColor},
                          {"uFogRange", &fogRange}});
}

void MeshPass::LitProgram::use(const FrameView& frame, const RenderSettings& settings,
                               const Sunlight& sun) const {
    program.use();
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniformMatrix4fv(shadowMatrix, 1, GL_FALSE, glm::value_ptr(frame.shadowMatrix));
    glUniform3fv(cameraPosition, 1, glm::value_ptr(frame.cameraPosition));
    glUniform3fv(lightDirection, 1, glm::value_ptr(sun.direction));
    glUniform3fv(lightColor, 1, glm::value_ptr(sun.color));
    glUniform3f(ambient, settings.ambient.r, settings.ambient.g, settings.ambient.b);
    glUniform3f(groundAmbient, settings.groundAmbient.r, settings.groundAmbient.g,
                settings.groundAmbient.b);
    glUniform3f(fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
    glUniform2f(fogRange, settings.fogStart, settings.fogEnd);
}

bool MeshPass::init() {
    for (const Sun sun : {kSunlit, kShadowed}) {
        const std::string shadows = sun == kShadowed ? "#define SHADOWS\n" : "";
        LitProgram(&lit)[kAirs][kShadings] = programs_[sun];
        if (!lit[kClear][kSmooth].build("lit", shadows) ||
            !lit[kFogged][kSmooth].build("lit with fog", shadows + "#define FOG\n") ||
            !lit[kClear][kFaceted].build("faceted", shadows + "#define FACETED\n") ||
            !lit[kFogged][kFaceted].build("faceted with fog",
                                          shadows + "#define FACETED\n#define FOG\n") ||
            !lit[kClear][kPanelled].build("panelled",
                                          shadows + "#define FACETED\n#define PANELS\n") ||
            !lit[kFogged][kPanelled].build(
                "panelled with fog", shadows + "#define FACETED\n#define PANELS\n#define FOG\n")) {
            return false;
        }
    }
    // The shadowed programs read the map from one unit, for good.
    for (auto& programs : programs_[kShadowed]) {
        for (LitProgram& lit : programs) {
            lit.program.use();
            glUniform1i(lit.program.uniform("uShadowMap"),
                        static_cast<GLint>(ShadowPass::kTextureUnit));
        }
    }
    glGenBuffers(1, &instanceBuffer_);
    return true;
}

void MeshPass::release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
}

void MeshPass::dropDeadMeshes() {
    for (auto entry = meshes_.begin(); entry != meshes_.end();) {
        // The cache does not keep a mesh alive; the entry expires once the last owner outside lets
        // go.
        if (entry->second.mesh.expired()) {
            release(entry->second);
            entry = meshes_.erase(entry);
        } else {
            ++entry;
        }
    }
}

MeshPass::GpuMesh& MeshPass::gpuMesh(const MeshRef& mesh) {
    if (auto found = meshes_.find(mesh->id()); found != meshes_.end()) {
        return found->second;
    }
    // Meshes are few and long-lived: a new one is the moment to let go of
    // the ones nobody holds any more.
    dropDeadMeshes();
    GpuMesh& gpu = meshes_[mesh->id()];
    gpu.mesh = mesh;
    gpu.indexCount = static_cast<GLsizei>(mesh->indices().size());
    gpu.shading = faceted(*mesh) ? kFaceted : kSmooth;
    Vec3 low = mesh->vertices().front().position;
    Vec3 high = low;
    for (const Mesh::Vertex& vertex : mesh->vertices()) {
        gpu.radius = std::max(gpu.radius, glm::length(vertex.position));
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    for (size_t i = 0; i < gpu.bounds.size(); ++i) {
        gpu.bounds[i] = {(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y,
                         (i & 4) ? high.z : low.z};
    }
    gpu.solid = OcclusionGrid::solidCorners(*mesh);
    gpu.solidIsBounds =
        gpu.solid.size() == gpu.bounds.size() &&
        std::all_of(gpu.bounds.begin(), gpu.bounds.end(), [&gpu](const Vec3& corner) {
            return std::find(gpu.solid.begin(), gpu.solid.end(), corner) != gpu.solid.end();
        });
    const SharedCorners shared = gpu.shading == kFaceted
                                     ? shareCorners(*mesh)
                                     : SharedCorners{mesh->vertices(), mesh->indices()};
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shared.vertices.size() * sizeof(Mesh::Vertex)),
                 shared.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                          reinterpret_cast<const void*>(offsetof(Mesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                          reinterpret_cast<const void*>(offsetof(Mesh::Vertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shared.indices.size() * sizeof(uint32_t)),
                 shared.indices.data(), GL_STATIC_DRAW);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        glEnableVertexAttribArray(kFirstInstanceAttribute + i);
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    glBindVertexArray(0);
    return gpu;
}

void MeshPass::draw(const std::vector<MeshRenderer*>& renderers, const FrameView& frame,
                    const RenderSettings& settings) {
    drawCalls_ = 0;
    trianglesSinceFlush_ = 0;
    const ViewFrustum frustum(frame.viewProjection);
    occlusion_.begin(frame.screen);
    candidates_.clear();
    for (size_t i = 0; i < renderers.size(); ++i) {
        // The renderers and their objects lie scattered over the heap, and
        // waiting for their memory was most of this loop: ask for the
        // renderers a few ahead and the placements of those nearer.
        if (i + kRenderersAhead < renderers.size()) {
            __builtin_prefetch(renderers[i + kRenderersAhead]);
        }
        if (i + kPlacementsAhead < renderers.size()) {
            __builtin_prefetch(&renderers[i + kPlacementsAhead]->transform());
        }
        const MeshRenderer* renderer = renderers[i];
        const MeshRef& mesh = renderer->mesh();
        if (!mesh || mesh->indices().empty()) {
            continue;
        }
        const glm::mat4& model = renderer->transform().localToWorldMatrix();
        const glm::mat3 placement(model);
        GpuMesh& gpu = gpuMesh(mesh);
        const float reach =
            gpu.radius * std::max({glm::length(placement[0]), glm::length(placement[1]),
                                   glm::length(placement[2])});
        if (!frustum.mayShowSphere(Vec3(model[3]), reach)) {
            continue;
        }
        const glm::mat3 toOwnSpace = glm::inverse(placement);
        const glm::mat3 normalMatrix = glm::transpose(toOwnSpace);
        const Material& material = renderer->material();
        Instance instance{};
        for (int c = 0; c < 4; ++c) {
            instance.model[c] = model[c];
        }
        for (int c = 0; c < 3; ++c) {
            instance.normalMatrix[c] = glm::vec4(normalMatrix[c], 0.0f);
        }
        instance.color = material.color;
        // The emission's opacity means nothing to the shader: it carries
        // the panels' side.
        instance.emission = Color(Vec3(material.emission), material.panels);
        const float farthest = glm::distance(Vec3(model[3]), frame.cameraPosition) + reach;
        const glm::mat4 modelViewProjection = frame.viewProjection * model;
        const OcclusionGrid::Outline bounds = occlusion_.outline(modelViewProjection, gpu.bounds);
        if (gpu.solidIsBounds) {
            const Vec3 eye = toOwnSpace * (frame.cameraPosition - Vec3(model[3]));
            occlusion_.addBox(bounds, eye, gpu.bounds.front(), gpu.bounds.back());
        } else if (!gpu.solid.empty()) {
            occlusion_.addSolid(occlusion_.outline(modelViewProjection, gpu.solid));
        }
        const Shading shading =
            gpu.shading == kFaceted && material.panels > 0.0f ? kPanelled : gpu.shading;
        candidates_.push_back(
            {&gpu, farthest < settings.fogStart ? kClear : kFogged, shading, instance, bounds});
    }
    // Only once every solid is in the grid can it tell what they hide.
    hiddenCopies_ = 0;
    for (const Candidate& candidate : candidates_) {
        if (occlusion_.hides(candidate.bounds)) {
            ++hiddenCopies_;
        } else {
            candidate.gpu->instances[candidate.air][candidate.shading].push_back(
                candidate.instance);
        }
    }
    upload();
    if (frameInstances_.empty()) {
        return;
    }

    const Sunlight sun = sceneSunlight(settings);
    const Sun shadows = frame.shadowed ? kShadowed : kSunlit;
    // The nearer copies first, so that they hide what the fogged ones would
    // have drawn behind them.
    for (const Air air : {kClear, kFogged}) {
        for (const Shading shading : {kFaceted, kPanelled, kSmooth}) {
            programs_[shadows][air][shading].use(frame, settings, sun);
            drawInstances(air, shading);
        }
    }
    glBindVertexArray(0);
}

void MeshPass::upload() {
    frameInstances_.clear();
    for (auto& [id, gpu] : meshes_) {
        for (const Air air : {kClear, kFogged}) {
            for (size_t shading = 0; shading < kShadings; ++shading) {
                const std::vector<Instance>& instances = gpu.instances[air][shading];
                gpu.firstInstance[air][shading] = frameInstances_.size();
                frameInstances_.insert(frameInstances_.end(), instances.begin(), instances.end());
            }
        }
    }
    if (frameInstances_.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    streamToBuffer(GL_ARRAY_BUFFER, instanceBufferBytes_, frameInstances_.data(),
                   frameInstances_.size() * sizeof(Instance));
}

void MeshPass::drawInstances(Air air, Shading shading) {
    for (auto& [id, gpu] : meshes_) {
        std::vector<Instance>& instances = gpu.instances[air][shading];
        if (instances.empty()) {
            continue;
        }
        glBindVertexArray(gpu.vertexArray);
        const size_t triangles = std::max<size_t>(static_cast<size_t>(gpu.indexCount) / 3, 1);
        for (size_t first = 0; first < instances.size();) {
            const size_t room = kTrianglesPerFlush - trianglesSinceFlush_;
            const size_t count =
                std::clamp<size_t>((room + triangles - 1) / triangles, 1, instances.size() - first);
            drawRange(gpu, gpu.firstInstance[air][shading] + first, count);
            first += count;
            trianglesSinceFlush_ += count * triangles;
            if (trianglesSinceFlush_ >= kTrianglesPerFlush) {
                glFlush();
                trianglesSinceFlush_ = 0;
            }
        }
        instances.clear();
    }
}

void MeshPass::drawRange(const GpuMesh& gpu, size_t firstInstance, size_t count) {
    // The instance data of this range starts at its own place in the shared
    // buffer; GL 3.3 has no base instance, so the pointers move.
    const size_t base = firstInstance * sizeof(Instance);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        const GLint size = i >= 4 && i < 7 ? 3 : 4;
        glVertexAttribPointer(kFirstInstanceAttribute + i, size, GL_FLOAT, GL_FALSE,
                              sizeof(Instance),
                              reinterpret_cast<const void*>(base + i * sizeof(glm::vec4)));
    }
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++drawCalls_;
}

}  // namespace engine
