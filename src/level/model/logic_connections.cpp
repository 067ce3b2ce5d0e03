/*
 * Stores a component's outgoing wires, reads them from text and delivers signals along them.
 * `InvokeSimple` runs an enumerator to its end, and each successful `MoveNext` delivers to one
 * matching wire through `Deliver`, which calls the target's `HandleInput`. A target may fire
 * signals of its own inside that call, so delivery goes depth first, and a depth count held in the
 * `World` limits the nesting. The enumerator only points to the wiring and the component map, so
 * both must outlive it.
 */
#include "level/model/logic_connections.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "level/model/base_component.h"
#include "level/model/component_names.h"
#include "level/support/depth_guard.h"

namespace Korvel {
namespace {

/// How many signals are being delivered, one inside the other.
struct SignalsUnderWay {
    int depth = 0;
};

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// The whole text must be a number that fits an `int`: "12" gives 12, while "12a", "+3" and empty
// text give nothing.
std::optional<int> ParseNumber(std::string_view digits) {
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

int ResolveTarget(std::string_view name, const TextNode& text) {
    const auto* names = text.FindScope<Core::ComponentNames>();
    std::optional<int> id = names ? names->ResolveId(name) : std::nullopt;
    // Names come before ids, so "7" means the component named "7" if there is one, and otherwise
    // id 7.
    if (!id) id = ParseNumber(name);
    if (!id) text.Fail(fmt::format("nothing is named \"{}\" here", name));
    return *id;
}

/// Reads "output -> target.input", where ".0" may be left out.
void ReadConnection(LogicConnection& connection, const TextNode& text) {
    if (!text.IsString()) return text.ReadFields(connection);
    constexpr std::string_view Arrow = "->";
    constexpr std::string_view Expected = "expected \"output -> target.input\", such as \"0 -> door.2\"";

    const std::string_view wire = text.String();
    const std::size_t arrow = wire.find(Arrow);
    if (arrow == std::string_view::npos) text.Fail(Expected);
    const std::string_view destination = Trimmed(wire.substr(arrow + Arrow.size()));
    // The last dot separates the input, so a dotted name needs its input written out: "a.b.2" is
    // input 2 of "a.b", but "a.b" alone fails because "b" is no number.
    const std::size_t dot = destination.rfind('.');
    const std::optional<int> output = ParseNumber(Trimmed(wire.substr(0, arrow)));
    const std::optional<int> input = dot == std::string_view::npos ? 0 : ParseNumber(destination.substr(dot + 1));
    if (!output || !input) text.Fail(Expected);
    // Without a dot, `dot` is `npos` and the whole destination is the name. "0 -> door.2" gives
    // output 0, input 2 and the id of "door".
    connection = {.input = *input, .output = *output, .target = ResolveTarget(destination.substr(0, dot), text)};
}

void ReadConnections(LogicConnections& connections, const TextNode& text) {
    // A single connection may stand without an array around it.
    connections.List() =
        text.IsArray() ? text.As<std::vector<LogicConnection>>() : std::vector{text.As<LogicConnection>()};
}

}  // namespace

void LogicConnection::Describe(Fields<LogicConnection>& fields) {
    fields.Add("input", &LogicConnection::input)
        .Add("output", &LogicConnection::output)
        .Add("target", &LogicConnection::target)
        .ReadWith(ReadConnection);
}

void LogicConnections::Describe(Fields<LogicConnections>& fields) {
    fields.Add("_connections", &LogicConnections::_connections).ReadWith(ReadConnections);
}

bool LogicConnections::AddConnection(const LogicConnection& connection) {
    // An equal connection is refused, as a second copy would deliver each signal twice. Changes
    // made through `List` bypass this check.
    if (IndexOf(connection) >= 0) return false;
    _connections.push_back(connection);
    return true;
}

bool LogicConnections::RemoveConnection(const LogicConnection& connection) {
    const int index = IndexOf(connection);
    if (index >= 0) _connections.erase(_connections.begin() + index);
    return index >= 0;
}

int LogicConnections::IndexOf(const LogicConnection& connection) const {
    const auto found = std::ranges::find(_connections, connection);
    return found == _connections.end() ? -1 : static_cast<int>(found - _connections.begin());
}

int LogicConnections::GetConnectionCount(int output) const {
    return static_cast<int>(std::ranges::count(_connections, output, &LogicConnection::output));
}

Value LogicConnections::InvokeSimple(ILogicComponent* sender, int output, const Value& parameter,
                                     const Core::ComponentMap& components) const {
    InvokeEnumerator firing = Invoke(sender, output, parameter, components);
    while (firing.MoveNext()) continue;
    // Running out of wires leaves the answer untouched, so this is the last target's answer, or an
    // empty value if no wire matched.
    return firing.Current();
}

LogicConnections::InvokeEnumerator LogicConnections::Invoke(ILogicComponent* sender, int output, Value parameter,
                                                            const Core::ComponentMap& components) const {
    // Nothing is delivered yet: each signal goes out only when the caller steps the enumerator.
    return {*this, sender, output, std::move(parameter), components};
}

Value LogicConnections::Deliver(ILogicComponent* sender, LogicConnection connection, const Value& parameter,
                                const Core::ComponentMap& components) {
    const Ref<Core::BaseComponent>* target = components.Find(connection.target.id);
    if (!target) {
        throw std::out_of_range(fmt::format("Output {} is wired to component {}, which doesn't exist.",
                                            connection.output, connection.target.id));
    }
    // Has to stay in scope until `HandleInput` returns, because the nested signals to be counted
    // are sent during that call.
    const DepthGuard<InvalidOperation> nested(World::Get<SignalsUnderWay>().depth, MaxSignalDepth,
                                              "Signals are nested too deeply: the wiring has a cycle.");
    return (*target)->HandleInput(sender, connection.input, parameter);
}

LogicConnections::InvokeEnumerator::InvokeEnumerator(const LogicConnections& connections, ILogicComponent* sender,
                                                     int output, Value parameter, const Core::ComponentMap& components)
    : _connections(&connections),
      _components(&components),
      _sender(sender),
      _output(output),
      _parameter(std::move(parameter)) {}

bool LogicConnections::InvokeEnumerator::MoveNext() {
    // By index, since a target may add connections; they are reached in this same firing.
    while (_index < _connections->List().size()) {
        // Taken by value, since a target that adds connections may make the list reallocate. The
        // index advances before delivery, so if a target throws, a further step goes on to the
        // next wire.
        const LogicConnection connection = _connections->List()[_index++];
        if (connection.output != _output) continue;
        _answer = Deliver(_sender, connection, _parameter, *_components);
        return true;
    }
    return false;
}

// Lets the same firing run again from the first wire, with the same sender, output and parameter.
void LogicConnections::InvokeEnumerator::Reset() {
    _index = 0;
    _answer = {};
}

}  // namespace Korvel
