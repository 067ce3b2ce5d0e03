#pragma once

#include <span>
#include <vector>

#include "engine/core/math/scalar.h"
#include "foundation/containers/array_indexer.h"
#include "foundation/containers/exposed_list.h"

namespace Korvel::Graph {

/// Remembers whether a column's values have never fallen.
class ColumnInfo {
public:
    static ColumnInfo New() { return {}; }

    bool Ordered() const { return _ordered; }
    void ValueAdded(float value);

    float lastAddedValue = -Math::Infinity;

private:
    bool _ordered = true;
};

/// A table of numbers to plot, with a fixed number of columns.
class GraphData {
public:
    explicit GraphData(int columnCount = 0) { SetColumnCount(columnCount); }

    int ColumnCount() const { return static_cast<int>(columnInfos.size()); }
    int RowCount() const { return columnInfos.empty() ? 0 : data.Count() / ColumnCount(); }
    float DataLength() const { return static_cast<float>(data.Count()); }
    /// The column to plot along the horizontal axis; -1 when the only column is needed for the values.
    int HorizontalColumnIndex() const { return ColumnCount() == 1 ? -1 : 1; }
    ArrayIndexer<ColumnInfo> ColumnInfos() { return {columnInfos, true}; }

    /// A table without columns takes their number from its first row.
    void AddRow(std::span<const float> rowData);
    void GetRow(int rowIndex, std::span<float> rowData) const;
    float GetData(int rowIndex, int columnIndex) const;

    /// In an ordered column, the row that `value` would be inserted at, after a row that equals it. In any other, the
    /// first of the nearest rows, or -1 when there are no rows.
    int FindClosestIndex(int columnIndex, float value) const;

    ExposedList<float> data;  ///< Row after row.
    std::vector<ColumnInfo> columnInfos;

private:
    void SetColumnCount(int count);
    void CheckHoldsARow(std::span<const float> rowData) const;
    int Bisect(int columnIndex, float value) const;
    int FindNearest(int columnIndex, float value) const;
};

}  // namespace Korvel::Graph
