#pragma once
// The journal of the recording fakes of the game's tests: one line per call,
// in call order.

#include "core/StringConvert.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class StateJournal
{
public:
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    bool Has(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    size_t Count(const std::string& line) const
    {
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
};

inline std::string JournalText(std::u16string_view text)
{
    const String narrow = WideToNarrow(text);
    return std::string(narrow.data(), narrow.size());
}
