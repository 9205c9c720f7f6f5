#pragma once
// A list of unsigned integers of a record of a data folder, read through the
// data service: what the frame's readDataList link serves.

#include <cstdint>
#include <string_view>
#include <vector>

// False when the folder, the record or the variable is missing, or a value
// is not a number.
bool ReadDataRecordList(std::u16string_view folder, std::u16string_view record,
                        std::string_view variable, std::vector<uint32_t>& values);
