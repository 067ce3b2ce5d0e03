/*
 * Holds a picture's pixels and decodes an image file only when they are first asked for. Reading
 * and editing both go through `Bytes`, which fills the mutable buffer; editing also drops the file
 * name and raises the version.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include "engine/core/fields/fields.h"
#include "engine/core/world.h"

namespace Korvel {
namespace {

constexpr int LongestSide = 8192;

int Place(int coordinate, int size, TextureWrap wrap) {
    // The remainder of a negative number is negative in C++, hence the second one: -1 in a size of
    // 4 gives -1 + 4 = 3.
    return wrap == TextureWrap::Repeat ? (coordinate % size + size) % size : std::clamp(coordinate, 0, size - 1);
}

}  // namespace

void Texture::Describe(Fields<Texture>& fields) {
    fields.Add("size", &Texture::_size)
        .Add("format", &Texture::_format)
        .Add("wrap", &Texture::wrap)
        .Add("filter", &Texture::filter)
        .AfterRead(&Texture::CheckSize);
}

Texture::Texture(int width, int height, TextureFormat format) : _size(width, height), _format(format) {
    CheckSize();
}

Texture::Texture(std::string file, Vector2Int size) : _size(size), _file(std::move(file)) {
    CheckSize();
}

std::span<const std::uint8_t> Texture::Bytes() const {
    if (_bytes.empty() && !_file.empty()) {
        IImageDecoder* decoder = World::Find<IImageDecoder>();
        if (!decoder) throw InvalidOperation(fmt::format("The pixels of {} can't be read without a host.", _file));
        _bytes = decoder->Decode(_file, _size);
    }
    // Gives a texture without a file its zeroed pixels, and holds decoded data to the exact length
    // that indexing relies on.
    _bytes.resize(PixelCount() * BytesPerPixel());
    return _bytes;
}

std::span<std::uint8_t> Texture::EditBytes() {
    // Must run before the file name is cleared, or an undecoded image would be lost and start out
    // as zeros.
    Bytes();
    _file.clear();
    ++_version;
    return _bytes;
}

Color Texture::GetPixel(int x, int y) const {
    const auto pixel = static_cast<std::size_t>(Place(y, _size.y, wrap)) * _size.x + Place(x, _size.x, wrap);
    const std::uint8_t* bytes = &Bytes()[pixel * BytesPerPixel()];
    if (_format == TextureFormat::Alpha8) return Color32(255, 255, 255, bytes[0]);
    return Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void Texture::SetPixels(std::span<const Color> colors) {
    if (colors.size() != PixelCount()) {
        throw std::invalid_argument(fmt::format("{} colours for a texture of {} pixels.", colors.size(), PixelCount()));
    }
    // Cleared ahead of `EditBytes` so that it doesn't decode a file whose pixels are all about to
    // be replaced.
    _file.clear();
    std::uint8_t* next = EditBytes().data();
    for (const Color color : colors) {
        const Color32 pixel(color);
        // Both branches return the position after what they wrote, one byte or four further on.
        next = _format == TextureFormat::Alpha8
                   ? std::copy_n(&pixel.a, 1, next)
                   : std::ranges::copy(std::array{pixel.r, pixel.g, pixel.b, pixel.a}, next).out;
    }
}

void Texture::CheckSize() const {
    // A size below 1 would break `Place`, which takes remainders by the size and clamps to one
    // less.
    if (_size.x < 1 || _size.y < 1 || _size.x > LongestSide || _size.y > LongestSide) {
        throw std::invalid_argument(fmt::format("A texture can't be {}x{} pixels.", _size.x, _size.y));
    }
}

}  // namespace Korvel
