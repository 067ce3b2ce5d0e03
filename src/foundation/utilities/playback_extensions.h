#pragma once

#include "engine/core/ref.h"

/// Plays and stops the effects, sounds and reusable items that content may leave unset: an unset one is passed over.
namespace Korvel::PlaybackExtensions {

template <class T>
void PlayIfSet(const Ref<T>& target) {
    if (target) target->Play();
}

/// Leaves one that is already playing alone, so that a looping effect runs on rather than starting over.
template <class T>
void StartUnlessPlaying(const Ref<T>& target) {
    if (target && !target->IsPlaying()) target->Play();
}

template <class T>
void StopIfSet(const Ref<T>& target) {
    if (target) target->Stop();
}

}  // namespace Korvel::PlaybackExtensions
