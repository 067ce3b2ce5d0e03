/*
 * Builds a shop from a list of entries and recycles its elements. Prepare clears the shop, asks
 * the content creator for entries and passes them to RefreshContents, which takes an element for
 * each from AddMenu and lets the entry's updater fill it. ClearContent reverses this, detaching
 * updaters and returning elements to a pool kept by template id. Purchase locks the menu until the
 * result arrives, then runs Prepare again.
 */
#include "economy/shop/flat_shop_menu.h"

#include <stdexcept>
#include <utility>

#include "engine/ui/layout/layout.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI::FlatShop {

void AContentUpdater::AttachContent(ShopElement& element, FlatShopMenu& menu) {
    _shopElement = element;
    _menu = menu;
    // Both references are set first, so the override can already use GetShopElement and Menu.
    OnAttachContent(*FlowController::Of(menu).Context());
}

void AContentUpdater::DetachContent() {
    // Runs while the element is still referenced. An updater shared by two entries is detached
    // twice, and the second time its element is already null.
    OnDetachContent();
    _shopElement = nullptr;
}

void FlatShopMenu::Describe(Fields<FlatShopMenu>& fields) {
    fields.Base<BaseMenu>()
        .Add("shopElementPrefabs", &FlatShopMenu::shopElementPrefabs)
        .Add("contentCreator", &FlatShopMenu::contentCreator)
        .Add("purchaseModule", &FlatShopMenu::purchaseModule);
}

void FlatShopMenu::Prepare() {
    BaseMenu::Prepare();
    if (!purchaseModule) {
        // The shared pointer holds on to the created module; later preparations find
        // `purchaseModule` set and reuse it.
        _defaultPurchaseModule = Payment::BasePurchaseModule::Create();
        purchaseModule = _defaultPurchaseModule;
    }
    if (!_elementPool) _elementPool.emplace();
    // New elements are placed under their template's parent, so an active template would appear
    // among the entries.
    DisablePrefabs();
    ClearContent();
    if (contentCreator) RefreshContents(contentCreator->PrepareContent(*this));
}

void FlatShopMenu::RefreshContents(std::optional<std::vector<ContentRef>> refs) {
    if (!refs) return;
    // Clearing also empties `_instantiatedContentRefs`. The list came in by value, so even a copy
    // of Contents() survives this.
    ClearContent();
    for (const ContentRef& ref : *refs) {
        ShopElement& element = AddMenu(ref.elementId);
        _shownElements.push_back(element);
        if (ref.contentUpdater) ref.contentUpdater->AttachContent(element, *this);
    }
    _isDirty = 4;
    _instantiatedContentRefs = std::move(*refs);
}

void FlatShopMenu::Purchase(Payment::APaymentModule& paymentModule, int cost,
                            std::vector<Payment::ShopContent> contents, const std::string& source,
                            Callback<void(bool)> result) {
    SetInteractable(false);
    const Callback<void(bool)> ended = Bind(this, &FlatShopMenu::PurchaseEnded);
    purchaseModule->Purchase(*FlowController::Of(*this).Context(), paymentModule, cost, std::move(contents),
                             Bind(this,
                                  [result = std::move(result), ended](bool success) {
                                      result(success);
                                      ended(success);
                                  }),
                             {}, source);
}

void FlatShopMenu::PurchaseEnded(bool /*success*/) {
    SetInteractable(true);
    Prepare();
}

ShopElement& FlatShopMenu::AddMenu(int elementId) {
    // With three templates, ids 0 to 2 pass, while -1, 3 and an empty slot throw.
    if (elementId < 0 || elementId >= std::ssize(shopElementPrefabs) || !shopElementPrefabs[elementId]) {
        throw std::out_of_range("The shop has no element template of that id.");
    }
    if (!_elementPool) _elementPool.emplace();
    std::vector<Ref<ShopElement>>& pool = (*_elementPool)[elementId];
    while (!pool.empty()) {
        const Ref<ShopElement> pooled = pool.back();
        pool.pop_back();
        // A pooled element may have been destroyed meanwhile; its entry is dropped and the next
        // one tried.
        if (!pooled) continue;
        pooled->GetSceneObject().SetActive(true);
        // Moving to the end keeps the entries in list order. The pool gives back the last element
        // first, so after A and B are returned, B is reused for the first entry and A for the
        // second.
        pooled->GetTransform().SetSiblingIndex(pooled->GetTransform().Parent()->ChildCount() - 1);
        return *pooled;
    }
    const Ref<ShopElement>& prefab = shopElementPrefabs[elementId];
    ShopElement& element = *Instantiate(prefab, {.parent = prefab->GetTransform().Parent(), .active = true});
    // RemoveMenu files the element under this id, so it must match the template.
    element.Id = elementId;
    element.GetTransform().SetSiblingIndex(element.GetTransform().Parent()->ChildCount() - 1);
    return element;
}

void FlatShopMenu::RemoveMenu(ShopElement& element) {
    element.GetSceneObject().SetActive(false);
    if (!_elementPool) _elementPool.emplace();
    (*_elementPool)[element.Id].push_back(element);
}

// A second call in a row finds both lists empty and does nothing. Elements a caller got from
// AddMenu directly are not in `_shownElements`, so they stay until passed to RemoveMenu.
void FlatShopMenu::ClearContent() {
    for (const ContentRef& ref : _instantiatedContentRefs) {
        if (ref.contentUpdater) ref.contentUpdater->DetachContent();
    }
    for (const Ref<ShopElement>& element : std::exchange(_shownElements, {})) {
        if (element) RemoveMenu(*element);
    }
    _instantiatedContentRefs.clear();
}

void FlatShopMenu::DisablePrefabs() {
    for (const Ref<ShopElement>& prefab : shopElementPrefabs) {
        if (prefab) prefab->GetSceneObject().SetActive(false);
    }
}

void FlatShopMenu::OnLateFrame() {
    BaseMenu::OnLateFrame();
    if (_isDirty <= 0) return;
    // Set to 4 by a refresh, the counter gives four late frames of rebuild and then rests at 0.
    --_isDirty;
    for (const Ref<Korvel::UI::RectTransform>& rect :
         GetSceneObject().GetComponentsInChildren<Korvel::UI::RectTransform>()) {
        Korvel::UI::Layout::MarkForRebuild(*rect);
    }
}

}  // namespace Korvel::HyperCasualSetup::UI::FlatShop
