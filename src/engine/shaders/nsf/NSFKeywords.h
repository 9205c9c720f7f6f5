#pragma once
// The keywords of the NSF shader language: each spelling, the terminal it
// stands for and, for value keywords, the group and value the parser takes.

#include <cstdint>

enum class NSFKeywordGroup : uint8_t
{
    None,
    Reserved,
    BinormalTangentMethod,
    PackingInput,
    PackingType,
    Tesselator,
    Usage,
    StageOpState,
    StageArgState,
    StageBumpState,
    TextureOp,
    TextureArg,
    ArgModifier,
    TexCoordGen,
    TransformCount,
    TextureMap,
    TransformOption,
    SamplerAddressState,
    SamplerFilterState,
    SamplerIntState,
    Address,
    Filter,
    AlphaKill,
    ColorKeyOp
};

struct NSFKeyword
{
    const char* m_pcSpelling;
    // The grammar's name for it; several spellings may share one.
    const char* m_pcTerminal;
    NSFKeywordGroup m_eGroup;
    uint32_t m_uiValue;
};

class NSFKeywords
{
public:
    // Case-insensitive; null for a word that is no keyword.
    static const NSFKeyword* Find(const char* word, uint32_t length);
};
