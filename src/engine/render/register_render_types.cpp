/*
 * Enters the render types into a registry under text names, and ties the extensions `.comp`,
 * `.png` and `.svg` to the functions that import such files.
 */
#include "engine/render/register_render_types.h"

#include "engine/core/fields/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/compute.h"
#include "engine/render/environment.h"
#include "engine/render/image_import.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/particles/trail_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace Korvel {

void RegisterRenderTypes(TypeRegistry& types) {
    // The names are strings apart from the C++ types, so renaming a class leaves its text name as
    // it was. `Renderer` isn't among them: it has pure virtual functions, so no object of just
    // that type can exist.
    types.Add<Camera>("Camera")
        .Add<Environment>("Environment")
        .Add<Light>("Light")
        .Add<ComputeShader>("ComputeShader")
        .Add<Material>("Material")
        .Add<Mesh>("Mesh")
        .Add<MeshRenderer>("MeshRenderer")
        .Add<ParticleSystem>("ParticleSystem")
        .Add<RenderTexture>("RenderTexture")
        .Add<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Add<Sprite>("Sprite")
        .Add<SpriteRenderer>("SpriteRenderer")
        .Add<TrailRenderer>("TrailRenderer")
        .AddImporter(".comp", ComputeShader::Import)
        .AddImporter(".png", ImportPng)
        .AddImporter(".svg", ImportSvg);
}

}  // namespace Korvel
