#pragma once

#include <string>

#include "engine/assets/scene_load.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/coroutine.h"

namespace Korvel {
class Sprite;
class VideoPlayer;
}  // namespace Korvel

namespace Korvel::HyperCasualSetup {

/// The start-up scene's host: plays the intro video while the main scene loads behind it, and lets the main scene
/// in at the video's end, after a fallback picture when the video fails, or at once without one.
class IntroSceneManager : public Behaviour {
public:
    static void Describe(Fields<IntroSceneManager>& fields);

    /// Lets the loaded scene replace this one.
    void NextScene();
    void NextScene(VideoPlayer& /*player*/) { NextScene(); }
    void VideoFailed(VideoPlayer& player, const std::string& message);
    /// Shows the fallback picture, then goes on.
    void Fallback();

    Ref<VideoPlayer> introVideoPlayer;
    Ref<Sprite> fallbackImage;  ///< Optional.
    float fallbackImageDisplaySecond = 1;
    std::string nextScene;  ///< The scene that follows this one in the game's order.

protected:
    void OnStart() override;

private:
    static Task NextSceneAfter(Ref<IntroSceneManager> manager, float seconds);

    SceneLoad loadSceneOp;
};

}  // namespace Korvel::HyperCasualSetup
