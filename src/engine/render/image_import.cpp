/*
 * Makes textures from PNG and SVG files by reading just the start of each, enough to learn the
 * size without decoding the picture. A PNG gives its size at fixed places in its header. An SVG
 * gives it in the attributes of its root element, which can also set border, pivot, density and
 * wrapping. Malformed input ends in an `AssetError`.
 */
#include "engine/render/image_import.h"

#include <fstream>
#include <locale>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/render/texture.h"

namespace Korvel {
namespace {

std::string ReadStart(const std::string& file, std::size_t limit) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw AssetError("the file can't be read");
    std::string start(limit, '\0');
    stream.read(start.data(), static_cast<std::streamsize>(limit));
    // A file shorter than the limit gives a shorter string, which lets `ImportPng` notice a header
    // cut short.
    start.resize(static_cast<std::size_t>(stream.gcount()));
    return start;
}

std::shared_ptr<Texture> TextureOf(const std::string& file, Vector2Int size) {
    auto texture = std::make_shared<Texture>(file, size);
    texture->filter = TextureFilter::Mipmapped;
    return texture;
}

int BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    // The cast keeps bytes from 0x80 up from turning negative and filling the higher bits. The
    // bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
    for (const char byte : bytes.substr(offset, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<int>(number);
}

/// The attributes of an SVG file's root element.
class SvgRoot {
public:
    explicit SvgRoot(std::string_view text) {
        const std::size_t start = text.find("<svg");
        const std::size_t end = text.find('>', start);
        // This covers a missing opening too, since a search that starts at `npos` finds nothing.
        // The whole tag must fit in the text that was read.
        if (end == std::string_view::npos) throw AssetError("there is no <svg> element at the start");
        _tag = text.substr(start, end - start);
        // With one kind of quote and plain spaces as the only separators, `Text` can search for a
        // fixed pattern and `Numbers` can read lists written with commas.
        std::ranges::replace(_tag, '\'', '"');
        std::ranges::replace_if(
            _tag, [](char c) { return c == '\n' || c == '\t' || c == '\r' || c == ','; }, ' ');
    }

    std::optional<std::string> Text(std::string_view name) const {
        // The leading space keeps a search for `width` from matching the end of `stroke-width`.
        const std::string opening = fmt::format(" {}=\"", name);
        const std::size_t found = _tag.find(opening);
        if (found == std::string::npos) return std::nullopt;
        const std::size_t start = found + opening.size();
        return _tag.substr(start, _tag.find('"', start) - start);
    }

    /// `count` numbers, for which a single one may stand.
    std::optional<Vector4> Numbers(std::string_view name, int count) const {
        const std::optional<std::string> text = Text(name);
        if (!text) return std::nullopt;
        // Cuts the text at the first unit, so "24px" reads as 24. Without a "px" the whole text is
        // kept.
        std::istringstream stream(text->substr(0, text->find("px")));
        // Keeps the point as the decimal sign, whatever the program's global locale.
        stream.imbue(std::locale::classic());
        Vector4 numbers;
        int read = 0;
        for (float number = 0; read < count && stream >> number;) numbers[read++] = number;
        // Text left after the numbers is refused: "50%" stops at the percent sign. So is a count
        // in between, such as two numbers where four are wanted.
        if ((read != 1 && read != count) || !(stream >> std::ws).eof()) {
            throw AssetError(fmt::format("\"{}\" must be {} plain number(s)", name, count));
        }
        return read == 1 ? Vector4::One() * numbers.x : numbers;
    }

    Vector2 Size() const {
        const Vector4 viewBox = Numbers("viewBox", 4).value_or(Vector4());
        const std::optional<Vector4> width = Numbers("width", 1);
        const std::optional<Vector4> height = Numbers("height", 1);
        // Width and height fall back on the view box separately, so a file may give just one of
        // them.
        return {width ? width->x : viewBox.z, height ? height->x : viewBox.w};
    }

private:
    std::string _tag;
};

}  // namespace

std::shared_ptr<Object> ImportPng(const std::string& file) {
    const std::string header = ReadStart(file, 24);
    // The size check comes first in effect for the reads below, which need bytes 16 to 23.
    if (header.size() < 24 || !header.starts_with("\x89PNG")) throw AssetError("this is not a PNG file");
    return TextureOf(file, {BigEndianAt(header, 16), BigEndianAt(header, 20)});
}

std::shared_ptr<Object> ImportSvg(const std::string& file) {
    const SvgRoot root(ReadStart(file, 2048));
    // Rounded up, so a width of 23.5 becomes 24 pixels and the partly covered edge still has room.
    const std::shared_ptr<Texture> texture = TextureOf(file, Vector2Int::CeilToInt(root.Size()));
    if (const auto border = root.Numbers("data-border", 4)) texture->border = *border;
    // A single number serves for both axes: "0.5" gives (0.5, 0.5).
    if (const auto pivot = root.Numbers("data-pivot", 2)) texture->pivot = pivot->XY();
    if (const auto density = root.Numbers("data-pixels-per-unit", 1)) texture->pixelsPerUnit = density->x;

    const std::string wrap = root.Text("data-wrap").value_or("Clamp");
    if (wrap != "Clamp" && wrap != "Repeat") throw AssetError("\"data-wrap\" must be Clamp or Repeat");
    texture->wrap = wrap == "Repeat" ? TextureWrap::Repeat : TextureWrap::Clamp;
    return texture;
}

}  // namespace Korvel
