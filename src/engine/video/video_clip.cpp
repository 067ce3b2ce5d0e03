/*
 * Makes a clip that holds the file's name, without opening it.
 */
#include "engine/video/video_clip.h"

namespace Korvel {

std::shared_ptr<Object> VideoClip::Import(const std::string& file) {
    return std::make_shared<VideoClip>(file);
}

}  // namespace Korvel
