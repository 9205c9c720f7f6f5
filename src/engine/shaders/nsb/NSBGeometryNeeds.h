#pragma once
// What a binary shader needs of the geometry it draws: skin partitions of at
// most this many bones, bone matrices of 3 or 4 registers each computed in
// world space (method 1) or skin space (0), and binormals and tangents made
// by this method (0 for none).

#include <cstdint>

struct NSBGeometryNeeds
{
    uint32_t m_uiBonesPerPartition = 0;
    uint32_t m_uiBoneMatrixRegisters = 0;
    uint32_t m_uiBoneCalcMethod = 0;
    uint32_t m_uiBinormalTangentMethod = 0;
};
