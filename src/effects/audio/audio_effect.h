#pragma once

#include <vector>

#include "foundation/reuse/a_reusable_item.h"

namespace Korvel {

class AudioClip;
class AudioSource;

/// What the sound effects share: a source that they play on, and a frame callback that runs only while they play.
class AAudioEffect : public AReusableItem {
public:
    static void Describe(Fields<AAudioEffect>& fields);

    void StopImmediately() override;
    bool IsActive() const override;

    float Volume() const;
    void SetVolume(float volume);

    Ref<AudioSource> audioSource;

protected:
    void OnCreate() override;

    /// Plays `clip` in place of whatever sounds; with no clip, falls silent.
    void PlayClip(const Ref<AudioClip>& clip, bool loop);
};

/// Plays a start clip, then loops a cycle clip until it is stopped, then plays an end clip. Each is picked at random
/// from its list, which may be empty.
class AudioEffect : public AAudioEffect {
public:
    using Clips = std::vector<Ref<AudioClip>>;

    static void Describe(Fields<AudioEffect>& fields);

    using AReusableItem::Play;
    /// Plays one of `clips`; with none, falls silent.
    void Play(const Clips& clips, bool loop);
    void Stop() override;

    Clips startClips;
    Clips cycleClips;
    Clips endClips;

protected:
    void OnCreate() override;
    void OnPlay() override;
    void OnFrame() override;

private:
    float _defaultVolume = 1;  ///< The source's, as authored; every play starts from it.
};

/// The older form of `AudioEffect`: one clip for each stage, and every play starts at full volume.
class DeprectedAudioEffect final : public AAudioEffect {
public:
    static void Describe(Fields<DeprectedAudioEffect>& fields);

    using AReusableItem::Play;
    void Play(const Ref<AudioClip>& clip, bool loop) { PlayClip(clip, loop); }
    void Stop() override;

    Ref<AudioClip> startClip;
    Ref<AudioClip> cycleClip;
    Ref<AudioClip> endClip;

protected:
    void OnPlay() override;
    void OnFrame() override;
};

}  // namespace Korvel
