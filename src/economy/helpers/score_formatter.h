#pragma once

#include <string>
#include <vector>

namespace Korvel::HyperCasualComponents::Helpers {

/// Shortens a number text to at most one decimal and a thousands suffix: 1234 is "1.2k".
class ScoreFormatter {
public:
    /// `moneyText` is plain decimal digits; other texts, and those that the suffixes don't reach, keep their digits.
    std::string FormatMoney(const std::string& moneyText) const;

    std::vector<std::string> kAddition{"k", "m", "b"};  ///< Thousands, millions, billions.
};

}  // namespace Korvel::HyperCasualComponents::Helpers
