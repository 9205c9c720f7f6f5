#pragma once
// A group of sequences played as layers, as a KFM file stores it. The
// program keeps the groups after loading but does not play them.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>
#include <memory>
#include <vector>

struct NiKfmLayerMember
{
    int32_t m_iSequenceID = 0;
    int32_t m_iPriority = 0;
    float m_fWeight = 1.0f;
    float m_fEaseInTime = 0.0f;
    float m_fEaseOutTime = 0.0f;
    int32_t m_iSynchronizeSequenceID = -2;
};

class NiKfmLayerGroup : public NiRefObject
{
public:
    NiKfmLayerGroup(int32_t groupID, std::unique_ptr<char[]> name)
        : m_iGroupID(groupID), m_pcName(std::move(name))
    {
    }

    int32_t m_iGroupID;
    std::unique_ptr<char[]> m_pcName;
    std::vector<NiKfmLayerMember> m_kMembers;
};

using NiKfmLayerGroupPtr = NiRefPtr<NiKfmLayerGroup>;
