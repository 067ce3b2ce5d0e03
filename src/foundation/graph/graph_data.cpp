/*
 * Keeps a table as one flat array, row after row, and finds the row closest to a value. Adding a
 * row also updates a flag in each column that tells whether its values have ever fallen, and the
 * lookup uses that flag to choose between bisection and a full scan.
 */
#include "foundation/graph/graph_data.h"

#include <ranges>

namespace Korvel::Graph {

void ColumnInfo::ValueAdded(float value) {
    // Equal values keep the column ordered; after one fall, later rises don't restore the flag.
    if (value < lastAddedValue) _ordered = false;
    lastAddedValue = value;
}

void GraphData::AddRow(std::span<const float> rowData) {
    if (columnInfos.empty()) SetColumnCount(static_cast<int>(rowData.size()));
    CheckHoldsARow(rowData);
    for (int column = 0; column < ColumnCount(); ++column) {
        data.Add(rowData[column]);
        columnInfos[column].ValueAdded(rowData[column]);
    }
}

void GraphData::GetRow(int rowIndex, std::span<float> rowData) const {
    CheckHoldsARow(rowData);
    if (rowIndex < 0 || rowIndex >= RowCount()) ThrowIndexOutOfRange(rowIndex, RowCount());
    for (int column = 0; column < ColumnCount(); ++column) rowData[column] = GetData(rowIndex, column);
}

float GraphData::GetData(int rowIndex, int columnIndex) const {
    // With 3 columns, row 2 and column 1 give 2 * 3 + 1 = 7.
    const int position = rowIndex * ColumnCount() + columnIndex;
    if (position >= data.Count()) ThrowIndexOutOfRange(position, data.Count());
    return data[position];
}

int GraphData::FindClosestIndex(int columnIndex, float value) const {
    return columnInfos.at(columnIndex).Ordered() ? Bisect(columnIndex, value) : FindNearest(columnIndex, value);
}

void GraphData::SetColumnCount(int count) {
    if (!columnInfos.empty()) throw InvalidOperation("Cannot set column count more than 1 time.");
    // A count of 0 leaves the number of columns open, so that the first row can still set it.
    if (count > 0) columnInfos.assign(count, ColumnInfo::New());
}

void GraphData::CheckHoldsARow(std::span<const float> rowData) const {
    if (rowData.size() < columnInfos.size()) {
        throw std::invalid_argument("Number of entry in the specified rowData has to be equal to ColumnCount");
    }
}

// In 1, 3, 5 a search for 4 reads 3, then 5, and ends with low at 2; a search for 3 hits row 1 and
// also returns 2.
int GraphData::Bisect(int columnIndex, float value) const {
    int low = 0;
    for (int high = RowCount() - 1; low <= high;) {
        const int middle = (low + high) / 2;
        const float found = GetData(middle, columnIndex);
        if (found == value) return middle + 1;
        if (found > value) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

int GraphData::FindNearest(int columnIndex, float value) const {
    const auto distance = [&](int row) { return std::abs(GetData(row, columnIndex) - value); };
    // The minimum of an empty range is undefined, hence the test; among equal distances the first
    // row wins.
    return RowCount() == 0 ? -1 : std::ranges::min(std::views::iota(0, RowCount()), {}, distance);
}

}  // namespace Korvel::Graph
