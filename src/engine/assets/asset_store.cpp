/*
 * Finds, loads, keeps and unloads assets by path. Nearly everything goes through Open, which lists
 * a File and then fills it with an importer or from text; the asynchronous calls merely queue work
 * that calls Open later. While text is read, a FileScope resolves references, opening other files
 * through the same Open or reading inline assets into the current File. It also records which
 * files were named, and UnloadUnused follows those records from the files that are held.
 */
#include "engine/assets/asset_store.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/object_template.h"
#include "engine/core/fields/text_node.h"

namespace Korvel {
namespace {

namespace fs = std::filesystem;

/// Keeps a chain of assets that name each other well within the stack.
constexpr int MaxReadDepth = 40;

/// Only plain relative paths: that keeps them inside the folder, and gives each asset one spelling.
bool IsWellFormed(const std::string& path) {
    // With the added slashes, three searches also cover both ends: "../a" becomes "/../a/", "/a"
    // becomes "//a/", and "a/" becomes "/a//".
    const std::string wrapped = "/" + path + "/";
    return wrapped.find("//") == std::string::npos && wrapped.find("/./") == std::string::npos &&
           wrapped.find("/../") == std::string::npos && path.find('\0') == std::string::npos;
}

std::string ReadWhole(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(text).str();
}

}  // namespace

// What one path has loaded. The first asset is the one that the path stands for.
struct AssetStore::File {
    Asset& Main() const { return *assets.front(); }
    // The file's own share counts as 1, so a count of 2 or more means that someone else holds it.
    bool IsHeld() const { return pinned || hold.use_count() > 1; }

    // Files opened later have higher numbers; Open relies on this to undo a failed load.
    int sequence = 0;
    std::vector<std::shared_ptr<Asset>> assets;  ///< The file's own, then those written inline.
    std::set<std::string> dependencies;
    std::shared_ptr<void> hold = std::make_shared<char>();  ///< Whoever shares this keeps the file loaded.
    bool pinned = false;
};

/// Resolves a reference written as another asset's path, or as an asset in place.
class AssetStore::FileScope final : public TextScope {
public:
    FileScope(AssetStore& store, File& file) : _store(store), _file(file) {}

    const File& GetFile() const { return _file; }

    bool ResolveReference(const TextNode& text, const ReferenceType& type, void* ref) const override {
        Asset& asset = text.IsString() ? Named(text) : Inline(text, type);
        if (!OfferAsset(asset, [&](Object& offer) { return type.set(ref, &offer); })) {
            text.Fail(fmt::format("\"{}\" is no {}", asset.Name(), TypeName(type.target)));
        }
        return true;
    }

private:
    Asset& Named(const TextNode& text) const {
        if (!_store.Exists(text.String())) text.Fail(fmt::format("there is no asset \"{}\"", text.String()));
        // Without this record, UnloadUnused could drop the named file while this one still refers
        // to it.
        _file.dependencies.insert(text.String());
        // If the two files name each other, this asset may still be half read.
        return _store.Open(text.String()).Main();
    }

    Asset& Inline(const TextNode& text, const ReferenceType& type) const {
        // Taken before reading, because the new asset may contain inline ones that follow it. With
        // one asset in the file, the new one gets index 1 and one nested in it 2, so the last
        // entry would be the wrong one.
        const std::size_t index = _file.assets.size();
        _store.ReadAsset(text, _store._types.Find(type.target), text.Key(), _file);
        return *_file.assets[index];
    }

    AssetStore& _store;
    File& _file;
};

AssetStore::AssetStore() {
    _types.Add<ObjectTemplate>("Template").Add<SceneAsset>("Scene");
}

// Defined here because destroying the map needs the complete File, which the header merely
// declares.
AssetStore::~AssetStore() = default;

bool AssetStore::Exists(const std::string& path) const {
    // With an error code, a path that can't be examined counts as absent instead of throwing.
    std::error_code unreadable;
    return IsLoaded(path) || _texts.contains(path) ||
           (!_folder.empty() && IsWellFormed(path) && fs::is_regular_file(FileOf(path), unreadable));
}

std::vector<std::string> AssetStore::AllPaths() const {
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder)) {
        fs::path path = entry.path().lexically_relative(_folder);
        if (path.extension() == ".json") path.replace_extension();
        // Drops folders, and files that are neither text nor importable: "notes.txt" without an
        // importer would have to exist as "notes.txt.json".
        if (Exists(path.generic_string())) paths.push_back(path.generic_string());
    }
    std::ranges::sort(paths);
    // A folder "hero" beside "hero.json" yields "hero" twice. Sorting has put the two next to each
    // other, as unique requires.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

AsyncOperation AssetStore::LoadAsync(const std::string& path) {
    return AsyncOperation::Start(Bind(this, [this, path] {
        const File& file = Open(path);
        // Sharing the hold keeps the file loaded until the operation is released or its last
        // handle goes.
        return AsyncOperation::Outcome{file.Main(), file.hold};
    }));
}

AsyncOperation AssetStore::InstantiateAsync(const std::string& path, const Placement& placement) {
    // Whether a parent was asked for is noted now; later, a missing parent could mean either that
    // none was given or that it was destroyed.
    return AsyncOperation::Start(Bind(this, [this, path, placement, hadParent = bool(placement.parent)] {
        const Ref<SceneObject> root = AssetAs<SceneObject>(Open(path).Main());
        if (!root) throw AssetError(path + ": not a template");
        if (hadParent && !placement.parent) throw AbsentReference();
        return AsyncOperation::Outcome{Instantiate(root, placement)};
    }));
}

void AssetStore::UnloadUnused() {
    std::vector<std::string> reached;
    for (const auto& [path, file] : _files) {
        if (file->IsHeld()) reached.push_back(path);
    }
    std::set<std::string> used(reached.begin(), reached.end());
    // By index, as the list grows during the walk. If a held A names B and B names A, the walk
    // visits A and B and stops, since A is already in the set. Two files that name each other but
    // are reached from nowhere else are unloaded together.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const std::string& dependency : _files.at(reached[i])->dependencies) {
            if (used.insert(dependency).second) reached.push_back(dependency);
        }
    }
    std::erase_if(_files, [&](const auto& entry) { return !used.contains(entry.first); });
}

// A weak pointer doesn't raise the count that IsHeld looks at. It is empty when the text isn't
// being read from a file of the store.
std::weak_ptr<void> AssetStore::HoldOfFile(const TextNode& text) {
    const auto* scope = text.FindScope<FileScope>();
    return scope ? scope->GetFile().hold : nullptr;
}

Ref<Object> AssetStore::LoadForGood(const std::string& path) {
    File& file = Open(path);
    // Set after Open, so a failed load pins nothing; no code clears it again.
    file.pinned = true;
    return file.Main();
}

AssetStore::File& AssetStore::Open(const std::string& path) {
    // Also returns a file that is still being read, which is where a circle of references ends.
    if (IsLoaded(path)) return *_files[path];
    if (!Exists(path)) throw AssetError(path + ": there is no such asset");
    // Counts the files being read inside one another: 40 may nest, and the next is refused.
    if (_readDepth == MaxReadDepth) throw AssetError(path + ": reached through too long a chain of assets");

    // Listed before it is read, so that assets may name each other.
    const int sequence = _filesOpened++;
    File& file = *(_files[path] = std::make_unique<File>(File{.sequence = sequence}));
    ++_readDepth;
    try {
        IsImported(path) ? Import(path, file) : ReadText(path, file);
    } catch (...) {
        // Whatever was loaded on its behalf may point back at it, and goes with it.
        --_readDepth;
        // If file 5 opened file 6 and then fails, both go, while files 0 to 4 stay.
        std::erase_if(_files, [&](const auto& entry) { return entry.second->sequence >= sequence; });
        throw;
    }
    --_readDepth;
    return file;
}

void AssetStore::Import(const std::string& path, File& file) {
    try {
        // Not null here, as Open has checked IsImported for the same path.
        const TypeRegistry::Importer importer = _types.FindImporter(fs::path(path).extension());
        Asset& asset = *file.assets.emplace_back(std::static_pointer_cast<Asset>(importer(FileOf(path))));
        asset._name = fs::path(path).stem();
        asset._path = path;
        // Comes last, so that the asset can already use its name and path.
        asset.OnLoaded();
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}: {}", path, error.what()));
    }
}

void AssetStore::ReadText(const std::string& path, File& file) {
    const auto inMemory = _texts.find(path);
    // Text supplied from memory wins over the file on disk.
    const TextDocument document(path + ".json", inMemory != _texts.end() ? inMemory->second : ReadWhole(FileOf(path)));
    FileScope scope(*this, file);
    ReadAsset(TextNode(document).Within(scope), nullptr, path, file);
}

/// An asset that names no type is of the class that its reference implies or, failing that, a template.
void AssetStore::ReadAsset(const TextNode& text, const ClassInfo* impliedType, const std::string& name, File& file) {
    const std::optional<TextNode> typeName = text.IsObject() ? text.Find("type") : std::nullopt;
    const ClassInfo* type = typeName ? _types.Find(typeName->String()) : impliedType;
    // A reference to a component class implies a type that is no asset. The cast then gives null
    // and a template is read instead, on which OfferAsset can find the component.
    std::shared_ptr<Asset> asset = type ? std::dynamic_pointer_cast<Asset>(type->create()) : nullptr;
    if (!asset) {
        // A type that the text spells out gets no such fallback.
        if (typeName) typeName->Fail(fmt::format("there is no asset type \"{}\"", typeName->String()));
        type = &ClassOf<ObjectTemplate>();
        asset = std::make_shared<ObjectTemplate>();
    }
    asset->_name = fs::path(name).filename();
    // Inline assets come after the file's own and keep an empty path.
    if (file.assets.empty()) asset->_path = name;
    // Listed before its fields are read, because a reference back to this file asks for its first
    // asset, and inline assets must come after it.
    file.assets.push_back(asset);
    text.Without("type").Read(type->type(), ClassInfo::RecordOf(*asset));
    text.Blame([&] { asset->OnLoaded(); });
}

fs::path AssetStore::FileOf(const std::string& path) const {
    // "ui/menu" becomes "ui/menu.json", while "ui/icon.png" stays as it is if an importer takes
    // ".png".
    return _folder / (IsImported(path) ? path : path + ".json");
}

bool AssetStore::IsImported(const std::string& path) const {
    return _types.FindImporter(fs::path(path).extension()) != nullptr;
}

}  // namespace Korvel
