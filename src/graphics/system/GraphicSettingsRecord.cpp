/*
 * Reads typed values from a data record into variables of the caller, each public overload going
 * through one template.
 */
#include "graphics/system/GraphicSettingsRecord.h"

#include <algorithm>

GraphicSettingsRecord::GraphicSettingsRecord() : m_kRecord(u"graphicsettings", u".") {}

template <typename T> void GraphicSettingsRecord::ReadValue(std::string_view name, T& value)
{
    if (m_kRecord.HasVariable<T>(name))
    {
        bool found = false;
        value = m_kRecord.Get<T>(name, found, value);
    }
}

void GraphicSettingsRecord::Read(std::string_view name, uint32_t& value)
{
    ReadValue(name, value);
}

void GraphicSettingsRecord::Read(std::string_view name, float& value)
{
    ReadValue(name, value);
}

void GraphicSettingsRecord::Read(std::string_view name, bool& value)
{
    ReadValue(name, value);
}

void GraphicSettingsRecord::ReadInterval(std::string_view name, uint32_t& value)
{
    // The clamp also runs when the key is missing, so the caller's own default is brought into 1
    // to 5 as well.
    ReadValue(name, value);
    value = std::clamp<uint32_t>(value, 1, 5);
}
