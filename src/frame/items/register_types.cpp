/*
 * Enters the item data classes and the payment modules in the type registry, each under a fixed
 * string name.
 */
#include "frame/items/register_types.h"

#include "frame/items/item_group_data.h"
#include "frame/payment/base_purchase_module.h"
#include "frame/payment/free_payment_module.h"
#include "frame/payment/item_path_payment_module.h"
#include "frame/payment/rewarded_payment_module.h"
#include "frame/payment/score_payment_module.h"

namespace Korvel::HyperCasualSetup {

void RegisterItemTypes(TypeRegistry& types) {
    types.Add<ItemSet>("ItemSet").Add<ItemGroupData>("ItemGroupData");
    // These classes live in the nested Payment namespace, but the names leave it out, so a class
    // of the same name from another namespace would ask for the same string.
    types.Add<Payment::FreePaymentModule>("FreePaymentModule")
        .Add<Payment::ScorePaymentModule>("ScorePaymentModule")
        .Add<Payment::ItemPathPaymentModule>("ItemPathPaymentModule")
        .Add<Payment::RewardedPaymentModule>("RewardedPaymentModule")
        .Add<Payment::BasePurchaseModule>("BasePurchaseModule");
}

}  // namespace Korvel::HyperCasualSetup
