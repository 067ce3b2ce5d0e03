/*
 * Keeps the values of a JSON object as texts, and converts one only when it is asked for as a
 * number or a flag. The typed getters all read through `GetString`. `CanLoad` and `Load` share one
 * parser, so they agree on which texts are acceptable.
 */
#include "services/local/json_remote_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

namespace Korvel::Services {
namespace {

// The whole text must be a number that fits the type. As an int, "12" gives 12, while "12px",
// "2.0" and a number too large give the fallback.
template <class Number>
Number ParseOr(std::string_view text, Number fallback) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? number : fallback;
}

// Only `text` is lowered, so "TRUE" spells "true". Letters pass as unsigned char because
// `std::tolower` is undefined for other negative values.
bool Spells(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(text, lowerCaseWord, {}, [](unsigned char letter) { return std::tolower(letter); });
}

/// Parses an object of plain values. Refusing nested ones as they open also bounds the work that a text can cause.
nlohmann::json ParseFlatObject(std::string_view text) {
    using Json = nlohmann::json;
    const auto refuseNesting = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > 1) throw std::invalid_argument("each value must be a number, a flag or a text");
        return true;
    };
    try {
        Json object = Json::parse(text, refuseNesting);
        if (!object.is_object()) throw std::invalid_argument("expected one JSON object of keys and values");
        return object;
    } catch (const Json::exception& error) {
        // The library's own errors become `std::invalid_argument`, the one type that `CanLoad`
        // catches. The exceptions thrown above already have it and pass through.
        throw std::invalid_argument(error.what());
    }
}

}  // namespace

int JsonRemoteValues::GetInt(std::string_view key, int fallback) const {
    return ParseOr(GetString(key, ""), fallback);
}

float JsonRemoteValues::GetFloat(std::string_view key, float fallback) const {
    return ParseOr(GetString(key, ""), fallback);
}

bool JsonRemoteValues::GetBool(std::string_view key, bool fallback) const {
    const std::string text = GetString(key, "");
    if (Spells(text, "true")) return true;
    if (Spells(text, "false")) return false;
    return fallback;
}

std::string JsonRemoteValues::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _texts.find(key);
    return found == _texts.end() ? std::string(fallback) : found->second;
}

bool JsonRemoteValues::CanLoad(std::string_view json) const {
    try {
        ParseFlatObject(json);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

void JsonRemoteValues::Load(std::string_view json) {
    // Parsing comes before the clearing, so a refused text leaves the old values in place.
    const nlohmann::json object = ParseFlatObject(json);
    _texts.clear();
    for (const auto& [key, value] : object.items()) {
        // A null reads as an absent key. Texts are stored without their quotes and the rest as
        // JSON: `{"a": 2.50, "b": "x", "c": null}` keeps "2.5" and "x".
        if (!value.is_null()) _texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

}  // namespace Korvel::Services
