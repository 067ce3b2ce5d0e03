#include "frame/progress/game_progress.h"
#include "fuzz/fuzz_world.h"
#include "level/serialization/binary_object_data.h"

// Decodes any bytes as the game's save, as a fresh progress that the stored fields are read into. Bad bytes may throw;
// nothing may crash, hang or grow without bound.

using namespace Korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<World> world = Fuzz::MakeGameWorld();
    using Progress = HyperCasualSetup::GameProgress<HyperCasualSetup::LevelResult>;
    try {
        const Serialization::BinaryObjectData save{.data = Serialization::Bytes(data, data + size)};
        Progress progress;
        save.UpdateValues(progress);
        // What was read must encode again: the next save writes it back.
        Serialization::BinaryObjectData::Of(progress);
    } catch (const std::exception&) {
    }
    return 0;
}
