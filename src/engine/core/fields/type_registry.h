#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/fields/fields.h"

namespace Korvel {

/// What it takes to make and fill an object whose class is only known at run time.
struct ClassInfo {
    /// The pointer that this class's field table works on.
    static void* RecordOf(Object& object) { return dynamic_cast<void*>(&object); }

    const std::type_info& id;
    LazyType type;
    std::shared_ptr<Object> (*create)();
};

template <class T>
const ClassInfo& ClassOf() {
    // Handing over a plain `Object*` keeps the control block's code shared between all classes.
    static constexpr ClassInfo info{typeid(T), &TypeOf<T>,
                                    [] { return std::shared_ptr<Object>(static_cast<Object*>(new T())); }};
    return info;
}

/// The classes that text assets may name, and the importers of files that aren't text.
class TypeRegistry {
public:
    /// Makes an asset from a file's path on disk; throws when the file is no good.
    using Importer = std::shared_ptr<Object> (*)(const std::string& file);

    /// Adding a class again is harmless; giving its name to another class is an error.
    template <std::derived_from<Object> T>
    TypeRegistry& Add(std::string_view name) {
        return Add(name, ClassOf<T>());
    }
    TypeRegistry& Add(std::string_view name, const ClassInfo& info);
    /// `extension` includes its dot.
    TypeRegistry& AddImporter(std::string_view extension, Importer importer);

    const ClassInfo* Find(const std::string& name) const;
    const ClassInfo* Find(const std::type_info& id) const;
    Importer FindImporter(const std::string& extension) const;

private:
    std::unordered_map<std::string, const ClassInfo*> _classes;
    std::unordered_map<std::type_index, const ClassInfo*> _classesById;
    std::unordered_map<std::string, Importer> _importers;
};

}  // namespace Korvel
