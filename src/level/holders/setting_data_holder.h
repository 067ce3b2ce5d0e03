#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "level/serialization/binary_object_data.h"

namespace Korvel {

/// An asset that holds one value of any stored type, in the binary format. In text, "data" is the value in plain JSON:
/// the type is only known on reading, so fields go by their exact names and have no short forms.
class SettingDataHolder : public Asset {
public:
    static void Describe(Fields<SettingDataHolder>& fields);

    template <class T>
    T GetObject() const {
        return data.GetObject<T>();
    }
    template <class T>
    void SetData(const T& value) {
        data = Serialization::BinaryObjectData::Of(value);
    }

    Serialization::BinaryObjectData data;
};

/// Finds the settings kept under "Resources/KorvelSettings".
class SettingsManagerRuntime {
public:
    static constexpr std::string_view RuntimeFolder = "KorvelSettings/";

    /// False, with `value` at its default, when there is no such setting.
    template <class T>
    static bool TryGetRuntimeValue(std::string_view path, std::string_view key, T& value) {
        const Ref<SettingDataHolder> holder = FindHolder(path, key);
        value = holder ? holder->GetObject<T>() : T();
        return static_cast<bool>(holder);
    }

private:
    static Ref<SettingDataHolder> FindHolder(std::string_view path, std::string_view key);
};

}  // namespace Korvel
