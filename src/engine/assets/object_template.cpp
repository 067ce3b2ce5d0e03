/*
 * Builds a template's object tree from its text. `Read` makes the root and shapes it, which makes
 * and shapes the children in turn, attaching components on the way but only noting their texts in
 * `_components`. Once the tree stands, `ReadComponentFields` reads those texts, each in a
 * `TreeScope` that turns paths into objects or components of the tree. The first pass therefore
 * must not read component fields, and the second adds no objects or components itself.
 */
#include "engine/assets/object_template.h"

#include "engine/assets/asset_store.h"
#include "engine/core/fields/text_node.h"
#include "engine/scene/tree_cloner.h"

namespace Korvel {

/// Reads a template in two passes: first every object and component is made, then their fields are read, so that a
/// field can name anything in the tree.
class TemplateReader {
public:
    static void Read(ObjectTemplate& asset, const TextNode& text) {
        TemplateReader reader(asset, AssetStore::HoldOfFile(text));
        asset._root = reader.MakeObject(text, asset.Name());
        reader.Shape(*asset._root, text);
        reader.ReadComponentFields();
        // Set last, so that `MakeObject` can refuse a template that is still being read. This
        // catches a template that embeds itself, directly or through another.
        asset._complete = true;
    }

private:
    // A component that is already attached, with the text that its fields are still to be read
    // from.
    struct ComponentText {
        Component* component;
        TextNode text;
    };

    /// Resolves "#" (the root), "." (the component's own object), "#Name" (a descendant) and "#Name/Child", each with
    /// an optional ":Class" to choose among the object's components.
    class TreeScope final : public TextScope {
    public:
        TreeScope(SceneObject& root, const ComponentText& holder) : _root(root), _holder(holder) {}

        // Returns false for text that is not a path into the tree. Text that has the form of such
        // a path but leads to nothing suitable is an error instead.
        bool ResolveReference(const TextNode& text, const ReferenceType& type, void* ref) const override {
            if (!text.IsString()) return false;
            const std::string_view name = text.String();
            // For "#Arm/Hand:Light" the path is "#Arm/Hand" and the class "Light". Without a colon
            // the path equals the whole name, and `wanted` stays null.
            const std::string_view path = name.substr(0, name.find(':'));
            if (path != "." && !path.starts_with('#')) return false;

            const ClassInfo* wanted = path == name ? nullptr : &ClassNamed(name.substr(path.size() + 1), text);
            // A class given after the colon must match exactly; an object of a derived class is
            // passed over. The reference is only set once that test is met.
            const auto accept = [&](Object& offer) {
                return (!wanted || typeid(offer) == wanted->id) && type.set(ref, &offer);
            };
            if (!OfferAsset(FindObject(path, text), accept)) {
                text.Fail(fmt::format("\"{}\" has no {}", name, TypeName(type.target)));
            }
            return true;
        }

    private:
        /// Looks below the component's own object first, then ever further up, so that the nearest of a name wins.
        SceneObject& FindObject(std::string_view path, const TextNode& text) const {
            if (path == ".") return _holder.component->GetSceneObject();
            if (path == "#") return _root;
            // "#Arm/Hand" splits into "Arm" and "Hand". For "#Arm" the rest is empty: 3 + 2 would
            // be one past the end of its 4 characters, where `substr` throws, hence the `min`.
            const std::string_view first = path.substr(1, path.find('/') - 1);
            const std::string_view rest = path.substr(std::min(first.size() + 2, path.size()));
            // At each level a direct match for `first` is preferred to a deeper one. If `rest`
            // isn't found below that match, the search moves on to the parent without trying
            // another object of the same name at this level.
            for (Ref<Transform> from = _holder.component->GetTransform(); from; from = from->Parent()) {
                Ref<Transform> start = from->Find(first);
                if (!start) start = from->FindDescendant(first);
                if (const Ref<Transform> found = start ? start->Find(rest) : nullptr) return found->GetSceneObject();
            }
            text.Fail(fmt::format("no object is named \"{}\"", path.substr(1)));
        }

        SceneObject& _root;
        const ComponentText& _holder;
    };

    TemplateReader(ObjectTemplate& asset, std::weak_ptr<void> source) : _asset(asset), _source(std::move(source)) {}

    // Fails on `text`, the node that holds the name, so that the error points to where the unknown
    // class was written.
    static const ClassInfo& ClassNamed(std::string_view name, const TextNode& text) {
        const ClassInfo* type = AssetStore::Current().Types().Find(std::string(name));
        if (!type) text.Fail(fmt::format("there is no component type \"{}\"", name));
        return *type;
    }

    /// An empty object, or a copy of the template that `text` embeds.
    std::unique_ptr<SceneObject> MakeObject(const TextNode& text, const std::string& name) const {
        std::unique_ptr<SceneObject> object;
        if (const std::optional<TextNode> path = text.Find("template")) {
            const auto embedded = path->As<Ref<ObjectTemplate>>();
            if (!embedded || !embedded->_complete) path->Fail("expected a template that doesn't lead back to this one");
            object = TreeCloner(embedded->Root(), TreeCloner::Into::Template).Release();
        } else {
            object.reset(new SceneObject(name, true));
        }
        // Replaces the name that a copied root brought along with the one given here. A "name"
        // member in the text can still change it later, in `ShapeBy`.
        object->SetName(name);
        // Covers the whole tree and not just its root, since a copied template brings descendants
        // with it.
        object->ForEachInTree([this](SceneObject& each) { each._source = _source; });
        return object;
    }

    void Shape(SceneObject& object, const TextNode& text) {
        if (!text.IsObject()) text.Fail("expected an object");
        for (const TextNode& member : text.Items()) member.Blame([&] { ShapeBy(object, member); });
    }

    // A key without a meaning of its own is taken for a component's class. The component is
    // attached now, so that references can find it, but its text waits because it may name objects
    // that don't exist yet. "template" is passed over, as `MakeObject` has already used it.
    void ShapeBy(SceneObject& object, const TextNode& member) {
        const std::string& key = member.Key();
        Transform& transform = object.GetTransform();
        if (key == "position") return transform.SetLocalPosition(member.As<Vector3>());
        if (key == "rotation") return transform.SetLocalRotation(member.As<Quaternion>());
        if (key == "scale") return transform.SetLocalScale(member.As<Vector3>());
        if (key == "name") return object.SetName(member.String());
        if (key == "tag") return object.SetTag(member.String());
        if (key == "layer") return object.SetLayer(member.As<int>());
        if (key == "active") return object.SetActive(member.As<bool>());
        if (key == "children") return ShapeChildren(object, member);
        if (key != "template") _components.push_back({&ComponentFor(object, member), member});
    }

    /// A key that names a child of an embedded template changes that child; any other makes a new one.
    void ShapeChildren(SceneObject& parent, const TextNode& children) {
        if (!children.IsObject()) children.Fail("expected an object with the children by name");
        for (const TextNode& text : children.Items()) {
            // Children made earlier in this loop are found too, so "Arm/Hand" after "Arm" can
            // change a child that "Arm" has just been given. An empty key is never looked up and
            // makes a new child each time.
            const Ref<Transform> existing = text.Key().empty() ? nullptr : parent.GetTransform().Find(text.Key());
            if (existing && text.Find("template")) text.Fail("an existing child cannot be given another template");
            // A slash can only lead to an object that exists; it cannot be part of a new child's
            // name.
            if (!existing && text.Key().find('/') != std::string::npos) text.Fail("there is no such descendant");
            Shape(existing ? existing->GetSceneObject() : SceneObject::Adopt(MakeObject(text, text.Key()), &parent),
                  text);
        }
    }

    /// The object's component of the class that the key names, added if missing. "Class#2" is its second.
    static Component& ComponentFor(SceneObject& object, const TextNode& member) {
        const std::string& key = member.Key();
        const std::size_t mark = key.find('#');
        const ClassInfo& type = ClassNamed(key.substr(0, mark), member);
        int ordinal = mark == std::string::npos ? 1 : std::stoi(key.substr(mark + 1));
        if (ordinal < 1) member.Fail("components of one class count from 1");
        Component* existing =
            object.FindComponent([&](Component& each) { return typeid(each) == type.id && --ordinal == 0; });
        return existing ? *existing : object.Attach(type);
    }

    // Needs `_root` in place and the whole tree shaped, since a path in any entry may lead to any
    // object or component.
    void ReadComponentFields() const {
        for (const ComponentText& entry : _components) {
            TreeScope scope(*_asset._root, entry);
            // `enabled` goes through `SetEnabled` and is then left out of the text, so that it
            // isn't read as one of the component's fields.
            if (const auto enabled = entry.text.IsObject() ? entry.text.Find("enabled") : std::nullopt) {
                entry.component->SetEnabled(enabled->As<bool>());
            }
            entry.text.Without("enabled").Within(scope).Read(entry.component->GetClass().type(),
                                                             ClassInfo::RecordOf(*entry.component));
        }
    }

    ObjectTemplate& _asset;
    std::weak_ptr<void> _source;
    // Filled in the order in which the text is walked, and read in that order.
    std::vector<ComponentText> _components;
};

void ObjectTemplate::Describe(Fields<ObjectTemplate>& fields) {
    fields.ReadWith(&TemplateReader::Read);
}

}  // namespace Korvel
