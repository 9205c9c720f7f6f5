/*
 * Turns separated text into a table stored column by column. Load reads the file and passes its
 * text to LoadText, which drops quotes, cuts at the first NUL, takes the column names from the
 * first line, gathers the other non-empty lines and only then splits them into cells. Each kept
 * line adds one entry to every column, so a row index means the same row in all of them. A failed
 * load leaves the table empty instead of keeping the previous contents.
 */
#include "core/files/DatabaseFile.h"

#include "core/ErrorImpl.h"
#include "core/files/ReadUnicodeTextFile.h"

#include <algorithm>
#include <optional>

namespace {
// The next line of text (without its LF), cut at its first CR.
std::u16string_view NextLine(std::u16string_view& text)
{
    // Without an LF, end is npos: the line is all that remains and text becomes empty, which ends
    // the caller's loop. From "a\r\nb" the result is "a" and text keeps "b".
    const size_t end = text.find(u'\n');
    std::u16string_view line = text.substr(0, end);
    text.remove_prefix(end == std::u16string_view::npos ? text.size() : end + 1);
    const size_t cr = line.find(u'\r');
    return line.substr(0, cr);
}
} // namespace

DatabaseFile::DatabaseFile(std::u16string_view separator) : m_separator(separator) {}

DatabaseFile::DatabaseFile(std::u16string_view path, std::u16string_view separator)
    : m_separator(separator)
{
    Load(path);
}

bool DatabaseFile::Load(std::u16string_view path)
{
    std::optional<WString> text = ReadUnicodeTextFile(path);
    if (!text)
    {
        Clear();
        return false;
    }
    return LoadText(std::move(*text), path);
}

bool DatabaseFile::LoadText(WString text, std::u16string_view source)
{
    Clear();
    if (text.empty())
    {
        ERRORLOG()
            .At(u"Source\\DatabaseFile.cpp", __LINE__)
            .Console(u"Table \"#\" is refused: it holds no text", source);
        return false;
    }
    // Quotes go before splitting, so they do not protect a separator: "a|b" in quotes still gives
    // two cells with the separator "|".
    text.erase(std::remove(text.begin(), text.end(), u'"'), text.end());
    const size_t nul = text.find(u'\0');
    if (nul != WString::npos)
    {
        text.resize(nul);
    }

    // rest, header and the gathered lines are views into text, so text must not change from here
    // on.
    std::u16string_view rest(text);
    std::u16string_view header = NextLine(rest);
    WString cell;
    // A trailing separator adds no column: "a|b|" names two, while "a||b" names three with an
    // empty one in the middle.
    while (m_columns.size() < kMaxColumns && NextCell(header, cell, m_separator))
    {
        m_columns.push_back(cell);
    }
    m_cells.assign(m_columns.size(), WStringList());
    m_loaded = true;
    // Returning here also keeps the division by the column count below from dividing by zero. A
    // table without columns still counts as loaded.
    if (m_columns.empty())
    {
        return true;
    }

    std::vector<std::u16string_view> lines;
    while (!rest.empty())
    {
        const std::u16string_view line = NextLine(rest);
        if (!line.empty())
        {
            lines.push_back(line);
        }
    }
    // Dividing the limit avoids a product that could overflow. With 3 columns, 4194304 / 3 allows
    // 1398101 rows.
    if (lines.size() > kMaxCells / m_columns.size())
    {
        ERRORLOG()
            .At(u"Source\\DatabaseFile.cpp", __LINE__)
            .Console(u"Table \"#\" is refused: its # columns and # rows are more than # cells",
                     source, static_cast<uint64_t>(m_columns.size()),
                     static_cast<uint64_t>(lines.size()), static_cast<uint64_t>(kMaxCells));
        Clear();
        return false;
    }
    for (auto& column : m_cells)
    {
        column.reserve(lines.size());
    }
    for (std::u16string_view line : lines)
    {
        for (auto& column : m_cells)
        {
            // The result is ignored on purpose: a used-up line yields an empty cell, so "x" in a
            // three-column table becomes "x", "", "".
            NextCell(line, cell, m_separator);
            column.push_back(cell);
        }
    }
    return true;
}

bool DatabaseFile::FindColumn(std::u16string_view name, uint16_t& index) const
{
    const auto found = std::find(m_columns.begin(), m_columns.end(), name);
    if (found == m_columns.end())
    {
        return false;
    }
    // Fits 16 bits because kMaxColumns keeps the highest index at 0xFFFE. On failure index is left
    // untouched.
    index = static_cast<uint16_t>(found - m_columns.begin());
    return true;
}

bool DatabaseFile::NextCell(std::u16string_view& line, WString& cell, std::u16string_view separator)
{
    if (line.empty())
    {
        cell.clear();
        return false;
    }
    // Only the first character of separator counts; an empty separator makes the whole line one
    // cell.
    const size_t at = separator.empty() ? std::u16string_view::npos : line.find(separator[0]);
    cell.assign(line.substr(0, at));
    line.remove_prefix(at == std::u16string_view::npos ? line.size() : at + 1);
    return true;
}

const WStringList& DatabaseFile::GetColumnCells(size_t column) const
{
    return column < m_cells.size() ? m_cells[column] : m_fallbackColumn;
}

const WString& DatabaseFile::GetCell(size_t column, size_t row) const
{
    const WStringList& cells = GetColumnCells(column);
    return row < cells.size() ? cells[row] : m_fallback;
}

void DatabaseFile::Clear()
{
    m_columns.clear();
    m_cells.clear();
    m_loaded = false;
}
