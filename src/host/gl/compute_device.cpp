/*
 * Runs compute kernels on OpenGL ES 3.1 behind the engine's compute interfaces. A source text is
 * compiled once for each of its `#kernel` lines, so a `ComputeProgram` holds one GL program per
 * kernel. Uniform values go straight into those programs, while buffers and images are remembered
 * per kernel and bound just before its dispatch. `Buffer` and `Image` own the GPU storage and copy
 * data back to the CPU. The GL calls need their context current on the calling thread.
 */
#include "host/gl/compute_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "host/gl/gl_object.h"
#include "host/gl/program.h"

namespace Korvel::Host::Gl {
namespace {

// A storage buffer whose size is fixed at construction. `Count` and the range check go by the
// requested count, so the spare element of an empty buffer can't be written or read.
class Buffer final : public IComputeBuffer {
public:
    Buffer(std::size_t count, std::size_t stride) : _count(count), _stride(stride) {
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, _name);
        // A buffer of no bytes can't be bound; one spare element keeps empty arrays usable.
        glBufferData(GL_SHADER_STORAGE_BUFFER, static_cast<GLsizeiptr>(std::max<std::size_t>(count, 1) * stride),
                     nullptr, GL_DYNAMIC_COPY);
    }

    std::size_t Count() const override { return _count; }
    std::size_t Stride() const override { return _stride; }
    GLuint Name() const { return _name; }

    void Write(std::span<const std::byte> bytes, std::size_t offset) override {
        CheckRange(bytes.size(), offset);
        // This follows the range check, so an empty write beyond the end still throws.
        if (bytes.empty()) return;
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, _name);
        glBufferSubData(GL_SHADER_STORAGE_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes.size()),
                        bytes.data());
    }

    void Read(std::span<std::byte> bytes, std::size_t offset) const override {
        CheckRange(bytes.size(), offset);
        // GL rejects the mapping of a range of no bytes, so an empty read has to end here.
        if (bytes.empty()) return;
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, _name);
        const void* mapped = glMapBufferRange(GL_SHADER_STORAGE_BUFFER, static_cast<GLintptr>(offset),
                                              static_cast<GLsizeiptr>(bytes.size()), GL_MAP_READ_BIT);
        if (!mapped) throw ComputeError("A compute buffer can't be read back.");
        // The mapped pointer is valid only until the unmap, so the bytes are copied out first.
        std::memcpy(bytes.data(), mapped, bytes.size());
        glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
    }

private:
    void CheckRange(std::size_t size, std::size_t offset) const {
        // Subtracts instead of adding, since `offset + size` could wrap around. In a buffer of 64
        // bytes, 16 bytes at 48 fit and 17 don't; an offset of 65 fails the first test, before the
        // subtraction could go below 0.
        if (offset > _count * _stride || size > _count * _stride - offset) {
            throw ComputeError(
                fmt::format("{} bytes at {} don't fit a compute buffer of {} bytes.", size, offset, _count * _stride));
        }
    }

    std::size_t _count;
    std::size_t _stride;
    BufferName _name;
};

class Image final : public IComputeTexture {
public:
    Image(Vector2Int size, TextureFormat format) : _size(size), _format(format) {
        if (size.x <= 0 || size.y <= 0) throw ComputeError("A compute texture needs a width and a height.");
        if (format != TextureFormat::Rgba8 && format != TextureFormat::RgbaFloat) {
            throw ComputeError("A compute texture has four channels of bytes or of floats.");
        }
        glBindTexture(GL_TEXTURE_2D, _name);
        // OpenGL ES binds only textures with immutable storage as images, which is what
        // `glTexStorage2D` makes. There is a single mip level, the one that kernels and `Read`
        // use.
        glTexStorage2D(GL_TEXTURE_2D, 1, InternalFormat(), size.x, size.y);
    }

    Vector2Int Size() const override { return _size; }
    TextureFormat Format() const override { return _format; }
    GLuint Name() const { return _name; }
    // Storage and image binding both take their format from here, so that the two agree.
    GLenum InternalFormat() const { return _format == TextureFormat::RgbaFloat ? GL_RGBA32F : GL_RGBA8; }

    // OpenGL ES can't read a texture directly, so this attaches it to a framebuffer and reads
    // that. The first row of the result is the one at y 0.
    void Read(std::span<std::uint8_t> bytes) const override {
        // The cast makes the whole product a `size_t`, so a large image doesn't overflow `int`. 16
        // by 8 pixels need 512 bytes.
        if (bytes.size() != 4 * static_cast<std::size_t>(_size.x) * _size.y) {
            throw ComputeError("A compute texture is read into room for four bytes a pixel.");
        }
        GLint previous = 0;
        // Only the read binding is changed, so only that one is saved and put back.
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
        const FramebufferName reader;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        if (_format == TextureFormat::RgbaFloat) {
            std::vector<float> channels(bytes.size());
            glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_FLOAT, channels.data());
            // Values outside 0 to 1 are clamped, not scaled: 0.5 becomes 128 and 1.7 becomes 255.
            std::ranges::transform(channels, bytes.begin(), [](float channel) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
            });
        } else {
            glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    }

private:
    Vector2Int _size;
    TextureFormat _format;
    TextureName _name;
};

struct KernelDeclaration {
    std::string name;
    int groupSize[3] = {1, 1, 1};
};

/// Takes the `#kernel` lines out of the source, leaving blank lines so that the compiler's line numbers hold.
std::vector<KernelDeclaration> TakeKernels(std::string& source) {
    std::vector<KernelDeclaration> kernels;
    std::istringstream lines(source);
    std::string kept;
    // The newline is added in the loop's increment, which `continue` reaches too, so a line that
    // is taken out still counts.
    for (std::string line; std::getline(lines, line); kept += '\n') {
        std::istringstream words(line);
        std::string directive;
        if (!(words >> directive) || directive != "#kernel") {
            kept += line;
            continue;
        }
        KernelDeclaration& kernel = kernels.emplace_back();
        if (!(words >> kernel.name)) throw ComputeError("A #kernel line names no kernel.");
        // Sizes that the line leaves out stay 1: `#kernel Blur 8 8` gives groups of 8 by 8 by 1.
        for (int& size : kernel.groupSize) {
            if (!(words >> size)) break;
            if (size <= 0) throw ComputeError(fmt::format("Kernel {} has a group size below 1.", kernel.name));
        }
    }
    source = std::move(kept);
    return kernels;
}

class ComputeProgram final : public IComputeProgram {
public:
    // Takes the source by value because `TakeKernels` strips its directives, which the GLSL
    // compiler wouldn't understand.
    explicit ComputeProgram(std::string source) {
        const std::vector<KernelDeclaration> declarations = TakeKernels(source);
        if (declarations.empty()) throw ComputeError("A compute program declares no kernel.");
        for (const KernelDeclaration& declaration : declarations) {
            const std::string prelude = fmt::format(
                "#version 310 es\nprecision highp float;\nprecision highp int;\nprecision highp image2D;\n"
                "layout(local_size_x = {}, local_size_y = {}, local_size_z = {}) in;\n#define {} main\n#line 1\n",
                declaration.groupSize[0], declaration.groupSize[1], declaration.groupSize[2], declaration.name);
            try {
                _kernels.push_back(std::make_unique<Kernel>(declaration.name, prelude + source));
            } catch (const std::runtime_error& error) {
                throw ComputeError(fmt::format("Kernel {}: {}", declaration.name, error.what()));
            }
        }
    }

    // The index follows the order of the `#kernel` lines, and the first of two equal names wins.
    // `At` rejects the -1 of an unknown name by throwing.
    int FindKernel(std::string_view name) const override {
        for (std::size_t i = 0; i < _kernels.size(); ++i) {
            if (_kernels[i]->name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Like the other uniform setters, this writes into the program objects without making them
    // current; the value holds for later dispatches until it is set again.
    void SetInt(const std::string& name, int value) override {
        ForEachUniform(name, [&](GLuint program, GLint at) { glProgramUniform1i(program, at, value); });
    }
    void SetFloat(const std::string& name, float value) override {
        ForEachUniform(name, [&](GLuint program, GLint at) { glProgramUniform1f(program, at, value); });
    }
    void SetVector(const std::string& name, Vector4 value) override {
        ForEachUniform(name, [&](GLuint program, GLint at) {
            glProgramUniform4f(program, at, value.x, value.y, value.z, value.w);
        });
    }
    void SetMatrix(const std::string& name, const Matrix4x4& value) override {
        // GL reads sixteen floats from `m00` on, column by column, so the matrix must hold its
        // elements in that order without gaps.
        ForEachUniform(
            name, [&](GLuint program, GLint at) { glProgramUniformMatrix4fv(program, at, 1, GL_FALSE, &value.m00); });
    }

    void SetBuffer(int kernel, const std::string& name, std::shared_ptr<IComputeBuffer> buffer) override {
        // Null fails this test as well. Once it has passed, the static cast below is valid.
        if (!dynamic_cast<Buffer*>(buffer.get())) throw ComputeError("A compute buffer comes from another device.");
        // Shares ownership, so the buffer lives at least until another takes its name or the
        // program goes.
        At(kernel).buffers[name] = std::static_pointer_cast<Buffer>(std::move(buffer));
    }
    void SetTexture(int kernel, const std::string& name, std::shared_ptr<IComputeTexture> texture) override {
        if (!dynamic_cast<Image*>(texture.get())) throw ComputeError("A compute texture comes from another device.");
        At(kernel).images[name] = std::static_pointer_cast<Image>(std::move(texture));
    }

    void Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) override {
        // Must come before the casts, which would turn -1 into 4294967295. A count of 0 is allowed
        // and runs nothing.
        if (groupsX < 0 || groupsY < 0 || groupsZ < 0) throw ComputeError("A dispatch can't have fewer than 0 groups.");
        Kernel& chosen = At(kernel);
        glUseProgram(chosen.program);
        // Binding points belong to the context, not to the program, so another kernel may have
        // changed them since the last dispatch.
        chosen.BindResources();
        glDispatchCompute(static_cast<GLuint>(groupsX), static_cast<GLuint>(groupsY), static_cast<GLuint>(groupsZ));
        // Each kernel reads what the one before it wrote, and the CPU may read any of it next.
        glMemoryBarrier(GL_ALL_BARRIER_BITS);
        glUseProgram(0);
    }

private:
    // One compiled program with the resources set for it, looked up by their names in the shader.
    struct Kernel {
        Kernel(std::string name, const std::string& source)
            : name(std::move(name)), program({{GL_COMPUTE_SHADER, source}}) {}

        void BindResources() const {
            for (const auto& [blockName, buffer] : buffers) {
                const GLuint block = glGetProgramResourceIndex(program, GL_SHADER_STORAGE_BLOCK, blockName.c_str());
                // The compiler may drop a block that the kernel doesn't use, so a missing name is
                // no error. The same goes for the images below.
                if (block == GL_INVALID_INDEX) continue;
                const GLenum property = GL_BUFFER_BINDING;
                GLint binding = 0;
                // The binding point comes from the shader's layout. Blocks that share a number
                // would replace each other here, so each needs its own.
                glGetProgramResourceiv(program, GL_SHADER_STORAGE_BLOCK, block, 1, &property, 1, nullptr, &binding);
                glBindBufferBase(GL_SHADER_STORAGE_BUFFER, static_cast<GLuint>(binding), buffer->Name());
            }
            for (const auto& [uniformName, image] : images) {
                const GLint location = glGetUniformLocation(program, uniformName.c_str());
                if (location < 0) continue;
                GLint unit = 0;
                // An image uniform's value is its image unit, which OpenGL ES lets only the
                // shader's layout set.
                glGetUniformiv(program, location, &unit);
                glBindImageTexture(static_cast<GLuint>(unit), image->Name(), 0, GL_FALSE, 0, GL_READ_WRITE,
                                   image->InternalFormat());
            }
        }

        std::string name;
        Program program;
        std::map<std::string, std::shared_ptr<Buffer>> buffers;
        std::map<std::string, std::shared_ptr<Image>> images;
    };

    Kernel& At(int kernel) {
        if (kernel < 0 || static_cast<std::size_t>(kernel) >= _kernels.size()) {
            throw ComputeError(fmt::format("A compute program has no kernel {}.", kernel));
        }
        return *_kernels[static_cast<std::size_t>(kernel)];
    }

    // A name is looked up in each kernel's program, since locations differ between them. Kernels
    // without that uniform are skipped, and a name that none has changes nothing.
    template <class Setter>
    void ForEachUniform(const std::string& name, Setter set) {
        for (const auto& kernel : _kernels) {
            const GLint location = glGetUniformLocation(kernel->program, name.c_str());
            if (location >= 0) set(kernel->program, location);
        }
    }

    std::vector<std::unique_ptr<Kernel>> _kernels;
};

}  // namespace

std::unique_ptr<IComputeProgram> ComputeDevice::CreateProgram(const std::string& source) {
    return std::make_unique<ComputeProgram>(source);
}

std::shared_ptr<IComputeBuffer> ComputeDevice::CreateBuffer(std::size_t count, std::size_t stride) {
    // With a stride of 0, even the spare element of an empty buffer would have no bytes.
    if (stride == 0) throw ComputeError("A compute buffer's elements need a size.");
    return std::make_shared<Buffer>(count, stride);
}

std::shared_ptr<IComputeTexture> ComputeDevice::CreateTexture(Vector2Int size, TextureFormat format) {
    return std::make_shared<Image>(size, format);
}

}  // namespace Korvel::Host::Gl
