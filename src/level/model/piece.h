#pragma once

#include "engine/assets/asset.h"
#include "foundation/containers/auto_indexed_map.h"
#include "level/model/level_component_data.h"
#include "level/model/piece_records.h"

namespace Korvel::Core {

/// Placed components and their wiring: the content of a level, or a part to place inside one.
/// docs/reference/levels.md describes its text form.
class Piece : public Asset {
public:
    using RectInt = PieceRectInt;
    using Atom = PieceAtom;
    using PieceRef = Core::PieceRef;
    using SlotInfo = PieceSlotInfo;
    using SlotType = PieceSlotType;

    /// Its keys are the component ids that connections and parents refer to.
    class LevelComponentMap : public AutoIndexedMap<LevelComponentData> {
    public:
        static void Describe(Fields<LevelComponentMap>& fields);
    };

    /// The piece's boundary as a component, for tools that edit the inner wiring.
    class InnerConnections final : public BaseComponent {
    public:
        /// The id that inner components send to in order to reach outside.
        static constexpr int ID = 400'000'000;

        static void Describe(Fields<InnerConnections>& fields);

        LogicConnections* Connections() override { return &piece->_connections; }
        void SetConnections(const LogicConnections& connections) override { piece->_connections = connections; }
        void Start(const InitArgs& /*args*/) override {}

        Ref<Piece> piece;
    };

    static void Describe(Fields<Piece>& fields);

    LevelComponentMap& Components() { return _components; }
    const LevelComponentMap& Components() const { return _components; }
    void SetComponents(LevelComponentMap components) { _components = std::move(components); }
    /// Leads from the piece's inputs, which are the outputs of these connections, to its components.
    LogicConnections& Connections() { return _connections; }

    /// Names the component in messages as its file and place do in load errors: "levels/level_03.json:
    /// /components/gate1". A piece that wasn't read from text gives the id for the place.
    std::string DescribeComponent(int id) const;

    Rect SelfRect() const { return {}; }
    Rect GetRect() const { return {}; }

protected:
    /// The text form of a piece of class `T`, in which components are known by name. For `Fields::ReadWith`.
    template <class T>
    static void ReadNamed(T& piece, const TextNode& text) {
        piece._componentPlaces = ReadWithNames(text, TypeOf<T>(), &piece);
    }

private:
    /// Returns where each component is written, by id.
    static std::vector<std::string> ReadWithNames(const TextNode& text, const TypeInfo& type, void* piece);

    LevelComponentMap _components;
    LogicConnections _connections;
    std::vector<std::string> _componentPlaces;  ///< By id, when the piece was read from text.
};

}  // namespace Korvel::Core
