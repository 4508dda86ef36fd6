#include "engine/render/detail/MeshPass.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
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
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    vColor = aColor;
    vEmission = aEmission.rgb;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec3 normal = normalize(vNormal);
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    vec3 lit = vColor.rgb * (uAmbient + uLightColor * diffuse) + vEmission;
    float distanceToEye = distance(vWorld, uCameraPosition);
    float fog = clamp((distanceToEye - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(lit, uFogColor, fog), vColor.a);
}
)";

constexpr GLuint kFirstInstanceAttribute = 2;
constexpr GLuint kInstanceAttributes = 9;

}  // namespace

MeshPass::~MeshPass() {
    for (auto& [id, gpu] : meshes_) {
        release(gpu);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

bool MeshPass::init() {
    if (!program_.build("lit", kVertexShader, kFragmentShader)) {
        return false;
    }
    viewProjection_ = program_.uniform("uViewProjection");
    cameraPosition_ = program_.uniform("uCameraPosition");
    lightDirection_ = program_.uniform("uLightDirection");
    lightColor_ = program_.uniform("uLightColor");
    ambient_ = program_.uniform("uAmbient");
    fogColor_ = program_.uniform("uFogColor");
    fogRange_ = program_.uniform("uFogRange");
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
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(Mesh::Vertex)),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                          reinterpret_cast<const void*>(offsetof(Mesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                          reinterpret_cast<const void*>(offsetof(Mesh::Vertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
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
    for (const MeshRenderer* renderer : renderers) {
        const MeshRef& mesh = renderer->mesh();
        if (!mesh || mesh->indices().empty()) {
            continue;
        }
        const glm::mat4& model = renderer->transform().localToWorldMatrix();
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        const Material& material = renderer->material();
        Instance instance{};
        for (int c = 0; c < 4; ++c) {
            instance.model[c] = model[c];
        }
        for (int c = 0; c < 3; ++c) {
            instance.normalMatrix[c] = glm::vec4(normalMatrix[c], 0.0f);
        }
        instance.color = material.color;
        instance.emission = material.emission;
        gpuMesh(mesh).instances.push_back(instance);
    }

    frameInstances_.clear();
    for (auto& [id, gpu] : meshes_) {
        gpu.firstInstance = frameInstances_.size();
        frameInstances_.insert(frameInstances_.end(), gpu.instances.begin(), gpu.instances.end());
    }
    if (frameInstances_.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const size_t bytes = frameInstances_.size() * sizeof(Instance);
    if (bytes > instanceBufferBytes_) {
        instanceBufferBytes_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBufferBytes_), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frameInstances_.data());

    Vec3 lightDirection = settings.lightDirection;
    Vec3 lightColor = Vec3(settings.lightColor);
    if (const auto& lights = RenderScene::get().lights; !lights.empty()) {
        lightDirection = lights.front()->direction();
        lightColor = Vec3(lights.front()->color) * lights.front()->intensity;
    }
    lightDirection =
        glm::length(lightDirection) > 1e-6f ? glm::normalize(lightDirection) : -kVec3Up;

    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniform3fv(cameraPosition_, 1, glm::value_ptr(frame.cameraPosition));
    glUniform3fv(lightDirection_, 1, glm::value_ptr(lightDirection));
    glUniform3fv(lightColor_, 1, glm::value_ptr(lightColor));
    glUniform3f(ambient_, settings.ambient.r, settings.ambient.g, settings.ambient.b);
    glUniform3f(fogColor_, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
    glUniform2f(fogRange_, settings.fogStart, settings.fogEnd);

    for (auto& [id, gpu] : meshes_) {
        if (gpu.instances.empty()) {
            continue;
        }
        glBindVertexArray(gpu.vertexArray);
        // The instance data of this mesh starts at its own place in the
        // shared buffer; GL 3.3 has no base instance, so the pointers move.
        const size_t base = gpu.firstInstance * sizeof(Instance);
        for (GLuint i = 0; i < kInstanceAttributes; ++i) {
            const GLint size = i >= 4 && i < 7 ? 3 : 4;
            glVertexAttribPointer(kFirstInstanceAttribute + i, size, GL_FLOAT, GL_FALSE,
                                  sizeof(Instance),
                                  reinterpret_cast<const void*>(base + i * sizeof(glm::vec4)));
        }
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(gpu.instances.size()));
        ++drawCalls_;
        gpu.instances.clear();
    }
    glBindVertexArray(0);
}

}  // namespace engine
