#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "foundation/containers/unmanaged_dictionary.h"

namespace Korvel::Test {

/// Checks the unmanaged dictionary by log: each operation on `key`, and a run of every check with a summary.
class UnmanagedDictionaryTests final : public Behaviour {
public:
    struct Unmanaged {
        static void Describe(Fields<Unmanaged>& fields);

        int X = 0;
        int Y = 0;
    };
    using Dictionary = UnmanagedDictionary<Unmanaged, int>;

    static constexpr std::string_view PASS = "<color=green> PASS </color>";
    static constexpr std::string_view FAIL = "<color=red> FAIL </color>";
    static constexpr std::string_view TRUE = "<color=green> TRUE </color>";
    static constexpr std::string_view FALSE = "<color=red> FALSE </color>";
    static constexpr std::string_view HEART = "<color=red> ❤❤❤ </color>";

    static void Describe(Fields<UnmanagedDictionaryTests>& fields);

    // Without a dictionary, each of these logs an error and does nothing.
    void Ctor();
    void Add(int value);
    void Set(int value);
    bool Remove();
    bool Contains();
    bool Contains(bool expected);
    void Clear();
    void Print();

    /// Makes a new dictionary and checks every operation on it, one line each, then sums up. True when all passed.
    bool AutoTest();

    Unmanaged key;
    std::unique_ptr<Dictionary> dict;

private:
    bool HasDictionary() const;
    void Fill();
};

}  // namespace Korvel::Test
