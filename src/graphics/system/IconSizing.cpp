/*
 * Loads optional overrides for the three sizing values and turns a distance into a bounded size;
 * without Read, or without a record, SizeAt works on the defaults.
 */
#include "graphics/system/IconSizing.h"

#include "objects/DataRef.h"

#include <algorithm>
#include <string_view>

void IconSizing::Read()
{
    DataRef record(u"billboard", u".");
    if (!record.GetObject())
    {
        return;
    }
    const auto read = [&record](std::string_view name, float& value) {
        if (record.HasVariable<float>(name))
        {
            bool found = false;
            value = record.Get<float>(name, found, value);
        }
    };
    read("inversedistancescale", m_fInverseDistanceScale);
    read("minsize", m_fMinSize);
    read("maxsize", m_fMaxSize);
}

float IconSizing::SizeAt(float distance) const
{
    float size = m_fMinSize;
    if (m_fInverseDistanceScale > 0.0f)
    {
        size = std::max(distance / m_fInverseDistanceScale, size);
    }
    // Applied last, so a positive maximum wins over a larger minimum.
    if (m_fMaxSize > 0.0f)
    {
        size = std::min(size, m_fMaxSize);
    }
    return size;
}
