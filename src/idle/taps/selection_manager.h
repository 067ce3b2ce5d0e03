#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::IdleGame {

class BaseSelectable;

/// The selected objects of one level, in the order of selecting.
class SelectionManager : public Object {
public:
    static constexpr std::string_view c_key = "idlSel";

    /// Made on first use.
    static SelectionManager& Get(Core::LevelPlayer& player);
    /// Lets a game install its own manager; the one before is cleared.
    static void SetManager(Core::LevelPlayer& player, std::shared_ptr<SelectionManager> manager);

    /// The first selected object.
    Ref<BaseSelectable> Selection() const;
    /// Makes it the only one, or clears the selection for none.
    void SetSelection(const Ref<BaseSelectable>& selectable);
    void Add(BaseSelectable& selectable);
    void Remove(BaseSelectable& selectable);
    void Clear();
    bool Contains(const BaseSelectable& selectable) const;
    const std::vector<Ref<BaseSelectable>>& Selected() const { return _selection; }

private:
    Ref<Core::LevelPlayer> _player;
    std::vector<Ref<BaseSelectable>> _selection;
};

}  // namespace Korvel::IdleGame
