/*
 * Lists the four key channels for debugging and resets the applied values without touching the
 * keys.
 */
#include "engine/animation/data/NiUVData.h"

NI_IMPLEMENT_CLASS(NiUVData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiUVData)

void NiUVData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiUVData"));
    // This order differs from the enum's, so keys and label are both looked up by channel, not by
    // loop position.
    for (Channel channel : {U_OFFSET, U_TILING, V_OFFSET, V_TILING})
    {
        GetChannel(channel).AddDebugString(strings, ChannelLabels[channel]);
    }
}

void NiUVData::ResetCurrentValues()
{
    m_fUOffset = 0.0f;
    m_fVOffset = 0.0f;
    m_fUTiling = 1.0f;
    m_fVTiling = 1.0f;
}
