#pragma once

#include "level/serialization/binary_object_data.h"
#include "level/support/depth_guard.h"

namespace Korvel::Serialization {

/// What the writer and the reader agree on. They share one nesting limit, so whatever was written can be read.
class BinarySerializationBase {
public:
    using Code = Serialization::Code;
    using Formatter = Serialization::Formatter;
    using ISurrogate = Serialization::ISurrogate;
    using Surrogates = Serialization::Surrogates;

    static constexpr int MaxDepth = 128;

protected:
    /// Held while the entries of an array, a dictionary or an object are handled.
    DepthGuard<SerializationError> Descend() { return {_depth, MaxDepth, "The data is nested too deeply."}; }

private:
    int _depth = 0;
};

}  // namespace Korvel::Serialization
