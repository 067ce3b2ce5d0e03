#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/vector.h"
#include "engine/render/texture.h"

namespace Korvel {

/// Compute work that can't be done: no graphics device, a program that doesn't compile, a kernel it lacks.
class ComputeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An array of equal elements on the graphics device.
class IComputeBuffer {
public:
    virtual ~IComputeBuffer() = default;
    virtual std::size_t Count() const = 0;
    virtual std::size_t Stride() const = 0;
    /// Copies bytes in or out, starting `offset` bytes into the buffer. Throws when they don't fit.
    virtual void Write(std::span<const std::byte> bytes, std::size_t offset) = 0;
    virtual void Read(std::span<std::byte> bytes, std::size_t offset) const = 0;
};

/// A picture that kernels write into: `rgba8` images, or `rgba32f` ones for `TextureFormat::RgbaFloat`.
class IComputeTexture {
public:
    virtual ~IComputeTexture() = default;
    virtual Vector2Int Size() const = 0;
    virtual TextureFormat Format() const = 0;
    /// Row by row from the bottom, into `bytes` of four bytes for every pixel; float channels are clamped to 0..1.
    virtual void Read(std::span<std::uint8_t> bytes) const = 0;
};

/// Kernels compiled from one source, sharing their parameters.
///
/// The source is GLSL ES 3.10 compute code without a version line. Each `#kernel Name X [Y [Z]]` line declares a
/// kernel: the function `void Name()` run in groups of X by Y by Z threads. Buffers are `buffer` blocks and textures
/// images, each with a `binding` of its own, and are bound by their block or uniform names.
class IComputeProgram {
public:
    virtual ~IComputeProgram() = default;
    /// The kernel's index, or -1 when the program has none of that name.
    virtual int FindKernel(std::string_view name) const = 0;

    /// Parameters hold for all kernels that use them, from now on. Kernels that lack them ignore them.
    virtual void SetInt(const std::string& name, int value) = 0;
    virtual void SetFloat(const std::string& name, float value) = 0;
    virtual void SetVector(const std::string& name, Vector4 value) = 0;
    virtual void SetMatrix(const std::string& name, const Matrix4x4& value) = 0;

    virtual void SetBuffer(int kernel, const std::string& name, std::shared_ptr<IComputeBuffer> buffer) = 0;
    virtual void SetTexture(int kernel, const std::string& name, std::shared_ptr<IComputeTexture> texture) = 0;

    /// Runs the kernel in that many groups. Its writes are seen by all later work.
    virtual void Dispatch(int kernel, int groupsX, int groupsY = 1, int groupsZ = 1) = 0;
};

/// Makes compute programs and their resources. The host provides it where it has a graphics device.
class IComputeDevice {
public:
    virtual ~IComputeDevice() = default;
    /// Throws `ComputeError` with the compiler's message when the source is no good.
    virtual std::unique_ptr<IComputeProgram> CreateProgram(const std::string& source) = 0;
    /// Its contents start out undefined.
    virtual std::shared_ptr<IComputeBuffer> CreateBuffer(std::size_t count, std::size_t stride) = 0;
    /// Takes `TextureFormat::Rgba8` or `TextureFormat::RgbaFloat`.
    virtual std::shared_ptr<IComputeTexture> CreateTexture(Vector2Int size,
                                                           TextureFormat format = TextureFormat::Rgba8) = 0;
};

/// The source of a compute program, as content: a `.comp` file, or a JSON asset with the source in place.
class ComputeShader final : public Asset {
public:
    static void Describe(Fields<ComputeShader>& fields);
    static std::shared_ptr<Object> Import(const std::string& file);

    std::string source;
};

/// The current world's compute device. Throws `ComputeError` when there is none.
IComputeDevice& ComputeDevice();

/// Reads whole elements of a buffer to and from typed arrays.
template <class T>
void Upload(IComputeBuffer& buffer, std::span<const T> items, std::size_t first = 0) {
    buffer.Write(std::as_bytes(items), first * sizeof(T));
}
template <class T>
std::vector<T> Download(const IComputeBuffer& buffer, std::size_t first, std::size_t count) {
    std::vector<T> items(count);
    buffer.Read(std::as_writable_bytes(std::span(items)), first * sizeof(T));
    return items;
}

}  // namespace Korvel
