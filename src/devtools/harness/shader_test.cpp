/*
 * Sets up a compute program and its target at start, then each frame runs the kernel and copies
 * the result into `_shown`, the texture of the renderer's material. `_program` doubles as the sign
 * that the setup worked: without a device or after an error it is null, and OnFrame does nothing.
 */
#include "devtools/harness/shader_test.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Korvel {

void ShaderTest::Describe(Fields<ShaderTest>& fields) {
    fields.Add("shader", &ShaderTest::shader)
        .Add("textureSize", &ShaderTest::textureSize)
        .Add("renderer", &ShaderTest::renderer);
}

void ShaderTest::OnStart() {
    // Its scene holds other harnesses too, so a machine without compute still runs them.
    if (!World::Find<IComputeDevice>()) {
        Log::Warning("The shader test shows nothing: compute programs need a graphics device, and there is none.");
        return;
    }
    try {
        if (!shader) throw ComputeError("it has no shader.");
        _program = ComputeDevice().CreateProgram(shader->source);
        _renderTexture = ComputeDevice().CreateTexture(textureSize, TextureFormat::RgbaFloat);
        Log::Info("Shader test texture: {} x {}, four float channels", textureSize.x, textureSize.y);
        _kernelIndex = _program->FindKernel("CSMain");
        if (_kernelIndex < 0) throw ComputeError("its shader has no kernel CSMain.");
        _program->SetTexture(_kernelIndex, "Result", _renderTexture);
    } catch (const ComputeError& error) {
        // The error may come after the program was made, for instance when the kernel isn't found.
        // OnFrame would then dispatch kernel -1 and write through a null `_shown`.
        _program.reset();
        Log::Error("The shader test can't run: {}", error.what());
        return;
    }
    _shown = std::make_shared<Texture>(textureSize.x, textureSize.y);
    if (!renderer) return;
    const Ref<Material> current = renderer->GetMaterial();
    // A copy, so that other users of the same material keep their own texture.
    _material = current ? std::make_shared<Material>(*current) : std::make_shared<Material>();
    _material->texture = _shown;
    renderer->SetMaterial(_material);
}

void ShaderTest::OnFrame() {
    if (!_program) return;
    // The default 256 x 256 gives 32 x 32 x 1 groups.
    _program->Dispatch(_kernelIndex, textureSize.x / 8, textureSize.y / 8, 1);
    _renderTexture->Read(_shown->EditBytes());
}

}  // namespace Korvel
