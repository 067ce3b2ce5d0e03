// Writes the sample intro clip, as Ogg Theora: three seconds, on a phone's 9:16 screen, of a coral disc that pops up
// and sends out a golden ring, then the framework's name, held and faded out to the dark ground.
//
//     zorvex-make-clip assets/samples/intro/intro.ogv

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include "engine/ui/text/font.h"

namespace {

constexpr int Width = 288;
constexpr int Height = 512;
constexpr int FramesPerSecond = 24;
constexpr int Frames = 3 * FramesPerSecond;
constexpr int Subsamples = 3;  ///< Across and down each pixel, to smooth the edges.

struct Rgb {
    float r, g, b;  ///< 0 to 1.
};

constexpr Rgb Ground{16 / 255.f, 20 / 255.f, 24 / 255.f};
constexpr Rgb Coral{1, 0.48f, 0.36f};
constexpr Rgb Gold{1, 0.82f, 0.35f};
constexpr Rgb White{1, 1, 1};

Rgb Mix(Rgb from, Rgb to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount, from.b + (to.b - from.b) * amount};
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// 0 before `start`, 1 after `end`, smooth between.
float Phase(float time, float start, float end) {
    const float t = Clamp01((time - start) / (end - start));
    return t * t * (3 - 2 * t);
}

/// Overshoots a little before it settles on 1.
float OutBack(float t) {
    constexpr float c = 1.70158f;
    const float u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

/// Where the framework's name covers the picture, in the typeface that the game draws its text in. Worked out once, at
/// the points that each pixel is sampled at, since only its place and its fade change from frame to frame.
class Word {
public:
    static constexpr std::string_view Name = "KORVEL";
    static constexpr float Size = 50;         ///< Pixels to the em, which leaves a margin at either side.
    static constexpr float Tracking = 0.03f;  ///< Ems between letters.
    static constexpr float Top = 336;         ///< Of the capitals.

    Word() {
        Korvel::UI::Font font;
        std::vector<float> pens;
        std::vector<Korvel::UI::GlyphOutline> outlines;
        float pen = 0;
        for (const char letter : Name) {
            pens.push_back(pen);
            outlines.push_back(font.Outline(static_cast<char32_t>(letter)));
            pen += font.Advance(static_cast<char32_t>(letter)) + Tracking;
        }
        _left = (Width - (pen - Tracking) * Size) / 2;
        _columns = static_cast<int>(std::ceil((pen * Size + Size) * Subsamples));
        _rows = static_cast<int>(std::ceil(Size * Subsamples));
        _covered.resize(static_cast<std::size_t>(_columns * _rows));
        const float baseline = Korvel::UI::Font::CapHeight * Size;
        for (int row = 0; row < _rows; ++row) {
            for (int column = 0; column < _columns; ++column) {
                const float x = (column + 0.5f) / Subsamples / Size, y = (baseline - (row + 0.5f) / Subsamples) / Size;
                for (std::size_t i = 0; i < outlines.size(); ++i) {
                    if (Winds(outlines[i], {x - pens[i], y})) _covered[row * _columns + column] = true;
                }
            }
        }
    }

    /// At a point of the picture, with the word moved down by `drop` pixels.
    bool Covers(float x, float y, float drop) const {
        const int column = static_cast<int>(std::floor((x - _left) * Subsamples));
        const int row = static_cast<int>(std::floor((y - Top - drop) * Subsamples));
        return column >= 0 && row >= 0 && column < _columns && row < _rows && _covered[row * _columns + column];
    }

private:
    /// Whether the outline goes round the point, by the non-zero rule that fonts are drawn with.
    static bool Winds(const Korvel::UI::GlyphOutline& outline, Korvel::Vector2 point) {
        int winding = 0;
        for (const auto& [from, to] : outline.edges) {
            if ((from.y <= point.y) == (to.y <= point.y)) continue;
            const float crossing = from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
            if (crossing > point.x) winding += to.y > from.y ? 1 : -1;
        }
        return winding != 0;
    }

    float _left = 0;
    int _columns = 0, _rows = 0;
    std::vector<bool> _covered;
};

/// One frame of the clip, as a colour at any point of the picture.
class Scene {
public:
    Scene(const Word& word, float time) : _name(word) {
        _disc = 62 * OutBack(Phase(time, 0.05f, 0.55f)) * (1 + 0.04f * std::sin(6 * std::max(time - 1.6f, 0.0f)));
        // The ring stays inside the picture's width and has faded before the name comes in under it.
        const float ring = Phase(time, 0.35f, 1.1f);
        _ring = 62 + 66 * ring;
        _ringAlpha = ring > 0 ? 1 - ring : 0;
        _word = Phase(time, 1.1f, 1.7f);
        _fade = 1 - Phase(time, 2.55f, 3.0f);
    }

    Rgb At(float x, float y) const {
        Rgb colour = Ground;
        const float distance = std::hypot(x - CenterX, y - CenterY);
        if (_ringAlpha > 0 && std::abs(distance - _ring) < 5) colour = Mix(colour, Gold, _ringAlpha);
        if (distance < _disc) colour = Coral;
        if (distance < _disc * 0.42f) colour = Mix(Coral, White, 0.9f);
        if (_word > 0 && _name.Covers(x, y, -24 * (1 - _word))) colour = Mix(colour, White, _word);
        return Mix(Ground, colour, _fade);
    }

private:
    static constexpr float CenterX = Width / 2.0f, CenterY = 210;
    const Word& _name;
    float _disc = 0, _ring = 0, _ringAlpha = 0, _word = 0, _fade = 1;
};

void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

unsigned char Byte(float value) {
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

/// Luma and chroma planes of one 4:2:0 picture, in the full range of BT.601, as the game's decoder reads them.
struct Picture {
    std::vector<unsigned char> luma = std::vector<unsigned char>(Width * Height);
    std::vector<unsigned char> blue = std::vector<unsigned char>(Width * Height / 4);
    std::vector<unsigned char> red = std::vector<unsigned char>(Width * Height / 4);
    std::vector<Rgb> pixels = std::vector<Rgb>(Width * Height);

    void Draw(const Word& word, int frame) {
        const Scene scene(word, static_cast<float>(frame) / FramesPerSecond);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                Rgb sum{0, 0, 0};
                for (int sy = 0; sy < Subsamples; ++sy) {
                    for (int sx = 0; sx < Subsamples; ++sx) {
                        const Rgb c = scene.At(x + (sx + 0.5f) / Subsamples, y + (sy + 0.5f) / Subsamples);
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    }
                }
                constexpr float n = Subsamples * Subsamples;
                const Rgb c{sum.r / n, sum.g / n, sum.b / n};
                pixels[y * Width + x] = c;
                luma[y * Width + x] = Byte(255 * (0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
            }
        }
        for (int y = 0; y < Height / 2; ++y) {
            for (int x = 0; x < Width / 2; ++x) {
                Rgb c{0, 0, 0};
                for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                    const Rgb p = pixels[(2 * y + dy) * Width + 2 * x + dx];
                    c = {c.r + p.r / 4, c.g + p.g / 4, c.b + p.b / 4};
                }
                blue[y * (Width / 2) + x] = Byte(128 + 255 * (-0.168736f * c.r - 0.331264f * c.g + 0.5f * c.b));
                red[y * (Width / 2) + x] = Byte(128 + 255 * (0.5f * c.r - 0.418688f * c.g - 0.081312f * c.b));
            }
        }
    }

    void Fill(th_ycbcr_buffer planes) {
        planes[0] = {Width, Height, Width, luma.data()};
        planes[1] = {Width / 2, Height / 2, Width / 2, blue.data()};
        planes[2] = {Width / 2, Height / 2, Width / 2, red.data()};
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ogv\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    if (!out) {
        std::fprintf(stderr, "can't write %s\n", argv[1]);
        return 1;
    }

    th_info info;
    th_info_init(&info);
    info.frame_width = Width;
    info.frame_height = Height;
    info.pic_width = Width;
    info.pic_height = Height;
    info.fps_numerator = FramesPerSecond;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.quality = 48;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_info_clear(&info);

    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    ogg_page page;
    // The first header packet goes alone on the first page, as readers expect.
    bool first = true;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        if (std::exchange(first, false)) {
            while (ogg_stream_flush(&stream, &page)) WritePage(out, page);
        }
    }
    while (ogg_stream_flush(&stream, &page)) WritePage(out, page);

    const Word word;
    Picture picture;
    for (int frame = 0; frame < Frames; ++frame) {
        picture.Draw(word, frame);
        th_ycbcr_buffer planes;
        picture.Fill(planes);
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, frame == Frames - 1, &packet) > 0) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page)) WritePage(out, page);
        }
    }
    while (ogg_stream_flush(&stream, &page)) WritePage(out, page);

    ogg_stream_clear(&stream);
    th_comment_clear(&comment);
    th_encode_free(encoder);
    return out ? 0 : 1;
}
