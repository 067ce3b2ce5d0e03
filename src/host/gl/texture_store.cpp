/*
 * Keeps a GL copy of each texture and brings it up to date when it is bound. `Bind` finds the copy
 * by file name, or by the texture itself if it has no file, has `Refresh` upload it when the
 * versions differ, and then sees to mipmaps and sampling. Textures that name the same file share
 * one copy.
 */
#include "host/gl/texture_store.h"

#include <bit>

#include "engine/core/log.h"
#include "host/gl/image_decoder.h"

namespace Korvel::Host::Gl {
namespace {

bool IsRenderTexture(const Texture& texture) {
    return dynamic_cast<const RenderTexture*>(&texture) != nullptr;
}

void Allocate(const Texture& texture) {
    const unsigned longestSide = std::max(texture.Width(), texture.Height());
    // A full chain down to one pixel: 256 by 64 has a longest side of bit width 9, hence 9 levels.
    // Render textures need one, as `Bind` makes no mipmaps for them.
    const GLsizei levels = IsRenderTexture(texture) ? 1 : std::bit_width(longestSide);
    const GLenum format = texture.Format() == TextureFormat::Alpha8      ? GL_R8
                          : texture.Format() == TextureFormat::RgbaFloat ? GL_RGBA32F
                                                                         : GL_RGBA8;
    glTexStorage2D(GL_TEXTURE_2D, levels, format, texture.Width(), texture.Height());
    if (format != GL_R8) return;
    // The single channel is stored as red and read back in all four, so a value of 0.5 samples as
    // white at half alpha, already multiplied in.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

/// A file that can't be decoded is reported, and shows as nothing.
std::vector<std::uint8_t> BytesOf(const Texture& texture) {
    if (texture.File().empty()) return {texture.Bytes().begin(), texture.Bytes().end()};
    try {
        return ImageDecoder().Decode(texture.File(), texture.Size());
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
        // All zeros is transparent, and the full size matters because the upload reads that many
        // bytes.
        return std::vector<std::uint8_t>(sizeof(Color32) * texture.Width() * texture.Height());
    }
}

// Expects four bytes per pixel. The division rounds down: 200 at alpha 128 becomes 100.
void MultiplyAlphaIn(std::vector<std::uint8_t>& bytes) {
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const int alpha = bytes[pixel + 3];
        if (alpha == 255) continue;
        for (std::size_t i = pixel; i < pixel + 3; ++i) bytes[i] = static_cast<std::uint8_t>(bytes[i] * alpha / 255);
    }
}

void UploadPixels(const Texture& texture) {
    const bool singleChannel = texture.Format() == TextureFormat::Alpha8;
    std::vector<std::uint8_t> bytes = BytesOf(texture);
    if (!singleChannel) MultiplyAlphaIn(bytes);
    // Rows are packed without gaps. The default alignment of 4 would read a one-channel row of 5
    // pixels as 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), singleChannel ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, bytes.data());
}

void SetSampling(const Texture& texture, bool mipmapped) {
    // OpenGL ES doesn't promise linear filtering of 32-bit float textures, so these are read by
    // the nearest texel.
    const bool nearest = texture.filter == TextureFilter::Nearest || texture.Format() == TextureFormat::RgbaFloat;
    const bool repeats = texture.wrap == TextureWrap::Repeat;
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    // Blending two levels doubles the cost, and only shows on surfaces that run off into the distance.
    const GLint mipmapFilter = repeats ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? mipmapFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

GLuint TextureStore::Bind(Texture& texture) {
    // A name not seen before gets an entry with version -1, which makes the first bind fill it.
    Copy& copy = texture.File().empty() ? _ofTextures[texture] : _ofFiles[texture.File()];
    if (copy.version != texture.Version()) Refresh(copy, texture);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    const bool mipmapped = texture.filter == TextureFilter::Mipmapped && !IsRenderTexture(texture);
    // Runs once after each upload, and only when a mipmapped texture asks for it.
    if (mipmapped && !std::exchange(copy.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    // Sampling belongs to the GL texture, and textures that share a file's copy may differ in it,
    // so it is set on each bind.
    SetSampling(texture, mipmapped);
    return copy.name;
}

void TextureStore::Sweep() {
    std::erase_if(_ofTextures, [](const auto& entry) { return !entry.first; });
}

void TextureStore::Refresh(Copy& copy, const Texture& texture) {
    const bool resized = copy.size != texture.Size();
    // Storage from `glTexStorage2D` can't be resized, so another size takes a fresh texture name.
    // At the same size the pixels are overwritten in place.
    if (resized) copy = {.size = texture.Size()};
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (resized) Allocate(texture);
    // The contents of a render texture come from drawing, so it gets storage alone.
    if (!IsRenderTexture(texture)) UploadPixels(texture);
    copy.version = texture.Version();
    // The upload changes level 0 only, which leaves any smaller levels out of date.
    copy.hasMipmaps = false;
}

}  // namespace Korvel::Host::Gl
