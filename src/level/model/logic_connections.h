#pragma once

#include <ranges>
#include <vector>

#include "foundation/containers/element_reference.h"
#include "level/model/component_map.h"
#include "level/model/logic_component.h"

namespace Korvel {

/// When its owner fires `output`, the `input` of the component `target` is called. In text: "0 -> door.2".
struct LogicConnection {
    static void Describe(Fields<LogicConnection>& fields);

    bool operator==(const LogicConnection&) const = default;

    int input = 0;
    int output = 0;
    ElementReference target;
};

/// A component's outgoing wiring, in firing order. In text: one connection, or an array of them.
class LogicConnections {
public:
    static void Describe(Fields<LogicConnections>& fields);

    /// Signals nested deeper than this are taken for a cycle in the wiring, and fail.
    static constexpr int MaxSignalDepth = 200;

    /// Fires an output one target at a time. It must not outlive the connections, the sender or the map.
    class InvokeEnumerator {
    public:
        /// Calls the next target; false when there is none left.
        bool MoveNext();
        /// The answer of the target called last.
        const Value& Current() const { return _answer; }
        void Reset();

    private:
        friend class LogicConnections;

        InvokeEnumerator(const LogicConnections& connections, ILogicComponent* sender, int output, Value parameter,
                         const Core::ComponentMap& components);

        const LogicConnections* _connections;
        const Core::ComponentMap* _components;
        ILogicComponent* _sender;
        int _output;
        Value _parameter;
        Value _answer;
        std::size_t _index = 0;
    };

    std::vector<LogicConnection>& List() { return _connections; }
    const std::vector<LogicConnection>& List() const { return _connections; }

    /// False when an equal connection is there already.
    bool AddConnection(const LogicConnection& connection);
    bool RemoveConnection(const LogicConnection& connection);
    /// -1 when there is no equal connection.
    int IndexOf(const LogicConnection& connection) const;

    /// A view of one output's connections; don't add or remove any while walking it.
    auto GetConnections(int output) const {
        return std::views::filter(_connections,
                                  [output](const LogicConnection& each) { return each.output == output; });
    }
    int GetConnectionCount(int output) const;

    /// Calls every target of `output` in order, and returns the last answer; none when nothing is wired.
    Value InvokeSimple(ILogicComponent* sender, int output, const Value& parameter,
                       const Core::ComponentMap& components) const;
    InvokeEnumerator Invoke(ILogicComponent* sender, int output, Value parameter,
                            const Core::ComponentMap& components) const;

    /// Calls the target of one connection, which must be in `components`.
    static Value Deliver(ILogicComponent* sender, LogicConnection connection, const Value& parameter,
                         const Core::ComponentMap& components);

private:
    std::vector<LogicConnection> _connections;
};

}  // namespace Korvel
