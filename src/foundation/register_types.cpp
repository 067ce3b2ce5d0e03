/*
 * Fills the caller's type registry with the engine's types, then the relays, then the components
 * and other types of the foundation itself.
 */
#include "foundation/register_types.h"

#include "engine/register_types.h"
#include "foundation/pools/cache_behaviour.h"
#include "foundation/relays/register_relay_types.h"
#include "foundation/reuse/basic_reusable_item.h"
#include "foundation/reuse/reusable_cache.h"
#include "foundation/reuse/reusable_group.h"
#include "foundation/utilities/camera_fov_manager.h"
#include "foundation/utilities/camera_sort_mode_setter.h"
#include "foundation/utilities/editor_markers.h"
#include "foundation/utilities/short_pair.h"

namespace Korvel {

void RegisterFoundationTypes(TypeRegistry& types) {
    // The engine and relay types are included here, so a caller of this function needn't register
    // them separately.
    RegisterEngineTypes(types);
    RegisterRelayTypes(types);
    // Each name is a separate string that repeats the class name; renaming a class doesn't change
    // it.
    types.Add<BasicReusableItem>("BasicReusableItem");
    types.Add<CacheBehaviour>("CacheBehaviour");
    types.Add<CameraFovManager>("CameraFovManager");
    types.Add<CameraSortModeSetter>("CameraSortModeSetter");
    types.Add<DeactivateDisableOnEditor>("DeactivateDisableOnEditor");
    types.Add<ReusableCache>("ReusableCache");
    types.Add<ReusableGroup>("ReusableGroup");
    types.Add<ShortPair>("ShortPair");
    types.Add<TemporaryEditorObjects>("TemporaryEditorObjects");
}

}  // namespace Korvel
