#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvel {

template <class T>
class Fields;

/// Names an animator state or parameter by the hash of its name. In text it is the name; 0, or "", is none.
class StateId {
public:
    static void Describe(Fields<StateId>& fields);

    constexpr StateId() = default;
    constexpr StateId(const char* name) : StateId(std::string_view(name)) {}
    constexpr explicit StateId(std::string_view name) {
        if (name.empty()) return;
        std::uint32_t hash = 2166136261u;  // FNV-1a
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        _hash = hash == 0 ? 1 : static_cast<std::int32_t>(hash);
    }

    constexpr int Hash() const { return _hash; }
    constexpr explicit operator bool() const { return _hash != 0; }
    constexpr bool operator==(const StateId&) const = default;

    /// For messages: the name if content has spelled it, else the hash.
    std::string ToString() const;

private:
    std::int32_t _hash = 0;
};

}  // namespace Korvel
