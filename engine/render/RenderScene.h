#pragma once

#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleEmitter;
class SceneAir;

// What there is to draw: the drawing components that are enabled on active
// objects. They enter in onEnable and leave in onDisable, so the list works
// the same headless, where no renderer reads it. Main thread only.
class RenderScene {
public:
    static RenderScene& get();

    // In the order they were enabled.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<LineRenderer*> lineRenderers;
    std::vector<ParticleEmitter*> particleEmitters;
    std::vector<SceneAir*> airs;

    template <class T>
    static void enlist(std::vector<T*>& list, T* item) {
        list.push_back(item);
    }
    template <class T>
    static void delist(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
};

}  // namespace engine
