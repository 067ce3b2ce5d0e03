#pragma once

#include <memory>

#include "engine/render/compute.h"
#include "engine/scene/behaviour.h"

namespace Korvel {

class Material;
class Renderer;

/// Shows what a compute shader draws: its kernel "CSMain" writes the image "Result" every frame, and the renderer
/// shows it. Without a graphics device it only says so.
class ShaderTest final : public Behaviour {
public:
    static void Describe(Fields<ShaderTest>& fields);

    const std::shared_ptr<IComputeTexture>& RenderTexture() const { return _renderTexture; }
    int KernelIndex() const { return _kernelIndex; }

    Ref<ComputeShader> shader;
    Vector2Int textureSize{256, 256};
    Ref<Renderer> renderer;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::unique_ptr<IComputeProgram> _program;
    std::shared_ptr<IComputeTexture> _renderTexture;
    int _kernelIndex = -1;
    std::shared_ptr<Texture> _shown;  ///< The result, copied back for the renderer.
    std::shared_ptr<Material> _material;
};

}  // namespace Korvel
