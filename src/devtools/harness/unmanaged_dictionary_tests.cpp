/*
 * Logs the outcome of dictionary operations, either one at a time on `key` or in a scripted run.
 * The single operations need Ctor first and go through HasDictionary, which logs an error when
 * there is no dictionary. AutoTest makes its own, replacing the current one, and fills it with the
 * pairs {i, i} -> i for i from 0 to 999, so that its checks know what to expect. They build on the
 * contents left by earlier ones, so their order matters.
 */
#include "devtools/harness/unmanaged_dictionary_tests.h"

#include <array>

#include "engine/core/log.h"

namespace Korvel::Test {
namespace {

constexpr int FillCount = 1000;

std::string_view PassOrFail(bool passed) {
    return passed ? UnmanagedDictionaryTests::PASS : UnmanagedDictionaryTests::FAIL;
}

std::string_view TrueOrFalse(bool value) {
    return value ? UnmanagedDictionaryTests::TRUE : UnmanagedDictionaryTests::FALSE;
}

}  // namespace

void UnmanagedDictionaryTests::Unmanaged::Describe(Fields<Unmanaged>& fields) {
    fields.Add("X", &Unmanaged::X).Add("Y", &Unmanaged::Y);
}

void UnmanagedDictionaryTests::Describe(Fields<UnmanagedDictionaryTests>& fields) {
    fields.Add("key", &UnmanagedDictionaryTests::key);
}

bool UnmanagedDictionaryTests::HasDictionary() const {
    if (!dict) Log::Error("Dict is null!");
    return dict != nullptr;
}

void UnmanagedDictionaryTests::Ctor() {
    dict = std::make_unique<Dictionary>();
    Log::Info("UnmanagedDictionary is created!");
}

void UnmanagedDictionaryTests::Add(int value) {
    if (!HasDictionary()) return;
    dict->Add(key, value);
    Log::Info("UnmanagedDictionary::Add is called! Key: x:{}y:{}, value:{}", key.X, key.Y, value);
}

void UnmanagedDictionaryTests::Set(int value) {
    if (!HasDictionary()) return;
    dict->Set(key, value);
    Log::Info("UnmanagedDictionary::Set is called! Key: x:{}y:{}, value:{}", key.X, key.Y, value);
}

bool UnmanagedDictionaryTests::Remove() {
    if (!HasDictionary()) return false;
    const bool removed = dict->Remove(key);
    Log::Info("UnmanagedDictionary::Remove is called! Key: x:{}y:{}, result:{}", key.X, key.Y, TrueOrFalse(removed));
    return removed;
}

bool UnmanagedDictionaryTests::Contains() {
    if (!HasDictionary()) return false;
    const bool found = dict->Contains(key);
    Log::Info("UnmanagedDictionary::Contains is called! Key: x:{}y:{}, return:{}", key.X, key.Y, TrueOrFalse(found));
    return found;
}

bool UnmanagedDictionaryTests::Contains(bool expected) {
    if (!HasDictionary()) return false;
    const bool found = dict->Contains(key);
    Log::Info("UnmanagedDictionary::Contains is called! Key: x:{}y:{}, return:{} {}", key.X, key.Y, TrueOrFalse(found),
              fmt::format("expected: {}", TrueOrFalse(expected)));
    return found;
}

void UnmanagedDictionaryTests::Clear() {
    if (!HasDictionary()) return;
    const int before = dict->Count();
    dict->Clear();
    Log::Info("UnmanagedDictionary::Clear is called! Before: {}, After: {}", before, dict->Count());
}

void UnmanagedDictionaryTests::Print() {
    if (!HasDictionary()) return;
    bool any = false;
    for (const auto& [entryKey, value] : dict->GetEnumerator()) {
        Log::Info("Key: x:{}y:{}, value:{}", entryKey.X, entryKey.Y, value);
        any = true;
    }
    if (!any) Log::Info("Dict is empty!");
}

void UnmanagedDictionaryTests::Fill() {
    // Goes straight to Add without looking for a dictionary, so one must exist. It must hold none
    // of these keys, since Add is expected to throw on a duplicate.
    for (int i = 0; i < FillCount; ++i) dict->Add({i, i}, i);
}

bool UnmanagedDictionaryTests::AutoTest() {
    std::array<bool, 8> passed{};
    // The names refer to the elements of `passed`, so setting them fills the array that the
    // summary reads; their order must match `Names`.
    auto& [add, set, clear, remove, tryGet, contains, access, modify] = passed;

    Ctor();
    Fill();
    try {
        // {5, 5} is already in, so Add has to throw and leave the count at 1000. If it doesn't
        // throw, `add` keeps its initial false.
        dict->Add({5, 5}, 5);
    } catch (const std::invalid_argument&) {
        add = dict->Count() == FillCount;
    }
    Log::Info("Add:{}", PassOrFail(add));

    // The keys exist already, so Set must overwrite: a count above 1000 would mean that it added
    // entries.
    for (int i = 0; i < FillCount; ++i) dict->Set({i, i}, i);
    set = dict->Count() == FillCount;
    Log::Info("Set:{}", PassOrFail(set));

    dict->Clear();
    clear = dict->Count() == 0;
    Log::Info("Clear:{}", PassOrFail(clear));

    Fill();
    remove = true;
    // The call stands to the left of &&, so it runs even after a failure; the other way round, the
    // first failure would stop the removals.
    for (int i = 0; i < FillCount; ++i) remove = dict->Remove({i, i}) && remove;
    remove = remove && dict->Count() == 0;
    Log::Info("Remove:{}", PassOrFail(remove));

    // Empties what a failed Remove may have left, which would make Fill add duplicates.
    dict->Clear();
    Fill();
    tryGet = true;
    // Half the keys are absent: {999, 999} must be found and {1000, 1000} must not.
    for (int i = 0; i < 2 * FillCount; ++i) tryGet = dict->TryGet({i, i}).has_value() == (i < FillCount) && tryGet;
    Log::Info("Try-Get:{}", PassOrFail(tryGet));

    dict->Clear();
    Fill();
    contains = true;
    for (int i = 0; i < 2 * FillCount; ++i) {
        // Contains reads the member `key`, so the run overwrites it and leaves it at {1999, 1999}.
        key = {i, i};
        contains = Contains(i < FillCount) == (i < FillCount) && contains;
    }
    Log::Info("Contains:{}", PassOrFail(contains));

    access = true;
    for (int d = 0; d < FillCount; ++d) access = (*dict)[{d, d}] == d && access;
    Log::Info("SUBSCRIPT ACCESS:{}", PassOrFail(access));

    modify = true;
    for (int g = 0; g < FillCount; ++g) {
        // Checks that the subscript gives access to the stored value, not to a copy: for g = 7 the
        // stored 7 becomes 8, and the next lookup must see it.
        ++(*dict)[{g, g}];
        modify = (*dict)[{g, g}] == g + 1 && modify;
    }
    Log::Info("SUBSCRIPT ACCESS:{}", PassOrFail(modify));

    Log::Info("<color=yellow>-----------------</color>");
    constexpr std::array<std::string_view, 8> Names{
        "ADD", "SET", "CLEAR", "REMOVE", "TRY-GET", "CONTAINS", "SUBSCRIPT ACCESS", "SUBSCRIPT MODIFY"};
    for (std::size_t i = 0; i < Names.size(); ++i) {
        Log::Info("<color=yellow>{}:</color><b>{}</b>", Names[i], PassOrFail(passed[i]));
    }
    const bool all = std::ranges::all_of(passed, std::identity());
    Log::Info("{1}<b><color=yellow>ALL TESTS:</color>{0}</b>{1}", PassOrFail(all), all ? HEART : "");
    return all;
}

}  // namespace Korvel::Test
