#pragma once

#include <string_view>

#include "engine/core/fields/text_node.h"
#include "foundation/reuse/a_reusable_item.h"

namespace Korvel {

/// A template to spawn from, which remembers its last spawn. Use it in place: a copy remembers for itself.
/// In text it is the template's path.
class ReusableReference {
public:
    static constexpr std::string_view ReferenceFieldName = "_reference";

    static void Describe(Fields<ReusableReference>& fields);

    ReusableReference() = default;
    explicit ReusableReference(Ref<AReusableItem> reference) : _reference(std::move(reference)) {}

    const Ref<AReusableItem>& ReferenceItem() const { return _reference; }
    void SetReferenceItem(Ref<AReusableItem> reference) { _reference = std::move(reference); }

    /// The first spawn chooses it from its parent, and later ones keep to it for as long as it exists.
    const Ref<ReusableCache>& Cache() const { return _cache; }
    void SetCache(Ref<ReusableCache> cache) { _cache = std::move(cache); }

    /// `position` is local to `parent`, or without one to the object of the cache. Without a template, nothing happens
    /// and the result is absent.
    Ref<AReusableItem> SpawnItem(Vector3 position, const Ref<Transform>& parent = {});
    /// The same at a position in the world, whatever the pose of the object that the item is put under.
    Ref<AReusableItem> SpawnItemAtWorld(Vector3 worldPosition, const Ref<Transform>& parent = {});

    /// Whether the last spawn is still playing, and not for someone else.
    bool HasItem() const { return OwnsItem() && _item->IsActive(); }
    Ref<AReusableItem> CurrentItem() const { return HasItem() ? _item : nullptr; }
    /// Throws `InvalidCast` for a current item of another class.
    template <class T>
    Ref<T> GetCurrentItem() const {
        return CurrentItem().Cast<T>();
    }

    /// These stop and forget the last spawn, unless it has been recycled since.
    void Stop();
    void StopImmediately();

    /// Sweeps up the template's finished copies.
    void CleanLeftOvers();

private:
    bool OwnsItem() const { return _item && _item->RunId() == _runId; }
    ReusableCache& CacheFor(const Ref<Transform>& parent);
    Ref<AReusableItem> Remember(Ref<AReusableItem> item);

    Ref<AReusableItem> _reference;
    Ref<ReusableCache> _cache;
    Ref<AReusableItem> _item;
    int _runId = 0;
};

/// A `ReusableReference` whose template, and so each spawn, is a `T`.
template <class T>
class ReusableReferenceOf {
public:
    static constexpr std::string_view ReferenceFieldName = ReusableReference::ReferenceFieldName;

    static void Describe(Fields<ReusableReferenceOf>& fields) {
        fields.Add(ReferenceFieldName, &ReusableReferenceOf::_reference)
            .ReadWith([](ReusableReferenceOf& self, const TextNode& text) {
                text.IsObject() ? text.ReadFields(self) : text.Read(self._reference);
            });
    }

    ReusableReferenceOf() = default;
    explicit ReusableReferenceOf(Ref<T> reference) : _reference(std::move(reference)) {}

    const Ref<T>& ReferenceItem() const { return _reference; }

    Ref<T> SpawnItem(Vector3 position, const Ref<Transform>& parent = {}) {
        _ref.SetReferenceItem(_reference);
        return _ref.SpawnItem(position, parent).template As<T>();
    }
    Ref<T> SpawnItemAtWorld(Vector3 worldPosition, const Ref<Transform>& parent = {}) {
        _ref.SetReferenceItem(_reference);
        return _ref.SpawnItemAtWorld(worldPosition, parent).template As<T>();
    }

    bool HasItem() const { return _ref.HasItem(); }
    void Stop() { _ref.Stop(); }

private:
    Ref<T> _reference;
    ReusableReference _ref;
};

}  // namespace Korvel
