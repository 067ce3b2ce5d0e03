#include "level/support/auto_id.h"

#include <mutex>
#include <queue>

namespace Korvel::Core {
namespace {

/// Shared by the whole process, since a world's services are for the main thread only.
struct IdSource {
    std::mutex lock;
    std::uint32_t usedCounter = 0;
    std::queue<std::uint32_t> reUse;
};

IdSource& Source() {
    static IdSource source;
    return source;
}

}  // namespace

AutoID::AutoID() {
    IdSource& source = Source();
    const std::scoped_lock lock(source.lock);
    if (!source.reUse.empty()) {
        _id = source.reUse.front();
        source.reUse.pop();
    }
    if (_id == 0) _id = ++source.usedCounter;
}

void AutoID::Dispose() {
    IdSource& source = Source();
    const std::scoped_lock lock(source.lock);
    if (!_disposed) source.reUse.push(_id);
    _disposed = true;
}

void AutoID::Reset() {
    const std::scoped_lock lock(Source().lock);
    Source().usedCounter = 0;
}

}  // namespace Korvel::Core
