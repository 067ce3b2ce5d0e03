/*
 * Registers the video player type and the importer that turns .ogv files into clips.
 */
#include "engine/video/register_types.h"

#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"

namespace Korvel {

void RegisterVideoTypes(TypeRegistry& types) {
    types.Add<VideoPlayer>("VideoPlayer").AddImporter(".ogv", VideoClip::Import);
}

}  // namespace Korvel
