/*
 * Loads the next scene in the background and holds it until the intro is over. The end of the
 * video releases it, and so does a failed video, either at once or after the fallback picture's
 * delay. These paths meet in NextScene, which only lifts the hold on the load started in OnStart.
 */
#include "economy/intro/intro_scene_manager.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/video/video_player.h"

namespace Korvel::HyperCasualSetup {

void IntroSceneManager::Describe(Fields<IntroSceneManager>& fields) {
    fields.Add("introVideoPlayer", &IntroSceneManager::introVideoPlayer)
        .Add("fallbackImage", &IntroSceneManager::fallbackImage)
        .Add("fallbackImageDisplaySecond", &IntroSceneManager::fallbackImageDisplaySecond)
        .Add("nextScene", &IntroSceneManager::nextScene);
}

void IntroSceneManager::OnStart() {
    Behaviour::OnStart();
    if (introVideoPlayer) {
        // NextScene is overloaded, so a lambda picks the overload; VideoFailed has one form and is
        // bound directly.
        introVideoPlayer->loopPointReached += Bind(this, [this](VideoPlayer& player) { NextScene(player); });
        introVideoPlayer->errorReceived += Bind(this, &IntroSceneManager::VideoFailed);
    }
    loadSceneOp = SceneLoad(nextScene, SceneLoad::Activation::Held);
}

void IntroSceneManager::NextScene() {
    loadSceneOp.AllowActivation();
}

void IntroSceneManager::VideoFailed(VideoPlayer& /*player*/, const std::string& message) {
    Log::Warning("[VideoPlayer] Play Movie Error: {}", message);
    if (fallbackImage) {
        Fallback();
    } else {
        NextScene();
    }
}

void IntroSceneManager::Fallback() {
    SceneObject& picture = SceneObject::Create("Fallback Image", GetTransform());
    picture.AddComponent<SpriteRenderer>().sprite = fallbackImage;
    // Only x and y are zeroed; z keeps the value that the new object has.
    Vector3 position = picture.GetTransform().LocalPosition();
    position.x = 0;
    position.y = 0;
    picture.GetTransform().SetLocalPosition(position);
    StartCoroutine(NextSceneAfter(this, fallbackImageDisplaySecond));
}

// Static, with the manager passed as a reference that is tested after the wait, because the
// manager may be gone by then.
Task IntroSceneManager::NextSceneAfter(Ref<IntroSceneManager> manager, float seconds) {
    co_await Wait::Seconds(seconds);
    if (manager) manager->NextScene();
}

}  // namespace Korvel::HyperCasualSetup
