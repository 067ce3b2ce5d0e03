#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::IdleGame {

/// The wallet and the menu extension that shows the main one.
void RegisterWalletTypes(TypeRegistry& types);

}  // namespace Korvel::IdleGame
