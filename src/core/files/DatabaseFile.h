#pragma once
// A table read from a UTF-16 text file: one row per line, cells separated by
// one character ("|" for GUI layouts, TAB for texts), the first line naming the
// columns. Double quotes are dropped from the whole text before it is split, a
// CR ends a line's content, empty lines are skipped, missing cells at the end
// of a row are empty and cells beyond the last column are ignored.

#include "core/Strings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class DatabaseFile
{
public:
    // A table larger than this many cells is refused: a few bytes of input per
    // row would otherwise cost a full row of cells each.
    static constexpr size_t kMaxCells = size_t{1} << 22;
    static constexpr size_t kMaxColumns = 0xFFFF;

    // An empty table that reads cells separated by separator.
    explicit DatabaseFile(std::u16string_view separator);
    DatabaseFile(std::u16string_view path, std::u16string_view separator);
    virtual ~DatabaseFile() = default;

    // Replaces the table by the file's; false, logged with the file's name and the
    // reason, when the file gives no text or too large a table.
    bool Load(std::u16string_view path);
    // Reads the table from text already decoded from the named source.
    bool LoadText(WString text, std::u16string_view source = u"(text)");

    // The first column named exactly name.
    bool FindColumn(std::u16string_view name, uint16_t& index) const;

    // Takes one cell off the front of line; false, with an empty cell, when the line is empty.
    static bool NextCell(std::u16string_view& line, WString& cell, std::u16string_view separator);

    bool IsLoaded() const { return m_loaded; }
    const WStringList& GetColumns() const { return m_columns; }
    size_t GetRowCount() const { return m_cells.empty() ? 0 : m_cells[0].size(); }
    // The cells of a column; an empty column where the index is out of range.
    const WStringList& GetColumnCells(size_t column) const;
    // The cell, or an empty text where column or row is out of range.
    const WString& GetCell(size_t column, size_t row) const;

private:
    void Clear();

    WStringList m_columns;
    std::vector<WStringList> m_cells;
    WString m_separator;
    WString m_fallback;
    WStringList m_fallbackColumn;
    bool m_loaded = false;
};
