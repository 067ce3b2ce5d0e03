/*
 * Shortens money by cutting the digit text itself, so nothing is parsed and nothing is rounded up:
 * "1999" becomes "1.9k".
 */
#include "economy/helpers/score_formatter.h"

#include <algorithm>

namespace Korvel::HyperCasualComponents::Helpers {

std::string ScoreFormatter::FormatMoney(const std::string& moneyText) const {
    const std::size_t length = moneyText.size();
    if (length <= 3 || !std::ranges::all_of(moneyText, [](char c) { return c >= '0' && c <= '9'; })) return moneyText;
    const std::size_t group = (length - 1) / 3;
    // Beyond the suffixes a shortened text would read as a far smaller number.
    if (group > kAddition.size()) return moneyText;
    const std::string& suffix = kAddition[group - 1];
    // The digits before the suffix: "12345" has a group of 1 and a lead of 2, giving "12.3k". A
    // lead of 0 stands for three: "123456" gives "123k".
    const std::size_t lead = length % 3;
    if (lead == 0) return moneyText.substr(0, 3) + suffix;
    const char decimal = moneyText[lead];
    std::string result = moneyText.substr(0, lead);
    if (decimal != '0') result += std::string(".") + decimal;
    return result + suffix;
}

}  // namespace Korvel::HyperCasualComponents::Helpers
