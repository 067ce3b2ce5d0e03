#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace Korvel {
class Animator;
}

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Runner {

/// Marks the farthest row of walls at which the runner has been stopped, on later runs too.
class HighScoreFlag final : public Component {
public:
    /// The progress key of the row.
    static constexpr std::string_view c_save = "high_score_flag_save";

    static void Describe(Fields<HighScoreFlag>& fields);

    /// Reads the stored row; with none, the flag hides.
    void Init(Core::LevelPlayer& player);
    /// Stores a row at least as far as the stored one; the level's next save writes it.
    void OnHighScoreChanged(int lineIndex);
    int FlagPosIndex() const { return _flagPosIndex; }

    Ref<Animator> animator;  ///< Stored, but without effect.

private:
    Ref<Core::LevelPlayer> _player;
    int _flagPosIndex = 0;
};

}  // namespace Korvel::Runner
