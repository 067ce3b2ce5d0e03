/*
 * Connects a renderer's events to listeners elsewhere: enabling a component subscribes it on the
 * renderer beside it, and its handler forwards through `Pass`. Without a renderer at that moment,
 * nothing is subscribed.
 */
#include "foundation/relays/render_relays.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

void BecomeVisibleCallback::OnEnable() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) {
        renderer->VisibilityChanged().SubscribeOnce(Bind(this, &BecomeVisibleCallback::Report));
    }
}

void BecomeVisibleCallback::Report(bool visible) {
    Pass(visible ? &IOnVisibleListener::OnBecomeVisible : &IOnVisibleListener::OnBecomeInvisible, *this);
}

void OnRenderNotifier::OnEnable() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) {
        renderer->BeforeRender().SubscribeOnce(Bind(this, &OnRenderNotifier::Report));
    }
}

void OnRenderNotifier::Report(Camera& camera) {
    // Disabling the component doesn't end the subscription here, so the state is checked at each
    // report.
    if (Enabled()) Pass(&Listener::BeforeRender, camera);
}

}  // namespace Korvel
