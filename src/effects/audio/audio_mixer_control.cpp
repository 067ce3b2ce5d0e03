/*
 * Turns linear volumes into decibels, hands them to the mixers and stores them in the saved
 * progress. Every value goes through `_cachedValues`, which is what reads are answered from and
 * what a mixer that loads late is brought up to date with. `Initialize` has to come first, since
 * loading and saving volumes both need the context.
 */
#include "effects/audio/audio_mixer_control.h"

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "level/context/base_game_context.h"

namespace Korvel::Fx {

void AudioMixerControl::Describe(Fields<AudioMixerControl>& fields) {
    fields.Add("mixers", &AudioMixerControl::mixers)
        .Add("referencedMixers", &AudioMixerControl::referencedMixers)
        .Add("music", &AudioMixerControl::music)
        .Add("fx", &AudioMixerControl::fx)
        .Add("master", &AudioMixerControl::master);
}

void AudioMixerControl::Initialize(Core::BaseGameContext& context) {
    _context = context;
    for (AssetReference& reference : referencedMixers) {
        reference.LoadAsync().OnCompleted(Bind(this, &AudioMixerControl::MixerLoaded));
    }
    UpdateAll();
}

void AudioMixerControl::UpdateAll() {
    // Saving has to wait until all three are read. On a first run, setting the music would
    // otherwise save the effects volume too, which is not cached yet and reads as 0 decibels, so 1
    // would replace a saved 0.5.
    SetAutoSave(false);
    for (const std::string& name : {music, fx, master}) {
        SetValue(name, _context->BaseGameProgressValue().GetFloat(c_dataPrefix + name, 1));
    }
    // This goes from off to on, so the three values are written back and saved once.
    SetAutoSave(true);
}

void AudioMixerControl::SaveAll() {
    for (const std::string& name : {music, fx, master}) {
        _context->BaseGameProgressValue().SetFloat(c_dataPrefix + name, GetValue(name));
    }
    _context->GetBaseGameProgress().SaveValue();
}

void AudioMixerControl::SetAutoSave(bool autoSave) {
    // `exchange` gives the old setting, so turning on what is already on saves nothing.
    if (std::exchange(_autoSave, autoSave) != autoSave && autoSave) SaveAll();
}

float AudioMixerControl::GetValue(const std::string& name) const {
    // 1.0001 is not quite the inverse of 0.9999, but in single precision it gives back 0, 0.5 and 1 exactly.
    return (std::pow(10.0f, GetMixerValue(name) * 0.05f) - c_minValue) * 1.0001f;
}

void AudioMixerControl::SetValue(const std::string& name, float linear) {
    // The small offset keeps the logarithm finite at zero: 0 gives -80 decibels, 0.5 about -6, and
    // 1 exactly 0.
    SetMixerValue(name, 20 * std::log10(linear * 0.9999f + c_minValue));
    if (_autoSave) SaveAll();
}

float AudioMixerControl::GetMixerValue(const std::string& name) const {
    const float* decibels = _cachedValues.Find(name);
    return decibels ? *decibels : 0;
}

void AudioMixerControl::SetMixerValue(const std::string& name, float decibels) {
    _cachedValues[name] = decibels;
    for (const Ref<AudioMixer>& mixer : mixers) mixer->SetFloat(name, decibels);
    for (const AssetReference& reference : referencedMixers) {
        // Yields nothing for a mixer that hasn't loaded; `MixerLoaded` gives it the cached values
        // later.
        if (const Ref<AudioMixer> mixer = reference.Get<AudioMixer>()) mixer->SetFloat(name, decibels);
    }
}

void AudioMixerControl::MixerLoaded(const AsyncOperation& handle) {
    const Ref<AudioMixer> mixer = handle.Result<AudioMixer>();
    if (!mixer) return;
    for (const auto& [name, decibels] : _cachedValues) mixer->SetFloat(name, decibels);
    _isLoaded = true;
}

}  // namespace Korvel::Fx
