#pragma once

#include "foundation/containers/array_indexer.h"

namespace Korvel::Core {

/// Lists and arrays are both vectors, so one view serves for both.
template <class T>
using ListIndexer = ArrayIndexer<T>;

}  // namespace Korvel::Core
