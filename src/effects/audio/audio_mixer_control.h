#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "level/context/context_roles.h"

namespace Korvel {
class AudioMixer;
}

namespace Korvel::Fx {

/// The player's three volumes: applies them to the mixers, and keeps them in the saved progress.
///
/// A volume runs from 0 to 1. Its raw form is the mixer's, from -80 to 0 decibels; setting that asks for no save.
class AudioMixerControl final : public Asset, public Core::IAudioControl {
public:
    static constexpr float c_minValue = 0.0001f;  ///< The amplitude that stands for silence.
    static constexpr const char* c_dataPrefix = "audio:";

    static void Describe(Fields<AudioMixerControl>& fields);

    void Initialize(Core::BaseGameContext& context) override;
    /// Whether one of `referencedMixers` has arrived.
    bool IsLoaded() const { return _isLoaded; }

    /// Applies the saved volumes, and leaves auto-save on.
    void UpdateAll();
    void SaveAll();
    bool AutoSave() const { return _autoSave; }
    /// Turning it on saves at once.
    void SetAutoSave(bool autoSave);

    float GetValue(const std::string& name) const;
    void SetValue(const std::string& name, float linear);
    /// 0 for a name that was never set.
    float GetMixerValue(const std::string& name) const;
    void SetMixerValue(const std::string& name, float decibels);

    float Music() const { return GetValue(music); }
    float FX() const { return GetValue(fx); }
    float Master() const { return GetValue(master); }
    void SetMusic(float linear) { SetValue(music, linear); }
    void SetFX(float linear) { SetValue(fx, linear); }
    void SetMaster(float linear) { SetValue(master, linear); }

    float MusicRaw() const { return GetMixerValue(music); }
    float FXRaw() const { return GetMixerValue(fx); }
    float MasterRaw() const { return GetMixerValue(master); }
    void SetMusicRaw(float decibels) { SetMixerValue(music, decibels); }
    void SetFXRaw(float decibels) { SetMixerValue(fx, decibels); }
    void SetMasterRaw(float decibels) { SetMixerValue(master, decibels); }

    std::vector<Ref<AudioMixer>> mixers;
    std::vector<AssetReference> referencedMixers;  ///< Loaded in the background by `Initialize`.
    // The names of the mixers' parameters, which are also part of the keys in the save.
    std::string music = "Music";
    std::string fx = "FX";
    std::string master = "Master";

private:
    void MixerLoaded(const AsyncOperation& handle);

    bool _isLoaded = false;
    OrderedMap<std::string, float> _cachedValues;  ///< In decibels.
    Ref<Core::BaseGameContext> _context;
    bool _autoSave = true;
};

}  // namespace Korvel::Fx
