#pragma once
// The record "graphicsettings" of the data folder ".": the pass settings of
// shadows and the water mirror. A missing key leaves the value as it is.

#include "objects/DataRef.h"

#include <cstdint>
#include <string_view>

class GraphicSettingsRecord
{
public:
    GraphicSettingsRecord();

    bool Exists() const { return m_kRecord.GetObject() != nullptr; }
    void Read(std::string_view name, uint32_t& value);
    void Read(std::string_view name, float& value);
    void Read(std::string_view name, bool& value);
    // An update interval in frames: 0 gives 1, 5 and more give 5.
    void ReadInterval(std::string_view name, uint32_t& value);

private:
    template <typename T> void ReadValue(std::string_view name, T& value);

    DataRef m_kRecord;
};
