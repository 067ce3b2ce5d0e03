#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace Korvel {

/// A video file among the assets. The player streams it from disk, so the clip only names it.
class VideoClip final : public Asset {
public:
    static std::shared_ptr<Object> Import(const std::string& file);

    explicit VideoClip(std::string file) : _file(std::move(file)) {}

    /// On disk.
    const std::string& File() const { return _file; }

private:
    std::string _file;
};

}  // namespace Korvel
