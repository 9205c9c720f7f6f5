/*
 * Turns names from NSF text into numbers, and render-state ids into Direct3D 9 states. The
 * position of a name in the list made by BuildRenderStateNames is its render-state id, and the
 * value tables and the Direct3D cutoff are written in terms of those ids, so the order of that one
 * list binds the rest. A caller first resolves a state name to an id, then passes the id on to
 * find one of its named values or its Direct3D 9 state. The name list and the value tables are
 * built on first use, kept in function-local statics and not changed afterwards.
 */
#include "engine/shaders/nsf/NSFStateNames.h"

#include "platform/d3d9/D3D9States.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <strings.h>
#include <vector>

namespace {
// Names longer than this match nothing.
constexpr size_t kNSFMaxNameLength = 63;

// The tests run left to right, so a null pointer is rejected before it is read and an empty name
// before its length is taken. The limit counts characters without the terminator: 63 pass, 64 do
// not. The three lookups by name call this first, so strcasecmp gets no null name from them.
bool NSFNameFits(const char* name)
{
    return name && *name && std::strlen(name) <= kNSFMaxNameLength;
}

// Takes count consecutive ids from the current end of the list, with suffixes counted from 0. The
// stem PSALPHAINPUTS with 8 adds PSALPHAINPUTS0 to PSALPHAINPUTS7. A count of zero or less adds
// nothing.
void AddNumberedNames(std::vector<std::string>& names, const char* stem, int count)
{
    for (int i = 0; i < count; ++i)
    {
        names.push_back(stem + std::to_string(i));
    }
}

// A name's id is the number of names pushed before it: ZFUNC is 0, BLENDOP is 17 and
// PSINPUTTEXTURE, the last, is 198, which makes 199 names and agrees with RenderStateCount.
// Inserting, removing or moving an entry renumbers what follows it. The ids in BuildValueTables
// and kNSFLastD3DRenderStateId would then point at the wrong names, with no compile error to show
// it.
std::vector<std::string> BuildRenderStateNames()
{
    // Ids 0 to 32, from ZFUNC to RANGEFOGENABLE.
    std::vector<std::string> names = {"ZFUNC",
                                      "ALPHAFUNC",
                                      "ALPHABLENDENABLE",
                                      "ALPHATESTENABLE",
                                      "ALPHAREF",
                                      "SRCBLEND",
                                      "DESTBLEND",
                                      "ZWRITEENABLE",
                                      "DITHERENABLE",
                                      "SHADEMODE",
                                      "COLORWRITEENABLE",
                                      "STENCILZFAIL",
                                      "STENCILPASS",
                                      "STENCILFUNC",
                                      "STENCILREF",
                                      "STENCILMASK",
                                      "STENCILWRITEMASK",
                                      "BLENDOP",
                                      "BLENDCOLOR",
                                      "SWATHWIDTH",
                                      "POLYGONOFFSETZSLOPESCALE",
                                      "POLYGONOFFSETZOFFSET",
                                      "POINTOFFSETENABLE",
                                      "WIREFRAMEOFFSETENABLE",
                                      "SOLIDOFFSETENABLE",
                                      "DEPTHCLIPCONTROL",
                                      "STIPPLEENABLE",
                                      "FOGENABLE",
                                      "FOGTABLEMODE",
                                      "FOGSTART",
                                      "FOGEND",
                                      "FOGDENSITY",
                                      "RANGEFOGENABLE"};
    // WRAP0 to WRAP7 take ids 33 to 40, the first range that BuildValueTables collects in wraps.
    AddNumberedNames(names, "WRAP", 8);
    // Ids 41 to 129, from LIGHTING to DEPTHBIAS. They come in a second block because the numbered
    // WRAP names have to sit between the two.
    for (const char* name : {"LIGHTING",
                             "SPECULARENABLE",
                             "LOCALVIEWER",
                             "COLORVERTEX",
                             "BACKSPECULARMATERIALSOURCE",
                             "BACKDIFFUSEMATERIALSOURCE",
                             "BACKAMBIENTMATERIALSOURCE",
                             "BACKEMISSIVEMATERIALSOURCE",
                             "SPECULARMATERIALSOURCE",
                             "DIFFUSEMATERIALSOURCE",
                             "AMBIENTMATERIALSOURCE",
                             "EMISSIVEMATERIALSOURCE",
                             "BACKAMBIENT",
                             "AMBIENT",
                             "POINTSIZE",
                             "POINTSIZE_MIN",
                             "POINTSPRITEENABLE",
                             "POINTSCALEENABLE",
                             "POINTSCALE_A",
                             "POINTSCALE_B",
                             "POINTSCALE_C",
                             "POINTSIZE_MAX",
                             "PATCHEDGESTYLE",
                             "PATCHSEGMENTS",
                             "SWAPFILTER",
                             "PRESENTATIONINTERVAL",
                             "VERTEXBLEND",
                             "FOGCOLOR",
                             "FILLMODE",
                             "BACKFILLMODE",
                             "TWOSIDEDLIGHTING",
                             "NORMALIZENORMALS",
                             "ZENABLE",
                             "STENCILENABLE",
                             "STENCILFAIL",
                             "FRONTFACE",
                             "CULLMODE",
                             "TEXTUREFACTOR",
                             "ZBIAS",
                             "LOGICOP",
                             "EDGEANTIALIAS",
                             "MULTISAMPLEANTIALIAS",
                             "MULTISAMPLEMASK",
                             "MULTISAMPLEMODE",
                             "MULTISAMPLERENDERTARGETMODE",
                             "SHADOWFUNC",
                             "LINEWIDTH",
                             "SAMPLEALPHA",
                             "DXT1NOISEENABLE",
                             "YUVENABLE",
                             "OCCLUSIONCULLENABLE",
                             "STENCILCULLENABLE",
                             "ROPZCMPALWAYSREAD",
                             "ROPZREAD",
                             "DONOTCULLUNCOMPRESSED",
                             "LINEPATTERN",
                             "LASTPIXEL",
                             "CLIPPING",
                             "FOGVERTEXMODE",
                             "CLIPPLANEENABLE",
                             "SOFTWAREVERTEXPROCESSING",
                             "DEBUGMONITORTOKEN",
                             "INDEXEDVERTEXBLENDENABLE",
                             "TWEENFACTOR",
                             "POSITIONORDER",
                             "NORMALORDER",
                             "POSITIONDEGREE",
                             "NORMALDEGREE",
                             "SCISSORTESTENABLE",
                             "SLOPESCALEDEPTHBIAS",
                             "ANTIALIASEDLINEENABLE",
                             "MINTESSELLATIONLEVEL",
                             "MAXTESSELLATIONLEVEL",
                             "ADAPTIVETESS_X",
                             "ADAPTIVETESS_Y",
                             "ADAPTIVETESS_Z",
                             "ADAPTIVETESS_W",
                             "ENABLEADAPTIVETESSELATION",
                             "TWOSIDEDSTENCILMODE",
                             "CCW_STENCILFAIL",
                             "CCW_STENCILZFAIL",
                             "CCW_STENCILPASS",
                             "CCW_STENCILFUNC",
                             "COLORWRITEENABLE1",
                             "COLORWRITEENABLE2",
                             "COLORWRITEENABLE3",
                             "BLENDFACTOR",
                             "SRGBWRITEENABLE",
                             "DEPTHBIAS"})
    {
        names.push_back(name);
    }
    // WRAP8 to WRAP15 take ids 130 to 137, far from the first eight. AddNumberedNames counts from
    // 0, so a range that starts at 8 needs its own loop.
    for (int i = 8; i < 16; ++i)
    {
        names.push_back("WRAP" + std::to_string(i));
    }
    // The first four are ids 138 to 141, the last ones GetD3DRenderState accepts. PSTEXTUREMODES
    // is 142 and begins the combiner states.
    for (const char* name : {"SEPARATEALPHABLENDENABLE", "SRCBLENDALPHA", "DESTBLENDALPHA",
                             "BLENDOPALPHA", "PSTEXTUREMODES"})
    {
        names.push_back(name);
    }
    AddNumberedNames(names, "PSALPHAINPUTS", 8);
    names.push_back("PSFINALCOMBINERINPUTSABCD");
    names.push_back("PSFINALCOMBINERINPUTSEFG");
    // The underscore in the stem keeps its own digit apart from the appended one: PSCONSTANT0_3 is
    // id 156 and PSCONSTANT1_3 is id 164.
    AddNumberedNames(names, "PSCONSTANT0_", 8);
    AddNumberedNames(names, "PSCONSTANT1_", 8);
    AddNumberedNames(names, "PSALPHAOUTPUTS", 8);
    AddNumberedNames(names, "PSRGBINPUTS", 8);
    names.push_back("PSCOMPAREMODE");
    names.push_back("PSFINALCOMBINERCONSTANT0");
    names.push_back("PSFINALCOMBINERCONSTANT1");
    // PSRGBOUTPUTS0 to PSRGBOUTPUTS7 take ids 188 to 195, which leaves 196 to 198 for the three
    // names below.
    AddNumberedNames(names, "PSRGBOUTPUTS", 8);
    names.push_back("PSCOMBINERCOUNT");
    names.push_back("PSDOTMAPPING");
    names.push_back("PSINPUTTEXTURE");
    return names;
}

// The first call builds the list, and C++ makes the initialization of a function-local static
// thread-safe. The vector is const, so the pointers GetRenderStateName hands out from it stay
// valid until statics are destroyed at program exit.
const std::vector<std::string>& RenderStateNames()
{
    static const std::vector<std::string> names = BuildRenderStateNames();
    return names;
}

// One spelling and its number. The number has meaning only for the states of the table that holds
// the pair.
struct NSFNamedValue
{
    // Points at a string literal, so nothing here owns or frees it.
    const char* m_pcName;
    uint32_t m_uiValue;
};

// Names valued by their position.
std::vector<NSFNamedValue> Sequence(std::initializer_list<const char*> names, uint32_t first = 0)
{
    std::vector<NSFNamedValue> values;
    for (const char* name : names)
    {
        // The increment happens after the value is taken, so the first name gets first itself:
        // FLAT, GOURAUD, PHONG become 0, 1, 2. The order of the names is therefore data, and a
        // name added in the middle changes the values after it.
        values.push_back({name, first++});
    }
    return values;
}

// A set of value names shared by one or more render states. No state id appears in two tables, and
// LookupRenderStateValue relies on that when it stops at the first table holding its state.
struct NSFValueTable
{
    // Positions in the list of BuildRenderStateNames, not D3DRS numbers: 5, 6, 139 and 140 are
    // SRCBLEND, DESTBLEND, SRCBLENDALPHA and DESTBLENDALPHA.
    std::vector<uint32_t> m_kStates;
    // The same name can carry another value in another table: ZERO is 0 for SRCBLEND but 1 for
    // STENCILPASS.
    std::vector<NSFNamedValue> m_kValues;
};

// The values need not equal the Direct3D constants of similar name: LESSEQUAL is 3 here, while
// D3DCMP_LESSEQUAL is 4. Sequence serves the tables whose values count up from 0. The others spell
// out their pairs, as for state 107, POSITIONDEGREE, where LINEAR is 1 and CUBIC is 3 with nothing
// at 2. A state in no table, such as ALPHAREF, has no named values.
std::vector<NSFValueTable> BuildValueTables()
{
    // Collects the sixteen WRAP ids so that they can share one table. Two loops are needed because
    // WRAP7 is id 40 and WRAP8 is id 130.
    std::vector<uint32_t> wraps;
    for (uint32_t s = 33; s <= 40; ++s)
    {
        wraps.push_back(s);
    }
    for (uint32_t s = 130; s <= 137; ++s)
    {
        wraps.push_back(s);
    }
    // Each row gives the state ids first and their value names second. The row for 28 and 99, for
    // instance, serves FOGTABLEMODE and FOGVERTEXMODE, and gives EXP2 the value 2 for both.
    return {
        {{0, 1, 13, 86, 123},
         Sequence({"NEVER", "LESS", "EQUAL", "LESSEQUAL", "GREATER", "NOTEQUAL", "GREATEREQUAL",
                   "ALWAYS"})},
        {{5, 6, 139, 140},
         Sequence({"ZERO", "ONE", "SRCCOLOR", "INVSRCCOLOR", "SRCALPHA", "INVSRCALPHA", "DESTALPHA",
                   "INVDESTALPHA", "DESTCOLOR", "INVDESTCOLOR", "SRCALPHASAT", "BOTHSRCALPHA",
                   "BOTHINVSRCALPHA", "CONSTANTCOLOR", "INVCONSTANTCOLOR", "CONSTANTALPHA",
                   "INVCONSTANTALPHA"})},
        {{9}, Sequence({"FLAT", "GOURAUD", "PHONG"})},
        {{11, 12, 75, 120, 121, 122},
         Sequence({"KEEP", "ZERO", "REPLACE", "INCRSAT", "DECRSAT", "INVERT", "INCR", "DECR"})},
        {{17, 141},
         Sequence(
             {"ADD", "SUBTRACT", "REVSUBTRACT", "MIN", "MAX", "ADDSIGNED", "REVSUBTRACTSIGNED"})},
        {{19}, Sequence({"SWATH_8", "SWATH_16", "SWATH_32", "SWATH_64", "SWATH_128", "SWATH_OFF"})},
        {{25}, Sequence({"CULLPRIMITIVE", "CLAMP", "IGNORE_W_SIGN"})},
        {{28, 99}, Sequence({"NONE", "EXP", "EXP2", "LINEAR"})},
        {wraps, Sequence({"DISABLED", "U", "V", "W", "UV", "UW", "VW", "UVW"})},
        {{45, 46, 47, 48, 49, 50, 51, 52}, Sequence({"MATERIAL", "COLOR1", "COLOR2"})},
        {{63}, Sequence({"DISCRETE", "CONTINUOUS"})},
        {{65},
         Sequence({"NONE", "POINT", "LINEAR", "ANISOTROPIC", "QUINCUNX", "GAUSSIANCUBIC", "MAX"})},
        {{66},
         Sequence({"INTERVAL_IMMEDIATE", "INTERVAL_ONE", "INTERVAL_ONE_OR_IMMEDIATE",
                   "INTERVAL_TWO", "INTERVAL_TWO_OR_IMMEDIATE", "INTERVAL_THREE",
                   "INTERVAL_THREE_OR_IMMEDIATE", "INTERVAL_FOUR"})},
        {{67},
         Sequence({"DISABLE", "1WEIGHTS", "2WEIGHTS", "3WEIGHTS", "2WEIGHTS2MATRICES",
                   "3WEIGHTS3MATRICES", "4WEIGHTS4MATRICES", "TWEENING", "0WEIGHTS"})},
        {{69, 70}, Sequence({"POINT", "WIREFRAME", "SOLID"})},
        {{73}, Sequence({"ZB_FALSE", "ZB_TRUE", "ZB_USEW"})},
        {{76}, Sequence({"CW", "CCW"})},
        {{77}, Sequence({"NONE", "CW", "CCW"})},
        {{80},
         {{"NONE", 0},
          {"CLEAR", 1},
          {"AND", 2},
          {"NIAND", 2},
          {"AND_REVERSE", 3},
          {"COPY", 4},
          {"AND_INVERTED", 5},
          {"NOOP", 6},
          {"XOR", 7},
          {"OR", 8},
          {"NOR", 9},
          {"EQUIV", 10},
          {"INVERT", 11},
          {"OR_REVERSE", 12},
          {"COPY_INVERTED", 13},
          {"OR_INVERTED", 14},
          {"NAND", 15},
          {"SET", 16}}},
        {{84, 85}, Sequence({"1X", "2X", "4X"})},
        {{88}, Sequence({"TOCOVERAGE", "TOONE"})},
        {{102}, Sequence({"ENABLE", "DISABLE"})},
        {{105, 106}, Sequence({"LINEAR", "QUADRATIC", "CUBIC", "QUINTIC"})},
        {{107}, {{"LINEAR", 1}, {"CUBIC", 3}}},
        {{108}, {{"LINEAR", 1}, {"QUADRATIC", 2}}},
    };
}

// Links a render state to Direct3D by its name rather than by its id, since the two numberings are
// unrelated: ZENABLE is id 73 in the name list, while D3DRS_ZENABLE is 7. Rows can therefore stand
// in any order.
struct NSFD3DState
{
    // Has to match the spelling in BuildRenderStateNames exactly, capitals included, because
    // GetD3DRenderState compares with strcmp. A misspelled row would simply never be found.
    const char* m_pcName;
    uint32_t m_uiState;
};

// The Direct3D 9 render states whose names the engine's ids share.
const NSFD3DState kNSFD3DRenderStates[] = {
    {"ZENABLE", D3DRS_ZENABLE},
    {"FILLMODE", D3DRS_FILLMODE},
    {"SHADEMODE", D3DRS_SHADEMODE},
    {"ZWRITEENABLE", D3DRS_ZWRITEENABLE},
    {"ALPHATESTENABLE", D3DRS_ALPHATESTENABLE},
    {"LASTPIXEL", D3DRS_LASTPIXEL},
    {"SRCBLEND", D3DRS_SRCBLEND},
    {"DESTBLEND", D3DRS_DESTBLEND},
    {"CULLMODE", D3DRS_CULLMODE},
    {"ZFUNC", D3DRS_ZFUNC},
    {"ALPHAREF", D3DRS_ALPHAREF},
    {"ALPHAFUNC", D3DRS_ALPHAFUNC},
    {"DITHERENABLE", D3DRS_DITHERENABLE},
    {"ALPHABLENDENABLE", D3DRS_ALPHABLENDENABLE},
    {"FOGENABLE", D3DRS_FOGENABLE},
    {"SPECULARENABLE", D3DRS_SPECULARENABLE},
    {"FOGCOLOR", D3DRS_FOGCOLOR},
    {"FOGTABLEMODE", D3DRS_FOGTABLEMODE},
    {"FOGSTART", D3DRS_FOGSTART},
    {"FOGEND", D3DRS_FOGEND},
    {"FOGDENSITY", D3DRS_FOGDENSITY},
    {"RANGEFOGENABLE", D3DRS_RANGEFOGENABLE},
    {"STENCILENABLE", D3DRS_STENCILENABLE},
    {"STENCILFAIL", D3DRS_STENCILFAIL},
    {"STENCILZFAIL", D3DRS_STENCILZFAIL},
    {"STENCILPASS", D3DRS_STENCILPASS},
    {"STENCILFUNC", D3DRS_STENCILFUNC},
    {"STENCILREF", D3DRS_STENCILREF},
    {"STENCILMASK", D3DRS_STENCILMASK},
    {"STENCILWRITEMASK", D3DRS_STENCILWRITEMASK},
    {"TEXTUREFACTOR", D3DRS_TEXTUREFACTOR},
    {"WRAP0", D3DRS_WRAP0},
    {"WRAP1", D3DRS_WRAP1},
    {"WRAP2", D3DRS_WRAP2},
    {"WRAP3", D3DRS_WRAP3},
    {"WRAP4", D3DRS_WRAP4},
    {"WRAP5", D3DRS_WRAP5},
    {"WRAP6", D3DRS_WRAP6},
    {"WRAP7", D3DRS_WRAP7},
    {"CLIPPING", D3DRS_CLIPPING},
    {"LIGHTING", D3DRS_LIGHTING},
    {"AMBIENT", D3DRS_AMBIENT},
    {"FOGVERTEXMODE", D3DRS_FOGVERTEXMODE},
    {"COLORVERTEX", D3DRS_COLORVERTEX},
    {"LOCALVIEWER", D3DRS_LOCALVIEWER},
    {"NORMALIZENORMALS", D3DRS_NORMALIZENORMALS},
    {"DIFFUSEMATERIALSOURCE", D3DRS_DIFFUSEMATERIALSOURCE},
    {"SPECULARMATERIALSOURCE", D3DRS_SPECULARMATERIALSOURCE},
    {"AMBIENTMATERIALSOURCE", D3DRS_AMBIENTMATERIALSOURCE},
    {"EMISSIVEMATERIALSOURCE", D3DRS_EMISSIVEMATERIALSOURCE},
    {"VERTEXBLEND", D3DRS_VERTEXBLEND},
    {"CLIPPLANEENABLE", D3DRS_CLIPPLANEENABLE},
    {"POINTSIZE", D3DRS_POINTSIZE},
    {"POINTSIZE_MIN", D3DRS_POINTSIZE_MIN},
    {"POINTSPRITEENABLE", D3DRS_POINTSPRITEENABLE},
    {"POINTSCALEENABLE", D3DRS_POINTSCALEENABLE},
    {"POINTSCALE_A", D3DRS_POINTSCALE_A},
    {"POINTSCALE_B", D3DRS_POINTSCALE_B},
    {"POINTSCALE_C", D3DRS_POINTSCALE_C},
    {"MULTISAMPLEANTIALIAS", D3DRS_MULTISAMPLEANTIALIAS},
    {"MULTISAMPLEMASK", D3DRS_MULTISAMPLEMASK},
    {"PATCHEDGESTYLE", D3DRS_PATCHEDGESTYLE},
    {"DEBUGMONITORTOKEN", D3DRS_DEBUGMONITORTOKEN},
    {"POINTSIZE_MAX", D3DRS_POINTSIZE_MAX},
    {"INDEXEDVERTEXBLENDENABLE", D3DRS_INDEXEDVERTEXBLENDENABLE},
    {"COLORWRITEENABLE", D3DRS_COLORWRITEENABLE},
    {"TWEENFACTOR", D3DRS_TWEENFACTOR},
    {"BLENDOP", D3DRS_BLENDOP},
    {"POSITIONDEGREE", D3DRS_POSITIONDEGREE},
    {"NORMALDEGREE", D3DRS_NORMALDEGREE},
    {"SCISSORTESTENABLE", D3DRS_SCISSORTESTENABLE},
    {"SLOPESCALEDEPTHBIAS", D3DRS_SLOPESCALEDEPTHBIAS},
    {"ANTIALIASEDLINEENABLE", D3DRS_ANTIALIASEDLINEENABLE},
    {"MINTESSELLATIONLEVEL", D3DRS_MINTESSELLATIONLEVEL},
    {"MAXTESSELLATIONLEVEL", D3DRS_MAXTESSELLATIONLEVEL},
    {"ADAPTIVETESS_X", D3DRS_ADAPTIVETESS_X},
    {"ADAPTIVETESS_Y", D3DRS_ADAPTIVETESS_Y},
    {"ADAPTIVETESS_Z", D3DRS_ADAPTIVETESS_Z},
    {"ADAPTIVETESS_W", D3DRS_ADAPTIVETESS_W},
    {"TWOSIDEDSTENCILMODE", D3DRS_TWOSIDEDSTENCILMODE},
    {"CCW_STENCILFAIL", D3DRS_CCW_STENCILFAIL},
    {"CCW_STENCILZFAIL", D3DRS_CCW_STENCILZFAIL},
    {"CCW_STENCILPASS", D3DRS_CCW_STENCILPASS},
    {"CCW_STENCILFUNC", D3DRS_CCW_STENCILFUNC},
    {"COLORWRITEENABLE1", D3DRS_COLORWRITEENABLE1},
    {"COLORWRITEENABLE2", D3DRS_COLORWRITEENABLE2},
    {"COLORWRITEENABLE3", D3DRS_COLORWRITEENABLE3},
    {"BLENDFACTOR", D3DRS_BLENDFACTOR},
    {"SRGBWRITEENABLE", D3DRS_SRGBWRITEENABLE},
    {"DEPTHBIAS", D3DRS_DEPTHBIAS},
    {"WRAP8", D3DRS_WRAP8},
    {"WRAP9", D3DRS_WRAP9},
    {"WRAP10", D3DRS_WRAP10},
    {"WRAP11", D3DRS_WRAP11},
    {"WRAP12", D3DRS_WRAP12},
    {"WRAP13", D3DRS_WRAP13},
    {"WRAP14", D3DRS_WRAP14},
    {"WRAP15", D3DRS_WRAP15},
    {"SEPARATEALPHABLENDENABLE", D3DRS_SEPARATEALPHABLENDENABLE},
    {"SRCBLENDALPHA", D3DRS_SRCBLENDALPHA},
    {"DESTBLENDALPHA", D3DRS_DESTBLENDALPHA},
    {"BLENDOPALPHA", D3DRS_BLENDOPALPHA},
};

// Ids from 142 on are the pixel combiner states of another platform.
constexpr uint32_t kNSFLastD3DRenderStateId = 141;
} // namespace

// Walks the name list from the front and compares without regard to case. The names in the list
// are all different, so at most one entry can match.
uint32_t NSFStateNames::LookupRenderState(const char* name)
{
    if (!NSFNameFits(name))
    {
        return InvalidState;
    }
    const std::vector<std::string>& names = RenderStateNames();
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (strcasecmp(names[i].c_str(), name) == 0)
        {
            // The position is the id: zfunc gives 0 and BlendOp gives 17. Since 0 is a real id, a
            // caller has to test for InvalidState and not for zero.
            return static_cast<uint32_t>(i);
        }
    }
    return InvalidState;
}

const char* NSFStateNames::GetRenderStateName(uint32_t state)
{
    const std::vector<std::string>& names = RenderStateNames();
    // The range test also catches InvalidState, which lies far above the size of the list, so the
    // result of a failed LookupRenderState can be passed in and gives null.
    return state < names.size() ? names[state].c_str() : nullptr;
}

// Finds the table that lists the state, then the name within that table. For state 5, SRCBLEND,
// the name srcalpha is the fifth entry and gives 4. The same name with state 0, ZFUNC, gives
// false, because that table holds comparison names.
bool NSFStateNames::LookupRenderStateValue(uint32_t state, const char* name, uint32_t& value)
{
    // Cleared before the first return, so every failing path leaves 0. Since 0 is also a real
    // value, such as NEVER for ZFUNC, only the returned flag tells the two apart.
    value = 0;
    if (!NSFNameFits(name))
    {
        return false;
    }
    // Built once, on the first call that gets past the name check.
    static const std::vector<NSFValueTable> tables = BuildValueTables();
    for (const NSFValueTable& table : tables)
    {
        bool holdsState = false;
        for (uint32_t s : table.m_kStates)
        {
            holdsState = holdsState || s == state;
        }
        if (!holdsState)
        {
            continue;
        }
        for (const NSFNamedValue& named : table.m_kValues)
        {
            if (strcasecmp(named.m_pcName, name) == 0)
            {
                value = named.m_uiValue;
                return true;
            }
        }
        // No other table lists this state, so a name missing here is missing altogether and the
        // search can end.
        return false;
    }
    return false;
}

// Goes from id to name and from name to Direct3D number. Id 5 becomes SRCBLEND, whose row yields
// D3DRS_SRCBLEND, which is 19.
bool NSFStateNames::GetD3DRenderState(uint32_t state, uint32_t& d3dState)
{
    // Ids above 141, InvalidState among them, become null here and fail without a search. The
    // cutoff has to move along if names are added to or removed from the list before BLENDOPALPHA.
    const char* name = state <= kNSFLastD3DRenderStateId ? GetRenderStateName(state) : nullptr;
    if (!name)
    {
        return false;
    }
    for (const NSFD3DState& d3d : kNSFD3DRenderStates)
    {
        // An exact comparison is enough, because both strings come from the tables above and not
        // from a caller.
        if (std::strcmp(d3d.m_pcName, name) == 0)
        {
            d3dState = d3d.m_uiState;
            return true;
        }
    }
    // Reached by ids that have a name but no row in the Direct3D table, such as 18, BLENDCOLOR.
    return false;
}

// Compares without regard to case, so dx9 gives 2. Each platform has a bit of its own, so results
// can be combined with a bitwise or, and 0 adds nothing to such a mask.
uint32_t NSFStateNames::LookupPlatform(const char* name)
{
    if (!NSFNameFits(name))
    {
        return 0;
    }
    if (strcasecmp(name, "DX8") == 0)
    {
        return 1;
    }
    if (strcasecmp(name, "DX9") == 0)
    {
        return 2;
    }
    return strcasecmp(name, "XBOX") == 0 ? 4 : 0;
}
