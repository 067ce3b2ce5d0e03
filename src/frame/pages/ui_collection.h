#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace Korvel::UI {

/// A pooled list of elements, each a `T` component. Elements are made on demand, and hidden instead of destroyed.
template <class T>
class UICollection {
public:
    /// The resource id of an element made from `itemRes`.
    static constexpr int MainResource = -1;

    static void Describe(Fields<UICollection>& fields) {
        fields.Add("itemRes", &UICollection::itemRes)
            .Add("predefinedItems", &UICollection::predefinedItems)
            .Add("customParent", &UICollection::customParent);
    }

    int Count() const { return _count; }
    /// Shows or hides elements at the end. Without an `itemRes`, it can't grow beyond the pool.
    void SetCount(int count);

    /// From `Count` on, the hidden elements of the pool.
    Ref<T> operator[](int index) const { return _items.at(index).item; }
    /// -1 unless it is one of the shown elements.
    int IndexOf(const Ref<T>& item) const;

    int GetResourceId(int index) const { return _items.at(index).resId; }
    /// Swaps the element at `index` for one of another resource.
    Ref<T> SetResourceId(int index, int resId);

    /// Shows an element of `predefinedItems[itemId]`, or of `itemRes` for an id below 0, after the others.
    Ref<T> AddElement(int itemId);
    Ref<T> RemoveElement(int index);
    /// Turns the order in the hierarchy round; indexes stay as they are.
    void ReverseOrder();

    bool ContainsAsRes(const Ref<T>& element) const {
        return element == itemRes || std::ranges::find(predefinedItems, element) != predefinedItems.end();
    }
    bool IsValid() const { return itemRes || !_items.empty(); }
    /// Where new elements go.
    Ref<Transform> CurrentParent();

    Ref<T> itemRes;
    std::vector<Ref<T>> predefinedItems;  ///< By resource id. Those that stand in the scene are elements themselves.
    Ref<RectTransform> customParent;

private:
    struct ElementReference {
        int resId;
        Ref<T> item;
    };

    void Initialize();
    void CheckShown(int index) const;
    void Create(int resId);
    void Show(int index, bool shown) { (*this)[index]->GetSceneObject().SetActive(shown); }
    /// Gives an element the place among its siblings that its index calls for.
    void PlaceInHierarchy(int index);

    int _count = 0;
    std::vector<ElementReference> _items;  ///< The shown elements in order, then the pool.
    bool _initialized = false;
    Ref<Transform> _currentParent;
};

template <class T>
void UICollection<T>::SetCount(int count) {
    Initialize();
    while (itemRes && std::ssize(_items) < count) Create(MainResource);
    if (count < 0 || count > std::ssize(_items))
        throw std::out_of_range("The collection can't show that many elements.");
    while (_count < count) Show(_count++, true);
    while (_count > count) Show(--_count, false);
}

template <class T>
int UICollection<T>::IndexOf(const Ref<T>& item) const {
    for (int index = 0; index < _count; ++index) {
        if (_items[index].item == item) return index;
    }
    return -1;
}

template <class T>
Ref<T> UICollection<T>::SetResourceId(int index, int resId) {
    CheckShown(index);
    if (GetResourceId(index) == resId) return (*this)[index];

    const Ref<T> replacement = AddElement(resId);
    std::swap(_items[index], _items[_count - 1]);
    PlaceInHierarchy(index);
    Show(--_count, false);
    return replacement;
}

template <class T>
Ref<T> UICollection<T>::AddElement(int itemId) {
    Initialize();
    auto found = std::ranges::find(_items.begin() + _count, _items.end(), itemId, &ElementReference::resId);
    if (found == _items.end()) {
        Create(itemId);
        found = _items.end() - 1;
    }
    std::rotate(_items.begin() + _count, found, found + 1);

    Ref<T> added = (*this)[_count];
    PlaceInHierarchy(_count);
    Show(_count++, true);
    return added;
}

template <class T>
Ref<T> UICollection<T>::RemoveElement(int index) {
    CheckShown(index);
    const Ref<T> removed = (*this)[index];
    std::rotate(_items.begin() + index, _items.begin() + index + 1, _items.end());
    --_count;
    removed->GetSceneObject().SetActive(false);
    return removed;
}

template <class T>
void UICollection<T>::ReverseOrder() {
    for (int index = 1; index < std::ssize(_items); ++index) (*this)[index]->GetTransform().SetSiblingIndex(0);
}

template <class T>
Ref<Transform> UICollection<T>::CurrentParent() {
    if (_currentParent) return _currentParent;
    if (customParent) {
        _currentParent = customParent->GetTransform();
    } else if (itemRes) {
        _currentParent = itemRes->GetTransform().Parent();
    } else if (!predefinedItems.empty()) {
        _currentParent = predefinedItems.front()->GetTransform().Parent();
    }
    return _currentParent;
}

template <class T>
void UICollection<T>::Initialize() {
    if (std::exchange(_initialized, true)) return;
    const auto isInScene = [](const Ref<T>& each) { return each && !each->GetSceneObject().IsTemplate(); };
    if (isInScene(itemRes)) itemRes->GetSceneObject().SetActive(false);
    for (int resId = 0; resId < std::ssize(predefinedItems); ++resId) {
        if (!isInScene(predefinedItems[resId])) continue;
        predefinedItems[resId]->GetSceneObject().SetActive(false);
        _items.push_back({resId, predefinedItems[resId]});
    }
}

template <class T>
void UICollection<T>::CheckShown(int index) const {
    if (index < 0 || index >= _count) throw std::out_of_range("The collection shows no element at that index.");
}

template <class T>
void UICollection<T>::Create(int resId) {
    const Ref<T>& resource = resId < 0 ? itemRes : predefinedItems.at(resId);
    _items.push_back({resId, Instantiate(resource, {.parent = CurrentParent(), .active = false})});
}

template <class T>
void UICollection<T>::PlaceInHierarchy(int index) {
    Transform& element = (*this)[index]->GetTransform();
    if (index == 0) return element.SetSiblingIndex(0);

    // Hidden templates are siblings too, so the place is found from the element before.
    const Transform& before = (*this)[index - 1]->GetTransform();
    if (before.Parent() != element.Parent()) return element.SetSiblingIndex(index);
    element.SetSiblingIndex(before.SiblingIndex() + (element.SiblingIndex() > before.SiblingIndex() ? 1 : 0));
}

}  // namespace Korvel::UI
