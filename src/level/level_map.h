// The level grid: tile ids indexed [row, column], row 0 at the top. Values
// above 0 are tile ids; 0 or less is empty (a collected token is its id
// minus 999).
#pragma once

#include <cstddef>
#include <vector>

namespace tl {

class LevelMap {
public:
    LevelMap() = default;
    LevelMap(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows) * columns, 0) {}

    int Rows() const { return rows_; }        // tilesHigh
    int Columns() const { return columns_; }  // tilesWide
    bool Empty() const { return cells_.empty(); }
    bool Contains(int row, int column) const {
        return row >= 0 && column >= 0 && row < rows_ && column < columns_;
    }
    int& operator()(int row, int column) { return cells_[Index(row, column)]; }
    int operator()(int row, int column) const { return cells_[Index(row, column)]; }

private:
    size_t Index(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
    }
    int rows_ = 0;
    int columns_ = 0;
    std::vector<int> cells_;
};

}  // namespace tl
