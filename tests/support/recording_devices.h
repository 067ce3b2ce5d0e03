/*
 * Takes the place of the sound and haptic hardware and notes requests in public fields. `Install`
 * gives a device to the current world and returns a reference, which is valid only as long as the
 * world keeps the device. Call it before the code under test plays something.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/haptics.h"
#include "engine/audio/sound_device.h"
#include "engine/core/world.h"

namespace Korvel::Testing {

class RecordingSoundDevice final : public ISoundDevice {
public:
    static RecordingSoundDevice& Install() {
        const auto device = std::make_shared<RecordingSoundDevice>();
        World::Provide<ISoundDevice>(device);
        return *device;
    }

    Voice Play(const AudioClip& clip, bool loop, float gain) override {
        played.push_back(clip.Name() + (loop ? " looping" : ""));
        // The voice is the length of `played`: the second sound gets 2, even if the first was
        // stopped.
        gains[played.size()] = gain;
        return played.size();
    }
    // Throws `std::out_of_range` for a voice that was stopped or never played, while `Stop`
    // ignores one.
    void SetGain(Voice voice, float gain) override { gains.at(voice) = gain; }
    void Stop(Voice voice) override { gains.erase(voice); }

    std::vector<std::string> played;
    std::map<Voice, float> gains;  ///< Of the voices that have not been stopped; they count from 1.
};

class RecordingHapticDevice final : public IHapticDevice {
public:
    static RecordingHapticDevice& Install() {
        const auto device = std::make_shared<RecordingHapticDevice>();
        World::Get<Haptics>().device = device;
        return *device;
    }

    void Vibrate(float intensity, float, float) override { intensities.push_back(intensity); }
    void Stop() override { ++stops; }
    bool PlaysPatterns() const override { return playsPatterns; }

    std::vector<float> intensities;
    int stops = 0;
    bool playsPatterns = true;
};

}  // namespace Korvel::Testing
