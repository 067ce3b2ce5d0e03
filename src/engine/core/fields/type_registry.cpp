/*
 * Keeps the tables that lead from names, run-time types and file extensions to class descriptions
 * and importers. Only the address of a `ClassInfo` is stored, so it must outlive the registry;
 * lookups give null for what was never added.
 */
#include "engine/core/fields/type_registry.h"

#include <fmt/format.h>

namespace Korvel {

TypeRegistry& TypeRegistry::Add(std::string_view name, const ClassInfo& info) {
    // `try_emplace` keeps an existing entry, so comparing addresses tells a repeat from a clash.
    if (_classes.try_emplace(std::string(name), &info).first->second != &info) {
        throw InvalidOperation(fmt::format("Two classes are registered as \"{}\".", name));
    }
    _classesById.try_emplace(info.id, &info);
    return *this;
}

TypeRegistry& TypeRegistry::AddImporter(std::string_view extension, Importer importer) {
    // Unlike a class name, an extension may be given again: the later importer wins.
    _importers[std::string(extension)] = importer;
    return *this;
}

const ClassInfo* TypeRegistry::Find(const std::string& name) const {
    const auto found = _classes.find(name);
    return found == _classes.end() ? nullptr : found->second;
}

const ClassInfo* TypeRegistry::Find(const std::type_info& id) const {
    const auto found = _classesById.find(id);
    return found == _classesById.end() ? nullptr : found->second;
}

TypeRegistry::Importer TypeRegistry::FindImporter(const std::string& extension) const {
    const auto found = _importers.find(extension);
    return found == _importers.end() ? nullptr : found->second;
}

}  // namespace Korvel
