#include "samples/handover_cover.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "level/context/base_game_context.h"

namespace Korvel::Samples {

void HandoverCover::Describe(Fields<HandoverCover>& fields) {
    fields.Add("scene", &HandoverCover::scene);
}

void HandoverCover::OnCreate() {
    GetSceneObject().KeepAcrossScenes();
}

void HandoverCover::OnFrame() {
    if (scene || _awaitingGame) return;
    const Ref<Core::BaseGameContext> context = Scene::FindComponent<Core::BaseGameContext>();
    if (!context) return Lift();
    _awaitingGame = true;
    // Runs at once if the game has already started, else as it starts, before that frame is drawn.
    context->NotifyOnGameStart(Bind(this, &HandoverCover::Lift));
}

void HandoverCover::Lift() {
    // Hidden now, so that the frame being made already shows what is below; the object itself goes at the frame's end.
    GetSceneObject().SetActive(false);
    Destroy(&GetSceneObject());
}

}  // namespace Korvel::Samples
