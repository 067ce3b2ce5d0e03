#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "foundation/containers/auto_indexed_map.h"
#include "level/setup/side_2d_camera_data.h"

namespace Korvel {

/// Level-wide rules: the teams and who is whose enemy, and defaults for colliders and cameras.
class GameSetup : public Asset {
public:
    static constexpr int MAX_NUMBER_OF_TEAMS = 32;

    struct Camera {
        static void Describe(Fields<Camera>& fields);

        int layer = 0;
        std::shared_ptr<Side2DCameraData> default2D;
        float fov = 60;  ///< Degrees.
        float maxAspectRatio = 0;
        float minAspectRatio = 0;
        float aspectRatio = 1;
    };

    struct Team {
        static void Describe(Fields<Team>& fields);

        const std::string& ToString() const { return name; }

        std::string name;
    };

    /// The teams, numbered by their keys, and their symmetric relation. Friendly fire is a team being its own enemy.
    /// In text: `{"teams": ["red", "blue", "green"], "friendlyFire": false, "allies": [[0, 2]]}`.
    class TeamSetup : public AutoIndexedMap<Team> {
    public:
        static void Describe(Fields<TeamSetup>& fields);

        /// Makes the relations, with every two teams enemies, unless they exist.
        void EnsureSetup(bool friendlyFireEnabled);
        void SetRelation(int t1, int t2, bool enemy);
        bool IsEnemy(int t1, int t2) const;
        /// Whether the relation has a place for `team`; asking `IsEnemy` about another team throws.
        static bool Holds(int team) { return team >= 0 && team < MAX_NUMBER_OF_TEAMS; }
        /// Where a pair's bit is. Teams go from 0 to 31.
        static void GetMask(int t1, int t2, int& index, std::uint32_t& mask);

    private:
        std::vector<std::uint32_t> _allyData;  ///< An upper triangle; a set bit means allies.
    };

    static void Describe(Fields<GameSetup>& fields);

    /// For levels without one of their own: friendly fire, and every team the enemy of every other.
    static GameSetup& DefaultSetup();
    template <std::derived_from<GameSetup> T = GameSetup>
    static std::shared_ptr<T> NewSetup(bool friendlyFireEnabled) {
        auto setup = std::make_shared<T>();
        setup->EnsureSetup(friendlyFireEnabled);
        return setup;
    }

    virtual void EnsureSetup(bool friendlyFireEnabled) { _teamSetup.EnsureSetup(friendlyFireEnabled); }
    TeamSetup& Teams() { return _teamSetup; }
    const TeamSetup& Teams() const { return _teamSetup; }

    float PoiseRecoverRate = 0.17f;
    int defaultTriggerType = 0;  ///< The layer of colliders that have none of their own.
    Camera camera;

protected:
    void OnLoaded() override { EnsureSetup(true); }

private:
    TeamSetup _teamSetup;
};

}  // namespace Korvel
