#pragma once

#include <string_view>

#include "engine/animator/animator.h"
#include "foundation/scheduling/action_manager.h"

namespace Korvel {
class ClipPlayer;
}

namespace Korvel::Animation::AnimationExtensions {

/// Plays a clip once on the clock of `actionManager`, so that it pauses and scales with that. An empty handle when
/// there is no such clip.
ActionManager::Action PlayState(ClipPlayer& animation, std::string_view anim, ActionManager& actionManager);
/// The same with a cross-fade; the clip must exist.
ActionManager::Action CrossFadeState(ClipPlayer& animation, std::string_view anim, ActionManager& actionManager,
                                     float fadeTime);

/// The state being faded to, or else the current one.
AnimatorStateInfo GetActiveStateInfo(const Animator& animator, int layer);

}  // namespace Korvel::Animation::AnimationExtensions
