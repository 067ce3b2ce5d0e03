#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel::UI {

class BaseMenu;

/// A component that a menu lists among its extensions, to be filled whenever the menu is about to show.
class IMenuExtension {
public:
    virtual ~IMenuExtension() = default;
    virtual void Prepare(BaseMenu& menu) = 0;
};

/// A base for the components that add to a menu.
class MenuExtension : public Behaviour {};

}  // namespace Korvel::UI
