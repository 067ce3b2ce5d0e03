#pragma once

#include <string>
#include <unordered_map>

#include "effects/audio/audio_effect.h"

namespace Korvel {

/// A sound that stays silent if its like was started on the same cache less than `minDelay` ago. Played with no cache,
/// it is never held back.
class LimitedAudioEffect final : public AudioEffect {
public:
    /// When each sound last started on one cache.
    class Manager final : public Object {
    public:
        static constexpr const char* c_key = "limited_audio_manager_k";

        /// The one among the cache's extras, made if need be.
        static Manager& Get(ReusableCache& cache);

        /// Negative infinity for a sound that has never started.
        float GetLastBirthTime(const std::string& key) const;
        void SetLastBirthTime(const std::string& key, float birthTime) { _lastPlayDictionary[key] = birthTime; }

    private:
        std::unordered_map<std::string, float> _lastPlayDictionary;
    };

    static void Describe(Fields<LimitedAudioEffect>& fields);

    /// Absent until the first limited play.
    const Ref<Manager>& AudioManager() const { return _audioManager; }
    /// Builds, once, the key that says which sounds are alike: the start of the object's and the clips' names.
    void PrepareDictionaryKey();

    float minDelay = 0.2f;  ///< Seconds on the physics clock.

protected:
    void OnPlay() override;

private:
    Ref<Manager> _audioManager;
    std::string _dictionaryKey;
};

}  // namespace Korvel
