/*
 * Finds the Theora stream in an Ogg file and decodes it picture by picture into RGBA. Opening
 * follows a fixed order: the file goes whole into Ogg's sync buffer, the headers are parsed from
 * it, and only they make a decoder possible. After that each `ReadFrame` pulls packets out of
 * pages, and pages out of the sync buffer, until one yields a picture. Failures are thrown as
 * exceptions that begin with the file's name.
 */
#include "host/video/theora_video_decoder.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <ogg/ogg.h>
#include <theora/theoradec.h>

namespace Korvel::Host {
namespace {

/// Intro clips are small; a larger file is taken for a mistake rather than read into memory.
constexpr std::uintmax_t MaxFileSize = 256ull << 20;
// A Theora stream opens with an identification, a comment and a setup header, one packet each.
constexpr int HeaderPacketCount = 3;

std::uint8_t Clamp255(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

/// The library's state of one file. Its own destructor frees it, so that a stream that fails while opening leaks
/// nothing.
struct TheoraState {
    TheoraState() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    // The decoder, the setup data and the stream exist only if opening got that far, hence the
    // checks; the other three are initialised by the constructor and can be cleared in any case.
    ~TheoraState() {
        if (decoder) th_decode_free(decoder);
        if (setup) th_setup_free(setup);
        if (hasStream) ogg_stream_clear(&stream);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_sync_clear(&sync);
    }
    TheoraState(const TheoraState&) = delete;
    TheoraState& operator=(const TheoraState&) = delete;

    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool hasStream = false;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
};

class TheoraStream final : public IVideoStream {
public:
    explicit TheoraStream(const std::filesystem::path& file) : _name(file.string()) {
        ReadWholeFile(file);
        ReadHeaders();
        _state.decoder = th_decode_alloc(&_state.info, _state.setup);
        if (!_state.decoder) Fail("its video headers can't be decoded");
        if (_state.info.pic_width == 0 || _state.info.pic_height == 0) Fail("its picture is empty");
    }

    Vector2Int Size() const override {
        return {static_cast<int>(_state.info.pic_width), static_cast<int>(_state.info.pic_height)};
    }

    // A header without a usable rate counts as 25 frames a second. 30000 over 1001 gives about
    // 29.97.
    float FramesPerSecond() const override {
        if (_state.info.fps_denominator == 0 || _state.info.fps_numerator == 0) return 25;
        return static_cast<float>(_state.info.fps_numerator) / static_cast<float>(_state.info.fps_denominator);
    }

    bool ReadFrame(std::span<std::uint8_t> rgba) override {
        const Vector2Int size = Size();
        // Four bytes a pixel: a picture of 640 by 360 needs 921,600 bytes. A larger buffer is
        // accepted, and only its beginning is written.
        if (rgba.size() < static_cast<std::size_t>(size.x) * size.y * 4) Fail("the frame buffer is too small");
        ogg_packet packet;
        while (NextPacket(packet)) {
            ogg_int64_t granule = 0;
            const int result = th_decode_packetin(_state.decoder, &packet, &granule);
            if (result == TH_DUPFRAME) return true;  // The picture stays as it was.
            if (result < 0) continue;                // A damaged packet drops one picture, not the video.
            th_ycbcr_buffer planes;
            if (th_decode_ycbcr_out(_state.decoder, planes) != 0) Fail("a picture can't be read");
            ToRgba(planes, rgba);
            return true;
        }
        // The packets have run out, which is the end of the video.
        return false;
    }

private:
    [[noreturn]] void Fail(const std::string& why) const {
        throw std::runtime_error(fmt::format("{}: {}.", _name, why));
    }

    void ReadWholeFile(const std::filesystem::path& file) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (error) Fail("the file can't be found");
        if (size > MaxFileSize) Fail("the file is too large");
        std::ifstream in(file, std::ios::binary);
        // Ogg owns this buffer and counts its bytes only once `ogg_sync_wrote` has said how many
        // arrived, so the read has to sit between the two calls. A file that couldn't be opened
        // fails here too, as reading from it does.
        char* buffer = ogg_sync_buffer(&_state.sync, static_cast<long>(size));
        if (!buffer || !in.read(buffer, static_cast<std::streamsize>(size))) Fail("the file can't be read");
        ogg_sync_wrote(&_state.sync, static_cast<long>(size));
    }

    /// The next page of the file, or false at its end.
    bool NextPage(ogg_page& page) {
        for (;;) {
            // A negative result means that bytes were skipped in search of a page, so the loop
            // simply asks again.
            const int result = ogg_sync_pageout(&_state.sync, &page);
            if (result > 0) return true;
            if (result == 0) return false;  // Everything is in memory, so there is no more to come.
        }
    }

    // Works in two phases. Until `hasStream` is set, it tries the opening page of one logical
    // stream after another; from then on it takes the remaining two headers from the chosen
    // stream, fetching pages whenever packets run out.
    void ReadHeaders() {
        ogg_page page;
        int headers = 0;
        while (headers < HeaderPacketCount) {
            if (!_state.hasStream) {
                if (!NextPage(page)) Fail("it holds no video stream");
                // The identification header sits on the page that begins its stream, so other
                // pages can't help yet.
                if (!ogg_page_bos(&page)) continue;
                // The file may hold other streams, such as sound, so each is tried in a state of
                // its own. One whose first packet Theora doesn't accept is cleared, and the search
                // goes on.
                ogg_stream_state candidate;
                ogg_stream_init(&candidate, ogg_page_serialno(&page));
                ogg_stream_pagein(&candidate, &page);
                ogg_packet packet;
                if (ogg_stream_packetout(&candidate, &packet) == 1 &&
                    th_decode_headerin(&_state.info, &_state.comment, &_state.setup, &packet) > 0) {
                    // A plain copy hands over the buffers, which `_state` frees from now on.
                    // Clearing `candidate` as well would free them twice.
                    _state.stream = candidate;
                    _state.hasStream = true;
                    headers = 1;
                } else {
                    ogg_stream_clear(&candidate);
                }
                continue;
            }
            ogg_packet packet;
            const int out = ogg_stream_packetout(&_state.stream, &packet);
            if (out < 0) Fail("its headers are damaged");
            if (out == 0) {
                if (!NextPage(page)) Fail("its headers are incomplete");
                PageIn(page);
                continue;
            }
            if (th_decode_headerin(&_state.info, &_state.comment, &_state.setup, &packet) <= 0)
                Fail("its headers are damaged");
            // The loop ends right at the third header, so that the first picture's packet is left
            // for `ReadFrame`.
            ++headers;
        }
    }

    // Pages of other streams in the file are dropped here.
    void PageIn(ogg_page& page) {
        if (ogg_page_serialno(&page) == _state.stream.serialno) ogg_stream_pagein(&_state.stream, &page);
    }

    // Uses up the packets of the pages already taken in before it fetches another page. A packet
    // can span pages, and a page may belong to another stream, so one page need not be enough.
    bool NextPacket(ogg_packet& packet) {
        for (;;) {
            const int out = ogg_stream_packetout(&_state.stream, &packet);
            if (out > 0) return true;
            if (out < 0) continue;  // A gap in the stream.
            ogg_page page;
            if (!NextPage(page)) return false;
            PageIn(page);
        }
    }

    // Copies the visible picture out of the decoder's planes, turning its rows upside down: at a
    // height of 360, source row 0 lands in row 359.
    void ToRgba(const th_ycbcr_buffer planes, std::span<std::uint8_t> rgba) const {
        const int width = static_cast<int>(_state.info.pic_width);
        const int height = static_cast<int>(_state.info.pic_height);
        // The coded frame is padded to multiples of 16 pixels, and the picture is a window inside
        // it. Source positions start from this offset.
        const int left = static_cast<int>(_state.info.pic_x);
        const int top = static_cast<int>(_state.info.pic_y);
        const th_img_plane& luma = planes[0];
        const th_img_plane& blue = planes[1];
        const th_img_plane& red = planes[2];
        // The colour planes may have half the luma's resolution in either direction, and their
        // sizes tell. With a shift of 1, source columns 16 and 17 share colour sample 8.
        const int shiftX = blue.width < luma.width ? 1 : 0;
        const int shiftY = blue.height < luma.height ? 1 : 0;
        for (int y = 0; y < height; ++y) {
            const int sourceY = top + y;
            // Textures keep their rows from the bottom.
            std::uint8_t* row = rgba.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
            // Rows are `stride` bytes apart, which may differ from the width and may even be
            // negative, so the offset is computed in a signed type.
            const unsigned char* lumaRow = luma.data + static_cast<std::ptrdiff_t>(sourceY) * luma.stride;
            const unsigned char* blueRow = blue.data + static_cast<std::ptrdiff_t>(sourceY >> shiftY) * blue.stride;
            const unsigned char* redRow = red.data + static_cast<std::ptrdiff_t>(sourceY >> shiftY) * red.stride;
            for (int x = 0; x < width; ++x) {
                const int sourceX = left + x;
                const int l = lumaRow[sourceX];
                const int cb = blueRow[sourceX >> shiftX] - 128;
                const int cr = redRow[sourceX >> shiftX] - 128;
                // The factors are 1.402, 0.344, 0.714 and 1.772 in 1024ths. With l = 100, cb = 0
                // and cr = 50, red is 100 + 70 = 170, green 100 - 35 = 65 and blue 100. Strong
                // colours overshoot a byte, hence the clamping.
                row[x * 4 + 0] = Clamp255(l + (1436 * cr >> 10));
                row[x * 4 + 1] = Clamp255(l - ((352 * cb + 731 * cr) >> 10));
                row[x * 4 + 2] = Clamp255(l + (1815 * cb >> 10));
                row[x * 4 + 3] = 255;
            }
        }
    }

    std::string _name;
    TheoraState _state;
};

}  // namespace

std::unique_ptr<IVideoStream> TheoraVideoDecoder::Open(const std::filesystem::path& file) {
    return std::make_unique<TheoraStream>(file);
}

}  // namespace Korvel::Host
