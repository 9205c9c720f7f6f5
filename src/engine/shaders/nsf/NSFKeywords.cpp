/*
 * Builds the keyword table once and answers lookups from a hash index over it. BuildNSFKeywords
 * makes the rows, each pairing a spelling with a terminal, a group and a value; Find upper-cases
 * the word and looks it up by spelling. The parser then tests the terminal to recognise structure
 * words and the group to accept interchangeable value words, and puts the row's value into the
 * shader data it builds. A changed number here therefore changes the compiled data, not only how
 * the text is read.
 */
#include "engine/shaders/nsf/NSFKeywords.h"

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
using G = NSFKeywordGroup;

// Rows are appended in source order, and the order matters only for a spelling that occurs twice,
// where the index in Find keeps the earlier row. Spellings must be upper case, because Find
// upper-cases the word but not the table.
std::vector<NSFKeyword> BuildNSFKeywords()
{
    std::vector<NSFKeyword> keywords;
    const auto add = [&](const char* spelling, const char* terminal, G group, uint32_t value) {
        keywords.push_back({spelling, terminal, group, value});
    };
    const auto plain = [&](const char* name) { add(name, name, G::None, 0); };
    const auto valued = [&](const char* name, G group, uint32_t value) {
        add(name, name, group, value);
    };
    // Names valued first, first + 1, ...
    const auto sequence = [&](G group, uint32_t first, std::initializer_list<const char*> names) {
        // The parameter first is a copy that counts up, so a list's order fixes its numbers:
        // starting at 5, the third name gets 7. Inserting a name in the middle shifts the later
        // values.
        for (const char* name : names)
        {
            valued(name, group, first++);
        }
    };

    // These words steer the grammar by themselves, so spelling and terminal are equal, the group
    // is None and the value stays 0. Where the parser needs a number for one, such as state 9 for
    // TSS_CONSTANT, it supplies it itself.
    for (const char* name : {"NSFSHADER",
                             "ARTIST",
                             "HIDDEN",
                             "SAVE",
                             "ATTRIBUTES",
                             "ATTRIB_BOOL",
                             "ATTRIB_UINT",
                             "ATTRIB_FLOAT",
                             "ATTRIB_POINT2",
                             "ATTRIB_POINT3",
                             "ATTRIB_POINT4",
                             "ATTRIB_MATRIX3",
                             "ATTRIB_TRANSFORM",
                             "ATTRIB_COLOR",
                             "ATTRIB_TEXTURE",
                             "USERDEFINEDDATA",
                             "IMPLEMENTATION",
                             "CLASSNAME",
                             "PASS",
                             "STAGE",
                             "SAMPLER",
                             "RENDERSTATES",
                             "REQUIREMENTS",
                             "VSVERSION",
                             "PSVERSION",
                             "USERVERSION",
                             "PLATFORM",
                             "BONESPERPARTITION",
                             "BINORMALTANGENTMETHOD",
                             "VSPROGRAM",
                             "PSPROGRAM",
                             "PROGRAM",
                             "ENTRYPOINT",
                             "SHADERTARGET",
                             "SOFTWAREVP",
                             "BONEMATRIX3",
                             "BONEMATRIX4",
                             "SKINBONEMATRIX3",
                             "SKINBONEMATRIX4",
                             "INVERSE",
                             "TRANSPOSE",
                             "PACKINGDEF",
                             "PD_STREAM",
                             "PD_FIXEDFUNCTION",
                             "PDP_EXTRADATA",
                             "TSS_TEXTURE",
                             "TSS_CONSTANT",
                             "TSS_TEXCOORDINDEX",
                             "TTFF_DISABLE",
                             "TTFF_PROJECTED",
                             "USEMAPINDEX",
                             "TTSRC_GLOBAL",
                             "TTSRC_CONSTANT",
                             "NTM_DECAL",
                             "TSAMP_BORDERCOLOR",
                             "TSAMP_ALPHAKILL",
                             "TSAMP_COLORKEYOP",
                             "TSAMP_COLORSIGN",
                             "TSAMP_COLORKEYCOLOR"})
    {
        plain(name);
    }
    // The terminal, not the spelling, is what the parser's IsKeyword and AcceptKeyword calls name.
    // GLOBAL_ATTRIBUTES in a script thus reaches the code that asks for GLOBALATTRIBUTES, and
    // renaming a terminal here means renaming it in NSFParser.cpp too.
    add("GLOBAL_ATTRIBUTES", "GLOBALATTRIBUTES", G::None, 0);
    add("CM_DEFINED", "CMDEFINED", G::None, 0);
    add("CM_ATTRIBUTE", "CMATTRIBUTE", G::None, 0);
    add("CM_CONSTANT", "CMCONSTANT", G::None, 0);
    add("CM_GLOBAL", "CMGLOBAL", G::None, 0);
    add("CM_OPERATOR", "CMOPERATOR", G::None, 0);
    add("VS_CONSTANTMAP", "VSCONSTANTMAP", G::None, 0);
    add("PS_CONSTANTMAP", "PSCONSTANTMAP", G::None, 0);
    // Long and short forms meet in one terminal, so the parser tests only
    // TSS_TEXTURETRANSFORMFLAGS for the flags and only TSS_TEXTRANSMATRIX for the matrix.
    add("TSS_TEXTRANSFLAGS", "TSS_TEXTURETRANSFORMFLAGS", G::None, 0);
    add("TSS_TEXTURETRANSFORMFLAGS", "TSS_TEXTURETRANSFORMFLAGS", G::None, 0);
    add("TSS_TEXTRANSMATRIX", "TSS_TEXTRANSMATRIX", G::None, 0);
    add("TSS_TEXTURETRANSFORMMATRIX", "TSS_TEXTRANSMATRIX", G::None, 0);
    // ATTRIB_STRING shares the ATTRIB_ prefix by which ParseAttributeTable recognises an attribute
    // form. The Reserved group is what makes that loop stop at it, and the block then ends in a
    // syntax error.
    for (const char* name : {"ATTRIB", "ATTRIB_STRING", "PROJECTED"})
    {
        valued(name, G::Reserved, 0);
    }

    valued("NBTMETHOD_NONE", G::BinormalTangentMethod, 0);
    valued("NBTMETHOD_NI", G::BinormalTangentMethod, 0x1000);
    valued("NBTMETHOD_MAX", G::BinormalTangentMethod, 0x2000);
    valued("NBTMETHOD_ATI", G::BinormalTangentMethod, 0x3000);

    valued("PDP_POSITION", G::PackingInput, 0);
    add("PDP_BLENDWEIGHT", "PDP_BLENDWEIGHTS", G::PackingInput, 1);
    add("PDP_BLENDWEIGHTS", "PDP_BLENDWEIGHTS", G::PackingInput, 1);
    valued("PDP_BLENDINDICES", G::PackingInput, 2);
    valued("PDP_NORMAL", G::PackingInput, 3);
    add("PDP_DIFFUSE", "PDP_COLOR", G::PackingInput, 4);
    add("PDP_COLOR", "PDP_COLOR", G::PackingInput, 4);
    sequence(G::PackingInput, 5,
             {"PDP_TEXCOORD0", "PDP_TEXCOORD1", "PDP_TEXCOORD2", "PDP_TEXCOORD3", "PDP_TEXCOORD4",
              "PDP_TEXCOORD5", "PDP_TEXCOORD6", "PDP_TEXCOORD7"});
    valued("PDP_TANGENT", G::PackingInput, 13);
    valued("PDP_BINORMAL", G::PackingInput, 14);
    add("PDP_PSIZE", "PDP_POINTSIZE", G::PackingInput, 0);
    add("PDP_POINTSIZE", "PDP_POINTSIZE", G::PackingInput, 0);
    add("PDP_SPECULAR", "PDP_COLOR2", G::PackingInput, 0);
    add("PDP_COLOR2", "PDP_COLOR2", G::PackingInput, 0);
    valued("PDP_POSITION2", G::PackingInput, 0);
    valued("PDP_NORMAL2", G::PackingInput, 0);

    // The row number is the stored value, and both columns of a row get it: PDT_D3DCOLOR and
    // PDT_UBYTECOLOR sit in row 4 and both give 4. A new type can only go at the end without
    // renumbering others.
    static const char* const kTypes[][2] = {{"PDT_FLOAT1", nullptr},
                                            {"PDT_FLOAT2", nullptr},
                                            {"PDT_FLOAT3", nullptr},
                                            {"PDT_FLOAT4", nullptr},
                                            {"PDT_D3DCOLOR", "PDT_UBYTECOLOR"},
                                            {"PDT_UBYTE4", nullptr},
                                            {"PDT_SHORT1", nullptr},
                                            {"PDT_SHORT2", nullptr},
                                            {"PDT_SHORT3", nullptr},
                                            {"PDT_SHORT4", nullptr},
                                            {"PDT_NORMSHORT1", "PDT_SHORT1N"},
                                            {"PDT_NORMSHORT2", "PDT_SHORT2N"},
                                            {"PDT_NORMSHORT3", "PDT_SHORT3N"},
                                            {"PDT_NORMSHORT4", "PDT_SHORT4N"},
                                            {"PDT_NORMPACKED3", "PDT_PACKED3N"},
                                            {"PDT_PBYTE1", nullptr},
                                            {"PDT_PBYTE2", nullptr},
                                            {"PDT_PBYTE3", nullptr},
                                            {"PDT_PBYTE4", nullptr},
                                            {"PDT_FLOAT2H", nullptr},
                                            {"PDT_UBYTE4N", "PDT_NORMUBYTE4"},
                                            {"PDT_USHORT2N", "PDT_NORMUSHORT2"},
                                            {"PDT_USHORT4N", "PDT_NORMUSHORT4"},
                                            {"PDT_UDEC3", nullptr},
                                            {"PDT_DEC3N", "PDT_NORMDEC3"},
                                            {"PDT_FLOAT16_2", nullptr},
                                            {"PDT_FLOAT16_4", nullptr}};
    for (uint32_t i = 0; i < sizeof(kTypes) / sizeof(kTypes[0]); ++i)
    {
        for (const char* spelling : kTypes[i])
        {
            // A null second column means the type has one spelling.
            if (spelling)
            {
                valued(spelling, G::PackingType, i);
            }
        }
    }
    // PDT_UBYTECOLOR is also a spelling of its own terminal.
    valued("PDT_UBYTECOLOR", G::PackingType, 4);

    sequence(G::Tesselator, 0,
             {"PDTESS_DEFAULT", "PDTESS_PARTIALU", "PDTESS_PARTIALV", "PDTESS_CROSSUV", "PDTESS_UV",
              "PDTESS_LOOKUP", "PDTESS_LOOKUPPRESAMPLED"});
    sequence(G::Usage, 0,
             {"PDU_POSITION", "PDU_BLENDWEIGHT", "PDU_BLENDINDICES", "PDU_NORMAL", "PDU_PSIZE",
              "PDU_TEXCOORD", "PDU_TANGENT", "PDU_BINORMAL", "PDU_TESSFACTOR", "PDU_POSITIONT",
              "PDU_COLOR", "PDU_FOG", "PDU_DEPTH", "PDU_SAMPLE"});

    // State numbers interleave the two groups: 0 and 4 take an operation, 1 to 3 and 5 to 8 an
    // argument. The group decides which kind of value ParseStageEntry accepts, the number which
    // state is set. Numbers 9, 16 and 17 are supplied by the parser.
    valued("TSS_COLOROP", G::StageOpState, 0);
    valued("TSS_ALPHAOP", G::StageOpState, 4);
    valued("TSS_COLORARG0", G::StageArgState, 1);
    valued("TSS_COLORARG1", G::StageArgState, 2);
    valued("TSS_COLORARG2", G::StageArgState, 3);
    valued("TSS_ALPHAARG0", G::StageArgState, 5);
    valued("TSS_ALPHAARG1", G::StageArgState, 6);
    valued("TSS_ALPHAARG2", G::StageArgState, 7);
    valued("TSS_RESULTARG", G::StageArgState, 8);
    sequence(G::StageBumpState, 10,
             {"TSS_BUMPENVMAT00", "TSS_BUMPENVMAT01", "TSS_BUMPENVMAT10", "TSS_BUMPENVMAT11",
              "TSS_BUMPENVLSCALE", "TSS_BUMPENVLOFFSET"});
    sequence(G::TransformCount, 1, {"TTFF_COUNT1", "TTFF_COUNT2", "TTFF_COUNT3", "TTFF_COUNT4"});
    // Generator values use only the top hex digit, so the parser can OR a texture coordinate index
    // into the low bits: TCI_CAMERASPACEPOSITION with index 2 gives 0x20000002.
    valued("TCI_PASSTHRU", G::TexCoordGen, 0);
    valued("TCI_CAMERASPACENORMAL", G::TexCoordGen, 0x10000000);
    valued("TCI_CAMERASPACEPOSITION", G::TexCoordGen, 0x20000000);
    add("TCI_CAMERASPACEREFLECT", "TCI_CAMERASPACEREFLECT", G::TexCoordGen, 0x30000000);
    add("TCI_CAMERASPACEREFLECTIONVECTOR", "TCI_CAMERASPACEREFLECT", G::TexCoordGen, 0x30000000);
    valued("TCI_SPHEREMAP", G::TexCoordGen, 0x40000000);

    sequence(G::TextureOp, 0,
             {"TOP_DISABLE", "TOP_SELECTARG1", "TOP_SELECTARG2", "TOP_MODULATE", "TOP_MODULATE2X",
              "TOP_MODULATE4X", "TOP_ADD", "TOP_ADDSIGNED", "TOP_ADDSIGNED2X", "TOP_SUBTRACT",
              "TOP_ADDSMOOTH", "TOP_BLENDDIFFUSEALPHA", "TOP_BLENDTEXTUREALPHA"});
    // The list resumes at 14 because value 13 belongs to TOP_BLENDFACTORALPHA, which is added
    // separately below.
    sequence(G::TextureOp, 14,
             {"TOP_BLENDTEXTUREALPHAPM", "TOP_BLENDCURRENTALPHA", "TOP_PREMODULATE",
              "TOP_MODULATEALPHA_ADDCOLOR", "TOP_MODULATECOLOR_ADDALPHA",
              "TOP_MODULATEINVALPHA_ADDCOLOR", "TOP_MODULATEINVCOLOR_ADDALPHA", "TOP_BUMPENVMAP",
              "TOP_BUMPENVMAPLUMINANCE", "TOP_DOTPRODUCT3", "TOP_MULTIPLYADD", "TOP_LERP"});
    // The factor-alpha operation is only known by two misspellings.
    add("TOP_BLENDFACTORALALPHA", "TOP_BLENDFACTORALPHA", G::TextureOp, 13);
    add("TOP_BLENDFACTORAAPHA", "TOP_BLENDFACTORALPHA", G::TextureOp, 13);

    sequence(G::TextureArg, 0,
             {"TA_CURRENT", "TA_DIFFUSE", "TA_SELECTMASK", "TA_SPECULAR", "TA_TEMP", "TA_TEXTURE",
              "TA_TFACTOR"});
    // Modifiers are single high bits above the argument numbers 0 to 6, so they can be ORed on:
    // TA_TEXTURE with TA_COMPLEMENT becomes 0x80000005.
    valued("TA_ALPHAREPLICATE", G::ArgModifier, 0x40000000);
    valued("TA_COMPLEMENT", G::ArgModifier, 0x80000000);

    // Map codes count up in bits 20 to 22, from NTM_BASE at 0x200000 to NTM_BUMP at 0x700000. They
    // must stay inside 0x0FF00000, the field ParseTextureSource clears before it stores a source.
    uint32_t value = 0x200000;
    for (const char* name :
         {"NTM_BASE", "NTM_DARK", "NTM_DETAIL", "NTM_GLOSS", "NTM_GLOW", "NTM_BUMP"})
    {
        valued(name, G::TextureMap, value);
        value += 0x100000;
    }

    static const char* const kOptions[][2] = {{"TT_WORLDPARALLEL", "TT_WORLD_PARALLEL"},
                                              {"TT_WORLDPERSPECTIVE", "TT_WORLD_PERSPECTIVE"},
                                              {"TT_WORLDSPHEREMAP", "TT_WORLD_SPHERE_MAP"},
                                              {"TT_CAMERASPHEREMAP", "TT_CAMERA_SPHERE_MAP"},
                                              {"TT_SPECULARCUBEMAP", "TT_SPECULAR_CUBE_MAP"},
                                              {"TT_DIFFUSECUBEMAP", "TT_DIFFUSE_CUBE_MAP"}};
    for (uint32_t i = 0; i < 6; ++i)
    {
        // Numbering starts at 1 since ParseTextureTransform uses 0 when no option is written.
        add(kOptions[i][0], kOptions[i][1], G::TransformOption, i + 1);
    }

    // The gap at 3, and the numbers from 13 on, are sampler states that ParseSamplerEntry assigns
    // itself because they take other kinds of value.
    valued("TSAMP_ADDRESSU", G::SamplerAddressState, 0);
    valued("TSAMP_ADDRESSV", G::SamplerAddressState, 1);
    valued("TSAMP_ADDRESSW", G::SamplerAddressState, 2);
    valued("TSAMP_MAGFILTER", G::SamplerFilterState, 4);
    valued("TSAMP_MINFILTER", G::SamplerFilterState, 5);
    valued("TSAMP_MIPFILTER", G::SamplerFilterState, 6);
    sequence(G::SamplerIntState, 7,
             {"TSAMP_MIPMAPLODBIAS", "TSAMP_MAXMIPLEVEL", "TSAMP_MAXANISOTROPY",
              "TSAMP_SRGBTEXTURE", "TSAMP_ELEMENTINDEX", "TSAMP_DMAPOFFSET"});
    sequence(G::Address, 0,
             {"TADDR_WRAP", "TADDR_MIRROR", "TADDR_CLAMP", "TADDR_BORDER", "TADDR_MIRRORONCE",
              "TADDR_CLAMPTOEDGE"});
    sequence(G::Filter, 0,
             {"TEXF_NONE", "TEXF_POINT", "TEXF_LINEAR", "TEXF_ANISOTROPIC", "TEXF_PYRAMIDALQUAD"});
    add("TEXF_QUASSIANQUAD", "TEXF_GAUSSIANQUAD", G::Filter, 5);
    valued("TEXF_QUINCUNX", G::Filter, 6);
    valued("TEXF_FLATCUBIC", G::Filter, 7);
    valued("TEXF_GAUSSIANCUBIC", G::Filter, 8);
    add("TEXF_MAX", "DTEXF_MAX", G::Filter, 9);
    valued("TAK_DISABLE", G::AlphaKill, 0);
    valued("TAK_ENABLE", G::AlphaKill, 1);
    sequence(G::ColorKeyOp, 0, {"TCKOP_DISABLE", "TCKOP_ALPHA", "TCKOP_RGBA", "TCKOP_KILL"});
    return keywords;
}

// The explicit length means the word needs no terminating null, so a slice of a larger buffer will
// do. Characters outside a to z stay as they are, and the result does not depend on the locale.
std::string UpperNSFWord(const char* word, uint32_t length)
{
    std::string upper(word, length);
    for (char& c : upper)
    {
        if (c >= 'a' && c <= 'z')
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}
} // namespace

const NSFKeyword* NSFKeywords::Find(const char* word, uint32_t length)
{
    // The index holds pointers into this vector, so the vector must be built first and stay
    // unchanged. As a static it lives until program exit, and the pointers Find returns stay valid
    // as long. Both statics are initialised on the first call, once even with several threads.
    static const std::vector<NSFKeyword> keywords = BuildNSFKeywords();
    static const std::unordered_map<std::string, const NSFKeyword*> index = [] {
        std::unordered_map<std::string, const NSFKeyword*> map;
        for (const NSFKeyword& keyword : keywords)
        {
            // emplace leaves an existing key alone, so for a repeated spelling the first row wins.
            // PDT_UBYTECOLOR is entered twice with the same terminal, group and value, so either
            // row would do.
            map.emplace(keyword.m_pcSpelling, &keyword);
        }
        return map;
    }();
    auto found = index.find(UpperNSFWord(word, length));
    return found == index.end() ? nullptr : found->second;
}
