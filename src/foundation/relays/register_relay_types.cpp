/*
 * Enters the relay components for contacts, joints, rendering and object events into a type
 * registry, each under a string equal to its class name. Nothing is kept here: the whole effect
 * lands in the registry that the caller passes in.
 */
#include "foundation/relays/register_relay_types.h"

#include "foundation/relays/contact_relays.h"
#include "foundation/relays/contact_relays_2d.h"
#include "foundation/relays/notifiers.h"
#include "foundation/relays/render_relays.h"

namespace Korvel {

void RegisterRelayTypes(TypeRegistry& types) {
    // The name is a plain string, so renaming a class leaves it as it was. Two entries must not
    // share one, or the name would no longer tell the types apart.
    types.Add<TriggerCallbacks>("TriggerCallbacks")
        .Add<TriggerStayCallback>("TriggerStayCallback")
        .Add<CollisionCallbacks>("CollisionCallbacks")
        .Add<CollisionStayCallback>("CollisionStayCallback")
        .Add<JointCallbacks>("JointCallbacks")
        .Add<Trigger2DCallbacks>("Trigger2DCallbacks")
        .Add<Collision2DCallbacks>("Collision2DCallbacks")
        .Add<Joint2DCallbacks>("Joint2DCallbacks")
        .Add<BecomeVisibleCallback>("BecomeVisibleCallback")
        .Add<OnRenderNotifier>("OnRenderNotifier")
        .Add<UpdateCallback>("UpdateCallback")
        .Add<LateUpdateCallback>("LateUpdateCallback")
        .Add<OnDestroyNotifier>("OnDestroyNotifier")
        .Add<OnEnableDisableNotifier>("OnEnableDisableNotifier")
        .Add<OnEditorSelectNotifier>("OnEditorSelectNotifier");
}

}  // namespace Korvel
