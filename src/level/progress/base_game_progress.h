#pragma once

#include <optional>
#include <string>

#include "engine/core/fields/fields.h"
#include "level/serialization/binary_format.h"

namespace Korvel::Serialization {

/// Base of every saved progress: three stores where any code can keep small values by key.
///
/// Kinds share a store by bit pattern (float, int and bool; double and long; bytes and string), so a key must be read
/// as the kind it was written. Nothing here asks for a save.
class BaseGameProgress : public Object {
public:
    static void Describe(Fields<BaseGameProgress>& fields);

    /// Records by key, made on first use, for a subclass to keep as a stored field.
    template <class T>
    class Collection {
    public:
        static void Describe(Fields<Collection>& fields) { fields.Add("_values", &Collection::_values); }

        void EnsureInit() {
            if (!_values) _values.emplace();
        }
        /// The result is valid until the next record is made.
        T& Get(const std::string& key, bool& newlyCreated) {
            EnsureInit();
            newlyCreated = !_values->Contains(key);
            return (*_values)[key];
        }

    private:
        std::optional<OrderedMap<std::string, T>> _values;
    };

    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    bool GetBool(const std::string& key, bool defaultValue = false) const;
    void SetBool(const std::string& key, bool value);
    bool Has32BitValue(const std::string& key) const;
    bool RemoveValue(const std::string& key);

    double GetDouble(const std::string& key, double defaultValue = 0) const;
    void SetDouble(const std::string& key, double value);
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const;
    void SetLong(const std::string& key, std::int64_t value);
    bool Has64BitValue(const std::string& key) const;
    bool Remove64Value(const std::string& key);

    /// Null when absent; valid until the byte store next changes.
    const Bytes* GetBytes(const std::string& key) const;
    void SetBytes(const std::string& key, std::optional<Bytes> bytes);
    /// Text is UTF-8 here and UTF-16 in the store.
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetString(const std::string& key, std::string_view value);
    bool HasBytes(const std::string& key) const;
    bool RemoveBytes(const std::string& key);

    /// Empties the stores.
    virtual void ResetAllData();

private:
    /// Null until first written, in the save too.
    template <class T>
    using Store = std::optional<OrderedMap<std::string, T>>;

    Store<float> _generalUseValues;
    Store<double> _generalUse64Bits;
    Store<std::optional<Bytes>> _generalUseBytes;
};

}  // namespace Korvel::Serialization
