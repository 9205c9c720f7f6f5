/*
 * Fetches one variable of a record through the data service and converts its entries to unsigned
 * integers; record and variable names are lowered before the lookup.
 */
#include "app/options/DataRecordList.h"

#include "core/StringConvert.h"
#include "core/records/DataImpl.h"

#include <charconv>

namespace {
std::string_view Trim(std::string_view text)
{
    const size_t start = text.find_first_not_of(" \t\r\n\"");
    if (start == std::string_view::npos)
    {
        return {};
    }
    return text.substr(start, text.find_last_not_of(" \t\r\n\"") - start + 1);
}
} // namespace

bool ReadDataRecordList(std::u16string_view folder, std::u16string_view record,
                        std::string_view variable, std::vector<uint32_t>& values)
{
    DataImpl::ParameterMap parameters;
    if (!DATA().ReadRecordFile(WString(folder), ToLowerAscii(record), parameters, 0))
    {
        return false;
    }
    const auto found = parameters.find(ToLowerAscii(variable));
    if (found == parameters.end())
    {
        return false;
    }
    // The caller's list stays untouched until the variable is found; a bad entry further on leaves
    // the numbers converted before it.
    values.clear();
    for (const String& entry : found->second)
    {
        const std::string_view text = Trim(entry);
        uint32_t value = 0;
        // from_chars skips no blanks, hence the trim. Empty text, "-1", "12a" and numbers past 32
        // bits are all refused.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
        {
            return false;
        }
        values.push_back(value);
    }
    return true;
}
