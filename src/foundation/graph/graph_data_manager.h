#pragma once

#include <map>
#include <string>

#include "engine/core/world.h"
#include "foundation/graph/graph_data.h"

namespace Korvel::Graph {

/// The world's tables of plotted values, by name.
class GraphDataManager {
public:
    static GraphDataManager& Instance() { return World::Get<GraphDataManager>(); }

    std::map<std::string, GraphData>& Graphs() { return _graphs; }

    /// A table that exists keeps the columns it has.
    GraphData& GetOrCreateData(const std::string& graphName, int columnCount) {
        return _graphs.try_emplace(graphName, columnCount).first->second;
    }
    GraphData& operator[](const std::string& graphName) { return GetOrCreateData(graphName, 0); }

private:
    std::map<std::string, GraphData> _graphs;
};

}  // namespace Korvel::Graph
