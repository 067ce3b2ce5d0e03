#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/coroutine.h"
#include "level/serialization/binary_format.h"

namespace Korvel::Storage {

/// Stores one opaque array of bytes under a save id. Reading and writing are synchronous.
class SaveManager {
public:
    using ReadSuccess = Callback<void(const Serialization::Bytes&)>;
    using Notice = Callback<void()>;

    explicit SaveManager(std::string saveID) : _saveID(std::move(saveID)) {}
    virtual ~SaveManager() = default;

    /// Reports the outcome before it returns. When `onReadSuccess` throws, those bytes count as unreadable, and it may
    /// be called again with older ones.
    virtual void Read(const ReadSuccess& onReadSuccess, const Notice& onReadFail, const Notice& onNoSaveFound) = 0;
    /// Throws when the bytes could not be stored.
    virtual void Write(const Serialization::Bytes& bytes, bool force) = 0;
    /// Deletes in the task's first step.
    virtual Task DeleteSave() = 0;

protected:
    std::string _saveID;
};

}  // namespace Korvel::Storage
