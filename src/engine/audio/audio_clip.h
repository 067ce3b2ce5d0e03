#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace Korvel {

/// A sound, from a WAV file.
class AudioClip final : public Asset {
public:
    static std::shared_ptr<Object> Import(const std::string& file);

    /// Throws if `wav` is not the contents of a WAV file.
    explicit AudioClip(std::string wav);

    /// In seconds.
    float Length() const { return _length; }
    /// The file's contents, for the sound device to convert as it needs.
    const std::string& Wav() const { return _wav; }

private:
    std::string _wav;
    float _length;
};

}  // namespace Korvel
