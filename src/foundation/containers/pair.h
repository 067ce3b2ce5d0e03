#pragma once

namespace Korvel {

template <class T>
class Fields;

/// A stored holder of one value.
template <class T>
struct Pair {
    static void Describe(Fields<Pair>& fields) { fields.Add("value", &Pair::value); }

    T value{};
};

}  // namespace Korvel
