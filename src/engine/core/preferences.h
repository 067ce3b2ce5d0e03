#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Korvel {

/// Texts by key that outlast the run, apart from the saved progress; reach it by `World::Get<Preferences>()`.
///
/// Every change is written to the data directory at once. Without a data directory they last as long as the world.
class Preferences {
public:
    /// Reads the file. A damaged one counts as empty, with a warning.
    Preferences();

    bool HasKey(const std::string& key) const { return _texts.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetString(const std::string& key, std::string text);
    void DeleteKey(const std::string& key);
    void DeleteAll();

private:
    void Save() const;

    std::filesystem::path _file;
    std::map<std::string, std::string> _texts;
};

}  // namespace Korvel
