#pragma once

#include <string>
#include <vector>

#include "level/context/base_game_context.h"
#include "level/player/level_player.h"
#include "level/progress/base_game_progress.h"
#include "level/serialization/binary_deserializer.h"
#include "level/serialization/binary_serializer.h"

namespace Korvel::Shooter {

/// Keeps any stored value, or list of them, in the saved progress under a key of the caller's choice.
class SaveBinaryHelper final : public Component {
public:
    static void Describe(Fields<SaveBinaryHelper>&) {}

    /// A default `T` for a key that holds nothing.
    template <class T>
    static T Load(const Core::LevelPlayer& player, const std::string& key) {
        const Serialization::Bytes* bytes = Progress(player).GetBytes(key);
        if (!bytes) return T{};
        return Serialization::BinaryDeserializer::Instance().Deserialize<T>({.data = *bytes});
    }
    template <class T>
    static std::vector<T> LoadList(const Core::LevelPlayer& player, const std::string& key) {
        return Load<std::vector<T>>(player, key);
    }

    /// Also asks for the progress to be saved.
    template <class T>
    static void Save(const Core::LevelPlayer& player, const std::string& key, const T& value) {
        Progress(player).SetBytes(key, Serialization::BinarySerializer::Instance().Serialize(value).data);
        player.GetGameContext()->GetBaseGameProgress().SaveValue();
    }
    template <class T>
    static void SaveList(const Core::LevelPlayer& player, const std::string& key, const std::vector<T>& list) {
        Save(player, key, list);
    }

private:
    static Serialization::BaseGameProgress& Progress(const Core::LevelPlayer& player) {
        return player.GetGameContext()->BaseGameProgressValue();
    }
};

}  // namespace Korvel::Shooter
