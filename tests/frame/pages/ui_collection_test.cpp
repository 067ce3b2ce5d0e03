/*
 * Checks how a UICollection hands out its elements, from one resource that it copies or from a
 * list of predefined items. Removed elements are hidden and reused, so the tests compare
 * references as well as the active children in the hierarchy.
 */
#include "frame/pages/ui_collection.h"

#include "support/test_world.h"

namespace Korvel::UI {
namespace {

class Collections : public Testing::WorldTest {
protected:
    Ref<RectTransform> Child(std::string_view name) const { return _parent->Find(name)->GetComponent<RectTransform>(); }

    /// The initials of the active children, in hierarchy order.
    std::string Shown() const {
        std::string initials;
        for (const Ref<Transform>& child : _parent->Children()) {
            if (child->GetSceneObject().IsActiveSelf()) initials += child->Name().front();
        }
        return initials;
    }

    Ref<Transform> _parent = Spawn(R"({"children": {
        "Main": {"RectTransform": {}, "active": false}, "A": {"RectTransform": {}, "active": false},
        "B": {"RectTransform": {}, "active": false}}})")
                                 ->GetTransform();
    UICollection<RectTransform> _list;
};

TEST_F(Collections, ElementsAreHiddenAndReusedInOrder) {
    _list.itemRes = Child("Main");
    _list.SetCount(3);
    const std::array elements{_list[0], _list[1], _list[2]};
    _list.SetCount(1);
    EXPECT_EQ(Shown(), "M");
    // A hidden element no longer counts as part of the list, though it is kept for reuse.
    EXPECT_EQ(_list.IndexOf(elements[1]), -1);

    _list.SetCount(3);
    EXPECT_EQ((std::array{_list[0], _list[1], _list[2]}), elements);
    EXPECT_EQ(_list.RemoveElement(0), elements[0]);
    // The element just removed is taken again, and moves behind its siblings to match its new last
    // place in the list.
    EXPECT_EQ(_list.AddElement(-1), elements[0]);
    EXPECT_GT(elements[0]->GetTransform().SiblingIndex(), elements[2]->GetTransform().SiblingIndex());
    EXPECT_THROW(_list.RemoveElement(3), std::out_of_range);
}

TEST_F(Collections, PredefinedElementsAreUsedBeforeTheyAreCopied) {
    _list.predefinedItems = {Child("A"), Child("B")};
    _list.SetCount(0);
    EXPECT_EQ(_list.AddElement(1), _list.predefinedItems[1]);
    // B itself is already in use, so the second request for resource 1 yields a copy, which is not
    // one of the resources.
    EXPECT_FALSE(_list.ContainsAsRes(_list.AddElement(1)));
    _list.AddElement(0);
    EXPECT_EQ(Shown(), "BBA");

    const Ref<RectTransform> middle = _list[1];
    // Asking for the resource an element already has keeps that element; a different one replaces
    // it in place.
    EXPECT_EQ(_list.SetResourceId(1, 1), middle);
    _list.SetResourceId(1, 0);
    EXPECT_EQ(Shown(), "BAA");
    _list.ReverseOrder();
    EXPECT_EQ(Shown(), "AAB");
    EXPECT_THROW(_list.SetCount(5), std::out_of_range);
}

}  // namespace
}  // namespace Korvel::UI
