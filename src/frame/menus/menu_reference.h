#pragma once

#include "frame/menus/base_menu.h"

namespace Korvel::UI {

/// A menu's template, and the one copy of it that is made on first use. In text it is the template.
class MenuReference {
public:
    static void Describe(Fields<MenuReference>& fields);

    /// Makes the copy, as a root object, unless it exists or there is no template.
    void EnsureInit();

    /// Absent until the copy is made.
    const Ref<BaseMenu>& Instance() const { return _instance; }
    /// Absent only when there is no template.
    const Ref<BaseMenu>& InstanceSafe();

    /// The same two as a `T`; a menu of another class throws `InvalidCast`.
    template <class T>
    Ref<T> GetTyped() const {
        return _instance.Cast<T>();
    }
    template <class T>
    Ref<T> GetTypedSafe() {
        return InstanceSafe().Cast<T>();
    }

    Ref<BaseMenu> menuRes;

private:
    Ref<BaseMenu> _instance;
};

}  // namespace Korvel::UI
