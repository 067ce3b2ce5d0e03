/*
 * Loads a JSON object of texts into memory once, answers reads from there, and rewrites the whole
 * file after a change. An empty file path marks a store that lives in memory only. Failures to
 * read or write are logged and not thrown, so the texts in memory stay usable.
 */
#include "engine/core/preferences.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Korvel {

Preferences::Preferences() {
    const std::filesystem::path& directory = World::Get<Application>().dataDirectory;
    if (directory.empty()) return;
    _file = directory / "preferences.json";
    try {
        // A file that can't be opened, as on a first run, is passed over silently; bad JSON or a
        // value that isn't a text ends in the catch.
        if (std::ifstream stream{_file}) nlohmann::json::parse(stream).get_to(_texts);
    } catch (const std::exception& error) {
        Log::Warning("Preferences:: Ignoring {}: {}", _file.string(), error.what());
    }
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = _texts.find(key);
    return found == _texts.end() ? fallback : found->second;
}

void Preferences::SetString(const std::string& key, std::string text) {
    _texts[key] = std::move(text);
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    // Deleting an unknown key leaves the file untouched.
    if (_texts.erase(key)) Save();
}

void Preferences::DeleteAll() {
    _texts.clear();
    Save();
}

void Preferences::Save() const {
    if (_file.empty()) return;
    // Written aside and then moved into place, so that a crash leaves the old file whole.
    const std::filesystem::path draft = _file.string() + ".new";
    // The `replace` handler substitutes invalid UTF-8, where the default one would throw.
    const std::string text = nlohmann::json(_texts).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // `std::endl` flushes, so that a failed write shows in the stream state. The temporary stream
    // closes at the end of this statement, before the rename.
    const bool written = !(std::ofstream(draft) << text << std::endl).fail();
    std::error_code error;
    if (written) std::filesystem::rename(draft, _file, error);
    if (!written || error) Log::Error("Preferences:: Cannot write {}.", _file.string());
}

}  // namespace Korvel
