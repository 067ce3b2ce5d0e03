#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "economy/shop/shop_element.h"
#include "frame/menus/base_menu.h"
#include "frame/payment/base_purchase_module.h"

namespace Korvel::HyperCasualSetup::UI::FlatShop {

class FlatShopMenu;

/// Fills one shop element with what it sells. Concrete updaters are game content.
class AContentUpdater : public Object {
public:
    /// Keeps both and has the updater fill the element, with the menu's game context.
    void AttachContent(ShopElement& element, FlatShopMenu& menu);
    void DetachContent();

    const Ref<ShopElement>& GetShopElement() const { return _shopElement; }
    const Ref<FlatShopMenu>& Menu() const { return _menu; }

    int Tag = 0;  ///< Free for the updater.

protected:
    virtual void OnAttachContent(AGameContext& context) = 0;
    virtual void OnDetachContent() {}

private:
    Ref<ShopElement> _shopElement;
    Ref<FlatShopMenu> _menu;
};

/// An entry of the shop: which template shows it, and what fills it.
struct ContentRef {
    int elementId = 0;
    std::shared_ptr<AContentUpdater> contentUpdater;
};

/// Decides what the shop shows, and in which order. Concrete creators are game content.
class AContentCreator : public Asset {
public:
    /// None keeps what is shown.
    virtual std::optional<std::vector<ContentRef>> PrepareContent(FlatShopMenu& menu) = 0;
};

/// A shop whose entries a content creator decides. After each purchase, bought or not, it is built anew. Elements are
/// kept for reuse by template.
class FlatShopMenu : public BaseMenu {
public:
    using ContentRef = FlatShop::ContentRef;

    static void Describe(Fields<FlatShopMenu>& fields);

    void Prepare() override;
    virtual void RefreshContents(std::optional<std::vector<ContentRef>> refs);

    /// Non-interactable until the result, which goes to `result` and then rebuilds the shop.
    void Purchase(Payment::APaymentModule& paymentModule, int cost, std::vector<Payment::ShopContent> contents,
                  const std::string& source, Callback<void(bool)> result);

    /// A pooled element of that template, or a new one, shown after the others. Throws for an unknown template.
    ShopElement& AddMenu(int elementId);
    void RemoveMenu(ShopElement& element);
    void ClearContent();
    void DisablePrefabs();

    const std::vector<ContentRef>& Contents() const { return _instantiatedContentRefs; }

    std::vector<Ref<ShopElement>> shopElementPrefabs;  ///< By element id.
    Ref<AContentCreator> contentCreator;
    Ref<Payment::BasePurchaseModule> purchaseModule;  ///< By default one of the menu's own.

protected:
    void OnLateFrame() override;

private:
    void PurchaseEnded(bool success);

    std::shared_ptr<Payment::BasePurchaseModule> _defaultPurchaseModule;
    std::vector<ContentRef> _instantiatedContentRefs;
    /// The elements of the shown entries: an entry may have no updater, or share one with another entry.
    std::vector<Ref<ShopElement>> _shownElements;
    std::optional<std::unordered_map<int, std::vector<Ref<ShopElement>>>> _elementPool;
    int _isDirty = 0;  ///< Frames of layout rebuild still due.
};

}  // namespace Korvel::HyperCasualSetup::UI::FlatShop
