#pragma once

#include "engine/render/compute.h"

namespace Korvel::Host::Gl {

/// Compute programs on OpenGL ES 3.1. Make it, use it and let it go while the context is current.
class ComputeDevice final : public IComputeDevice {
public:
    std::unique_ptr<IComputeProgram> CreateProgram(const std::string& source) override;
    std::shared_ptr<IComputeBuffer> CreateBuffer(std::size_t count, std::size_t stride) override;
    std::shared_ptr<IComputeTexture> CreateTexture(Vector2Int size, TextureFormat format) override;
};

}  // namespace Korvel::Host::Gl
