#pragma once

#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws a mesh at its object's placement with the lit shader. Renderers of
// one mesh are drawn together, so share meshes rather than building copies.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshRef mesh, Material material = {})
        : mesh_(std::move(mesh)), material_(material) {}

    const MeshRef& mesh() const { return mesh_; }
    void setMesh(MeshRef mesh) { mesh_ = std::move(mesh); }
    const Material& material() const { return material_; }
    Material& material() { return material_; }
    void setMaterial(const Material& material) { material_ = material; }
    // Whether it throws the sun's shadow; a floor only takes the shadows
    // of what stands on it, and leaving it out spares the shadow map a
    // floor's worth of texels.
    bool castsShadows() const { return castsShadows_; }
    void setCastsShadows(bool casts) { castsShadows_ = casts; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    MeshRef mesh_;
    Material material_;
    bool castsShadows_ = true;
};

}  // namespace engine
