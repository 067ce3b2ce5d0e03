/*
 * Stops one voice, starts a second that takes its channel, and checks that calls with the first
 * handle leave the second playing at its own volume.
 */
#include "host/speakers.h"

#include <SDL2/SDL_hints.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "support/test_world.h"

namespace Korvel::Host {
namespace {

using SpeakersTest = Testing::WorldTest;

TEST_F(SpeakersTest, AnEndedVoiceCannotTouchTheOneThatTookItsChannel) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Speakers speakers;
    const AudioClip& clip = *Assets().Load<AudioClip>("sounds/coin.wav");
    const Speakers::Voice ended = speakers.Play(clip, true, 1);
    speakers.Stop(ended);
    speakers.Play(clip, true, 0.5f);

    speakers.SetGain(ended, 0);
    speakers.Stop(ended);

    EXPECT_EQ(Mix_Playing(-1), 1);
    // A volume of -1 only queries: channel 0 still has the gain of 0.5.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
}

}  // namespace
}  // namespace Korvel::Host
