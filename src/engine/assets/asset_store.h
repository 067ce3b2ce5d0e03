#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/async_operation.h"
#include "engine/core/world.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

/// Loads assets by path and owns them.
///
/// A path is relative to the asset folder, which it can't leave, and has no ".json"; other files keep their extension.
/// An asset stays loaded while an operation holds it, a copy of it is in the scene, or a loaded asset names it.
class AssetStore final : public Object {
public:
    static AssetStore& Current() { return World::Get<AssetStore>(); }

    AssetStore();
    ~AssetStore() override;

    TypeRegistry& Types() { return _types; }
    void SetFolder(std::filesystem::path folder) { _folder = std::move(folder); }
    /// Supplies a text asset from memory, ahead of any file of that path.
    void AddText(const std::string& path, std::string json) { _texts[path] = std::move(json); }

    bool Exists(const std::string& path) const;
    /// Every asset in the folder, sorted.
    std::vector<std::string> AllPaths() const;

    /// Loads at once and for good; throws `AssetError`. For a template, `T` may be `SceneObject` or a root component.
    template <class T = Asset>
    Ref<T> Load(const std::string& path) {
        if (Ref<T> asset = AssetAs<T>(LoadForGood(path))) return asset;
        throw AssetError(path + ": not a " + TypeName(typeid(T)));
    }
    /// Absent when there is no such asset, or it is no `T`.
    template <class T>
    Ref<T> TryLoad(const std::string& path) {
        return Exists(path) ? AssetAs<T>(LoadForGood(path)) : nullptr;
    }

    AsyncOperation LoadAsync(const std::string& path);
    /// Fails if the parent is destroyed before the template has loaded.
    AsyncOperation InstantiateAsync(const std::string& path, const Placement& placement = {});

    bool IsLoaded(const std::string& path) const { return _files.contains(path); }
    void UnloadUnused();

    /// The hold on the file that `text` is being read from.
    static std::weak_ptr<void> HoldOfFile(const TextNode& text);

private:
    struct File;
    class FileScope;

    Ref<Object> LoadForGood(const std::string& path);
    File& Open(const std::string& path);
    void Import(const std::string& path, File& file);
    void ReadText(const std::string& path, File& file);
    void ReadAsset(const TextNode& text, const ClassInfo* impliedType, const std::string& name, File& file);
    std::filesystem::path FileOf(const std::string& path) const;
    bool IsImported(const std::string& path) const;

    TypeRegistry _types;
    std::filesystem::path _folder;
    std::map<std::string, std::string> _texts;
    std::map<std::string, std::unique_ptr<File>> _files;
    int _filesOpened = 0;
    int _readDepth = 0;
};

}  // namespace Korvel
