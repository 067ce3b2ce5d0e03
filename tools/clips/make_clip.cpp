// Writes the sample intro clip: a second of a coloured disc that grows on a dark ground, as Ogg Theora.
//
//     zorvex-make-clip assets/samples/intro/intro.ogv

#include <cmath>
#include <cstdio>
#include <fstream>
#include <utility>
#include <vector>

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

namespace {

constexpr int Width = 64;
constexpr int Height = 48;
constexpr int Frames = 24;
constexpr int FramesPerSecond = 24;

void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

/// Luma and chroma planes of one 4:2:0 picture.
struct Picture {
    std::vector<unsigned char> luma = std::vector<unsigned char>(Width * Height);
    std::vector<unsigned char> blue = std::vector<unsigned char>(Width * Height / 4);
    std::vector<unsigned char> red = std::vector<unsigned char>(Width * Height / 4);

    void Draw(int frame) {
        const float radius = 4.0f + 16.0f * static_cast<float>(frame) / (Frames - 1);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const bool inside = std::hypot(x - Width / 2.0f, y - Height / 2.0f) < radius;
                luma[y * Width + x] = inside ? 170 : 30;
                if (x % 2 == 0 && y % 2 == 0) {
                    blue[(y / 2) * (Width / 2) + x / 2] = inside ? 90 : 128;
                    red[(y / 2) * (Width / 2) + x / 2] = inside ? 200 : 128;
                }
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
    info.quality = 40;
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

    Picture picture;
    for (int frame = 0; frame < Frames; ++frame) {
        picture.Draw(frame);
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
