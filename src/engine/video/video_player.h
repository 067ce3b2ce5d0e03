#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/video/video_decoder.h"

namespace Korvel {

class Texture;
class VideoClip;

namespace UI {
class Image;
}

/// Plays a video file into a texture, on real time, and tells when it reaches its end or fails.
class VideoPlayer : public Behaviour {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    /// From the start, in the next frame phase, so that a failure reaches handlers added meanwhile; it is reported
    /// through `errorReceived` instead of thrown.
    void Play();
    void Stop();
    bool IsPlaying() const { return _stream != nullptr || _opening; }
    /// Absent until the first frame.
    Ref<Texture> Frame() const;

    Ref<VideoClip> clip;
    bool playOnAwake = true;
    bool isLooping = false;
    Ref<UI::Image> targetImage;  ///< Shows the frames; optional.

    Event<VideoPlayer&> loopPointReached;  ///< At the end of the video, looping or not.
    Event<VideoPlayer&, const std::string&> errorReceived;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Open();
    void Fail(const std::string& message);
    void ShowNextFrame();

    std::unique_ptr<IVideoStream> _stream;
    std::shared_ptr<Texture> _frame;
    float _time = 0;  ///< Real seconds since the start of the current round.
    int _framesShown = 0;
    bool _opening = false;
};

}  // namespace Korvel
