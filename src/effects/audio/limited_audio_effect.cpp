/*
 * Holds back a sound when one with the same key started too recently on the same cache. The start
 * times live in a `Manager` kept among the cache's extras, so all effects played from that cache
 * share them. A play looks up the last start under its key, and records its own only if it goes
 * ahead.
 */
#include "effects/audio/limited_audio_effect.h"

#include <limits>

#include "engine/audio/audio_clip.h"
#include "foundation/reuse/reusable_cache.h"

namespace Korvel {

LimitedAudioEffect::Manager& LimitedAudioEffect::Manager::Get(ReusableCache& cache) {
    if (Ref<Manager> stored; cache.TryGetExtra(c_key, stored) && stored) return *stored;
    const auto manager = std::make_shared<Manager>();
    cache.SetExtra(c_key, manager);
    return *manager;
}

float LimitedAudioEffect::Manager::GetLastBirthTime(const std::string& key) const {
    const auto found = _lastPlayDictionary.find(key);
    // Makes the time since the last start infinite, so a first play passes any `minDelay`.
    return found == _lastPlayDictionary.end() ? -std::numeric_limits<float>::infinity() : found->second;
}

void LimitedAudioEffect::Describe(Fields<LimitedAudioEffect>& fields) {
    fields.Base<AudioEffect>().Add("minDelay", &LimitedAudioEffect::minDelay);
}

void LimitedAudioEffect::PrepareDictionaryKey() {
    constexpr std::size_t ClipsOfEachList = 2;
    constexpr std::size_t MaxLength = 16;
    if (!_dictionaryKey.empty()) return;

    std::string key = Name();
    for (std::size_t i = 0; i < ClipsOfEachList; ++i) {
        // Takes the first clip of every list before the second of any. An object "Pop" with start
        // clips "A" and "B" and end clip "C" gets "PopACB".
        for (const Clips* clips : {&startClips, &cycleClips, &endClips}) {
            if (i < clips->size() && (*clips)[i]) key += (*clips)[i]->Name();
        }
    }
    // Done before the cut, so spaces don't use up any of the 16 characters.
    std::erase(key, ' ');
    _dictionaryKey = key.substr(0, MaxLength);
}

void LimitedAudioEffect::OnPlay() {
    if (Cache() && minDelay > 0) {
        if (!_audioManager) _audioManager = Manager::Get(*Cache());
        PrepareDictionaryKey();
        // A play held back records no time, so it doesn't lengthen the wait. With a delay of 0.2
        // and a start at 1.0, a play at 1.1 is dropped and one at 1.25 sounds.
        if (minDelay > BirthTime() - _audioManager->GetLastBirthTime(_dictionaryKey)) return;
    }
    AudioEffect::OnPlay();
    if (_audioManager) _audioManager->SetLastBirthTime(_dictionaryKey, BirthTime());
}

}  // namespace Korvel
