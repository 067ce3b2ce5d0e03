#pragma once

#include "engine/ui/rect_transform.h"
#include "frame/forward.h"
#include "frame/menus/list_element.h"
#include "frame/pages/ui_collection.h"

namespace Korvel::HyperCasualSetup::UI {

/// A level's button in a world's page, with one image for each point of its grade.
class LevelElement : public ListElement {
public:
    using ScoreCollection = UICollection<Image>;

    static void Describe(Fields<LevelElement>& fields);

    ScoreCollection scoreImages;
};

/// One world's page of level buttons, numbered from 1.
class WorldSelectPanel : public Behaviour {
public:
    using Elements = UICollection<LevelElement>;

    static void Describe(Fields<WorldSelectPanel>& fields);

    /// Places the page and shows the world's levels, locked ones in their disabled look.
    void SetLevels(AGameContext& gc, int worldIndex, Vector3 localPosition);
    int WorldIndex() const { return _worldIndex; }
    void SetWorldIndex(int worldIndex) { _worldIndex = worldIndex; }

    Ref<RectTransform> _tr;
    Ref<Text> title;
    Elements elements;
    /// With the page and the level's index in its world.
    Callback<void(WorldSelectPanel&, int)> onLevelButtonClicked;

protected:
    void OnCreate() override;

private:
    void OnElementClicked(ListElement& element);

    int _worldIndex = -1;
};

}  // namespace Korvel::HyperCasualSetup::UI
