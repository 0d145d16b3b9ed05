#pragma once
// "Ver matrizes": the last run as matrices, the model that every window draws and lu-console
// --explain writes. A as entered, the row order P, L with its unit diagonal, U, b as entered and
// reordered and x, each value the same text as its report line; then where the run stopped, why a
// system is "Matriz Singular", and for a solved one its condition and how many digits to trust.
//
// For the rows (2, 1, 1), (4, -6, 0), (-2, 7, 2) and b = (5, -2, 9) the grids are A, P with its
// ones at [1,2], [2,1], [3,3] (P·A = L·U), L = (1 0 0; 0,5 1 0; -0,5 1 1), U = (4 -6 0; 0 4 1;
// 0 0 1), b = (5 -2 9), P·b = (-2 5 9) and x = (1 1 2).

#include <string>
#include <vector>

#include "numtext/number_format.h"
#include "solver/workspace.h"

namespace shell {

// One matrix or vector with its row and column headers; cells are texts, row by row.
struct Grid {
    std::string name;       // what a cell's name starts with: "U" in "U[2,2]"
    std::string title;      // what the grid is
    bool isVector = false;  // one column, its cells named by the row alone
    std::vector<std::string> columnHeaders;
    std::vector<std::string> rowHeaders;
    std::vector<std::string> cells;

    int Rows() const { return static_cast<int>(rowHeaders.size()); }
    int Columns() const { return static_cast<int>(columnHeaders.size()); }
    // Row and column from 0.
    const std::string& Cell(int row, int column) const {
        return cells[static_cast<std::size_t>(row * Columns() + column)];
    }
};

// A cell as assistive technology tells it: "U[2,2] = 2,5" in a matrix, "x[3] = 2" in a vector.
std::string CellAccessibleText(const Grid& grid, int row, int column);

// The grid as a spreadsheet pastes it: a header row (an empty cell, then the column headers),
// then each row after its header, cells separated by tabs, each line ended by '\n'.
std::string TabSeparated(const Grid& grid);

struct MatricesView {
    std::vector<Grid> grids;
    std::vector<std::string> notes;  // a line each
};

// The view of the run that last wrote ws, its reals written in format (the run's).
MatricesView ViewOfLastRun(const solver::SolverWorkspace& ws, const numtext::NumberFormat& format);

// The whole view as text: each grid's title and its tab-separated lines, an empty line after each,
// then the notes. What lu-console --explain writes.
std::string ExplainText(const MatricesView& view);

// The view for a page's script: {"grids": [{"name", "title", "columns", "rows", "cells" (row
// by row), "names" (each cell's CellAccessibleText), "tabSeparated"}], "notes": [...], "text"
// (ExplainText)}, as JSON.
std::string MatricesViewAsJson(const MatricesView& view);

}  // namespace shell
