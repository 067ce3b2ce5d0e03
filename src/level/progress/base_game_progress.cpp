/*
 * Keeps small values by key in three independent maps: 32-bit values held as floats, 64-bit values
 * held as doubles, and byte arrays. The public getters and setters convert to and from the held
 * type, then go through a few shared helpers that treat a map not yet made as empty. Only writing
 * makes a map. The same key may be in all three at once, and removing it from one leaves the
 * others.
 */
#include "level/progress/base_game_progress.h"

#include <bit>

#include "level/progress/utf16.h"

namespace Korvel::Serialization {
namespace {

template <class T>
using Store = std::optional<OrderedMap<std::string, T>>;

// Null both when the store was never made and when it lacks the key, so callers needn't tell these
// apart.
template <class T>
const T* Find(const Store<T>& store, const std::string& key) {
    return store ? store->Find(key) : nullptr;
}

template <class T>
void Put(Store<T>& store, const std::string& key, T value) {
    if (!store) store.emplace();
    (*store)[key] = std::move(value);
}

// False for a store that was never made, and doesn't make it.
template <class T>
bool Remove(Store<T>& store, const std::string& key) {
    return store && store->Remove(key);
}

/// The stored bit pattern as a `Kind`.
template <class Kind, class T>
Kind GetAs(const Store<T>& store, const std::string& key, Kind defaultValue) {
    // bit_cast needs both types to have the same size, which is why 32-bit and 64-bit kinds have
    // separate stores. The default is returned as it is, without a conversion.
    const T* stored = Find(store, key);
    return stored ? std::bit_cast<Kind>(*stored) : defaultValue;
}

}  // namespace

// GameProgressData writes a progress through its type's description, so a new store has to be
// added here to be described with the rest.
void BaseGameProgress::Describe(Fields<BaseGameProgress>& fields) {
    fields.Add("_generalUseValues", &BaseGameProgress::_generalUseValues)
        .Add("_generalUse64Bits", &BaseGameProgress::_generalUse64Bits)
        .Add("_generalUseBytes", &BaseGameProgress::_generalUseBytes);
}

float BaseGameProgress::GetFloat(const std::string& key, float defaultValue) const {
    return GetAs(_generalUseValues, key, defaultValue);
}

void BaseGameProgress::SetFloat(const std::string& key, float value) {
    Put(_generalUseValues, key, value);
}

int BaseGameProgress::GetInt(const std::string& key, int defaultValue) const {
    return GetAs(_generalUseValues, key, defaultValue);
}

void BaseGameProgress::SetInt(const std::string& key, int value) {
    // Keeps the bits, not the number: 1 is stored as the float with bit pattern 0x00000001, about
    // 1.4e-45, and GetInt turns it back into 1.
    SetFloat(key, std::bit_cast<float>(value));
}

bool BaseGameProgress::GetBool(const std::string& key, bool defaultValue) const {
    // A bool is stored as the number 1.0 or 0.0 and compared as a float. GetInt on a true one
    // would give 1065353216, the bit pattern of 1.0f.
    return GetFloat(key, defaultValue ? 1 : 0) != 0;
}

void BaseGameProgress::SetBool(const std::string& key, bool value) {
    SetFloat(key, value ? 1 : 0);
}

bool BaseGameProgress::Has32BitValue(const std::string& key) const {
    return Find(_generalUseValues, key) != nullptr;
}

bool BaseGameProgress::RemoveValue(const std::string& key) {
    return Remove(_generalUseValues, key);
}

double BaseGameProgress::GetDouble(const std::string& key, double defaultValue) const {
    return GetAs(_generalUse64Bits, key, defaultValue);
}

void BaseGameProgress::SetDouble(const std::string& key, double value) {
    Put(_generalUse64Bits, key, value);
}

std::int64_t BaseGameProgress::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return GetAs(_generalUse64Bits, key, defaultValue);
}

void BaseGameProgress::SetLong(const std::string& key, std::int64_t value) {
    // The same exchange of bits as in SetInt, with 64 of them.
    SetDouble(key, std::bit_cast<double>(value));
}

bool BaseGameProgress::Has64BitValue(const std::string& key) const {
    return Find(_generalUse64Bits, key) != nullptr;
}

bool BaseGameProgress::Remove64Value(const std::string& key) {
    return Remove(_generalUse64Bits, key);
}

const Bytes* BaseGameProgress::GetBytes(const std::string& key) const {
    const std::optional<Bytes>* stored = Find(_generalUseBytes, key);
    // Two levels can be empty: the key may be missing, or present with no bytes. Both give null
    // here, while HasBytes is true for the second.
    return stored && *stored ? &**stored : nullptr;
}

void BaseGameProgress::SetBytes(const std::string& key, std::optional<Bytes> bytes) {
    Put(_generalUseBytes, key, std::move(bytes));
}

std::string BaseGameProgress::GetString(const std::string& key, const std::string& defaultValue) const {
    const Bytes* bytes = GetBytes(key);
    // An empty string was stored as an empty array, not as null, so it comes back empty and
    // doesn't fall to the default.
    return bytes ? DecodeUtf16(*bytes) : defaultValue;
}

void BaseGameProgress::SetString(const std::string& key, std::string_view value) {
    SetBytes(key, EncodeUtf16(value));
}

bool BaseGameProgress::HasBytes(const std::string& key) const {
    return Find(_generalUseBytes, key) != nullptr;
}

bool BaseGameProgress::RemoveBytes(const std::string& key) {
    return Remove(_generalUseBytes, key);
}

void BaseGameProgress::ResetAllData() {
    // A store that was made is left empty but present, and one never made stays null.
    if (_generalUseValues) _generalUseValues->Clear();
    if (_generalUse64Bits) _generalUse64Bits->Clear();
    if (_generalUseBytes) _generalUseBytes->Clear();
}

}  // namespace Korvel::Serialization
