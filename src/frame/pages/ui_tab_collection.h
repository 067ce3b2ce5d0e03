#pragma once

#include <limits>

#include "frame/menus/ui_item.h"
#include "frame/pages/ui_collection.h"

namespace Korvel::UI {

class ScrollView;

/// A bar of tabs, each with a panel, of which the selected one shows.
class UITabCollection final : public Component {
public:
    using TabCollection = UICollection<UIItem>;
    using ContentCollection = UICollection<RectTransform>;

    /// A passing view of a collection, through which it can't be resized.
    template <class T>
    class Collection {
    public:
        explicit Collection(const UICollection<T>& collection) : _collection(collection) {}

        Ref<T> operator[](int index) const { return _collection[index]; }
        /// The `U` component of an element.
        template <class U>
        Ref<U> Get(int index) const {
            return _collection[index]->template GetComponent<U>();
        }
        int PredefinedItemCount() const { return static_cast<int>(_collection.predefinedItems.size()); }

    private:
        const UICollection<T>& _collection;
    };

    static void Describe(Fields<UITabCollection>& fields);

    int Count() const { return _tabs.Count(); }
    /// Also selects the first tab.
    void SetCount(int count);

    int SelectedTab() const { return _selectedTab; }
    /// An index that no tab has shows nothing.
    void SetSelectedTab(int value);
    /// The same, unless that tab is selected already.
    void SelectTab(int value);

    Collection<UIItem> Tabs() const { return Collection(_tabs); }
    Collection<RectTransform> Contents() const { return Collection(_contents); }
    template <class T>
    Ref<T> GetPage(int index) const {
        return Contents().Get<T>(index);
    }

private:
    void ShowTab(int index, bool selected);
    void OnTabClick(UIItem& tab) { SelectTab(tab.tag); }

    TabCollection _tabs;
    ContentCollection _contents;
    int _selectedTab = std::numeric_limits<int>::max();
    Ref<ScrollView> _tabScroll;  ///< Optional.
};

}  // namespace Korvel::UI
