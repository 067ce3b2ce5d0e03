/*
 * Play only sets a flag; the next OnFrame opens the stream and shows its first picture, and later
 * ones add real time and read the frames that have come due. Every failure ends in Fail, which
 * drops the stream and raises the event.
 */
#include "engine/video/video_player.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/video/video_clip.h"

namespace Korvel {

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("clip", &VideoPlayer::clip)
        .Add("playOnAwake", &VideoPlayer::playOnAwake)
        .Add("isLooping", &VideoPlayer::isLooping)
        .Add("targetImage", &VideoPlayer::targetImage);
}

Ref<Texture> VideoPlayer::Frame() const {
    return _frame.get();
}

void VideoPlayer::OnStart() {
    if (playOnAwake) Play();
}

void VideoPlayer::Play() {
    Stop();
    _opening = true;
}

void VideoPlayer::Stop() {
    // `_frame` is kept, so the last picture stays visible after a stop.
    _stream.reset();
    _opening = false;
    _time = 0;
    _framesShown = 0;
}

void VideoPlayer::Open() {
    IVideoDecoder* decoder = World::Find<IVideoDecoder>();
    if (!decoder) return Fail("This build has no video decoder.");
    if (!clip) return Fail("There is no clip to play.");
    try {
        _stream = decoder->Open(clip->File());
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    const Vector2Int size = _stream->Size();
    // A texture of the right size is reused, so those who hold it keep seeing the current picture.
    if (!_frame || _frame->Size() != size) _frame = std::make_shared<Texture>(size.x, size.y);
    if (targetImage) targetImage->sprite = Frame();
    ShowNextFrame();
}

void VideoPlayer::Fail(const std::string& message) {
    // Dropped before the event, so a handler sees the player as stopped and may call Play again.
    _stream.reset();
    errorReceived(*this, message);
}

void VideoPlayer::OnFrame() {
    // The flag is cleared before Open, so a Play called by an error handler stays set for the next
    // frame.
    if (std::exchange(_opening, false)) return Open();
    if (!_stream) return;
    // Frame 0 is due at time 0, hence the added 1: at 30 frames per second, 0.11 seconds gives
    // 3.3, rounded down to 3, so 4 frames are due.
    _time += Time::UnscaledDelta();
    // Catch up frame by frame; a slow host skips pictures, not time.
    const int due = Math::FloorToInt(static_cast<double>(_time) * _stream->FramesPerSecond()) + 1;
    while (_stream && _framesShown < due) ShowNextFrame();
}

void VideoPlayer::ShowNextFrame() {
    bool read = false;
    try {
        read = _stream->ReadFrame(_frame->EditBytes());
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    if (read) {
        ++_framesShown;
        return;
    }
    loopPointReached(*this);
    if (!_stream) return;  // A handler stopped or restarted it.
    if (isLooping) {
        Stop();
        Open();
    } else {
        _stream.reset();
    }
}

void VideoPlayer::OnDestroy() {
    _stream.reset();
    // An image that was given another sprite meanwhile keeps it.
    if (targetImage && targetImage->sprite == Frame()) targetImage->sprite = nullptr;
}

}  // namespace Korvel
