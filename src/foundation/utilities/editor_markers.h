#pragma once

#include "engine/scene/component.h"

namespace Korvel {

/// Marks an object for authoring tools, which decide whether to show it. It does nothing in the game.
class DeactivateDisableOnEditor final : public Component {};

/// Marks objects that an authoring tool made for its own use. It does nothing in the game.
class TemporaryEditorObjects final : public Component {};

}  // namespace Korvel
