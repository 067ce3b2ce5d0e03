#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace Korvel {

enum class TextureFormat {
    Rgba8,
    Alpha8,     ///< One byte a pixel: white of that opacity, or a distance field.
    RgbaFloat,  ///< For render textures only.
};
enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Nearest, Linear, Mipmapped };

/// Turns an image file into pixels. The host provides it.
class IImageDecoder {
public:
    virtual ~IImageDecoder() = default;
    /// Four bytes a pixel, from the bottom row up.
    virtual std::vector<std::uint8_t> Decode(const std::string& file, Vector2Int size) = 0;
};

/// A picture: pixels in memory, or an image file that is only decoded once its pixels are needed.
class Texture : public Sprite {
public:
    static void Describe(Fields<Texture>& fields);

    Texture() : Texture(1, 1) {}
    /// Starts out transparent.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    Texture(std::string file, Vector2Int size);

    Ref<Texture> GetTexture() const override { return const_cast<Texture*>(this); }

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vector2Int Size() const { return _size; }
    TextureFormat Format() const { return _format; }
    /// The image file on disk; empty when there is none, or once the pixels were changed.
    const std::string& File() const { return _file; }
    /// Grows with every change, so that copies can tell when they are stale.
    int Version() const { return _version; }

    /// Row by row from the bottom, with alpha not multiplied in.
    std::span<const std::uint8_t> Bytes() const;
    /// For changing pixels now; ask again for a later change.
    std::span<std::uint8_t> EditBytes();

    /// Coordinates outside the picture follow `wrap`.
    Color GetPixel(int x, int y) const;
    /// Takes one colour for each pixel, row by row from the bottom.
    void SetPixels(std::span<const Color> colors);

    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Linear;

private:
    std::size_t BytesPerPixel() const { return _format == TextureFormat::Alpha8 ? 1 : 4; }
    std::size_t PixelCount() const { return static_cast<std::size_t>(_size.x) * _size.y; }
    void CheckSize() const;

    Vector2Int _size;
    TextureFormat _format = TextureFormat::Rgba8;
    std::string _file;
    mutable std::vector<std::uint8_t> _bytes;  ///< Filled on first use.
    int _version = 0;
};

/// A texture that a camera or a compute program draws into. Its pixels live on the graphics device, with alpha
/// multiplied in.
class RenderTexture final : public Texture {
public:
    using Texture::Texture;
};

}  // namespace Korvel
