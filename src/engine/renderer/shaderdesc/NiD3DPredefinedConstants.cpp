/*
 * Translates the constant names used by shaders into numeric ids, and vertex ids into value types.
 * Vertex ids come from the order in which BuildVertexTable adds its names, while pixel names have
 * a separate, written-out numbering. GetVertexValueType relies on the vertex numbering through
 * fixed id ranges, so adding, removing or moving a vertex name means changing those ranges too.
 * Lookups ignore case, and several names may share one id.
 */
#include "engine/renderer/shaderdesc/NiD3DPredefinedConstants.h"

#include <string>
#include <strings.h>
#include <vector>

namespace {
struct PredefinedName
{
    std::string m_kName;
    uint32_t m_uiId;
};

// Adds the name and, for names holding "Proj", the same with "Projection".
void AddVertexName(std::vector<PredefinedName>& table, const std::string& name, uint32_t id)
{
    table.push_back({name, id});
    const size_t at = name.find("Proj");
    if (at != std::string::npos)
    {
        // Only the first "Proj" is spelled out, and both spellings get the same id:
        // "WorldViewProjTranspose" also becomes "WorldViewProjectionTranspose".
        table.push_back({name.substr(0, at) + "Projection" + name.substr(at + 4), id});
    }
}

// The id counter runs through all the groups below, so each group's ids depend on the sizes of
// those before it. "Invalid" takes 0, which leaves 1 to 12 for the plain matrices.
std::vector<PredefinedName> BuildVertexTable()
{
    std::vector<PredefinedName> table;
    uint32_t id = 0;
    AddVertexName(table, "Invalid", id++);
    static const char* const kMatrices[] = {"Proj",        "InvProj",       "View",
                                            "InvView",     "World",         "InvWorld",
                                            "WorldView",   "InvWorldView",  "ViewProj",
                                            "InvViewProj", "WorldViewProj", "InvWorldViewProj"};
    for (const char* matrix : kMatrices)
    {
        AddVertexName(table, matrix, id++);
    }
    // Takes ids 13 to 24, so a transpose lies 12 above its matrix: "View" is 3 and "ViewTranspose"
    // is 15.
    for (const char* matrix : kMatrices)
    {
        AddVertexName(table, std::string(matrix) + "Transpose", id++);
    }
    // Takes ids 25 to 36; the four bone matrix names are 33 to 36.
    for (const char* skin :
         {"SkinWorldView", "InvSkinWorldView", "SkinWorldViewTranspose",
          "InvSkinWorldViewTranspose", "SkinWorldViewProj", "InvSkinWorldViewProj",
          "SkinWorldViewProjTranspose", "InvSkinWorldViewProjTranspose", "BoneMatrix3",
          "BoneMatrix4", "SkinBoneMatrix3", "SkinBoneMatrix4"})
    {
        AddVertexName(table, skin, id++);
    }
    // Each map takes four ids in a row, 37 to 40 for "Base" up to 65 to 68 for "Shader".
    for (const char* map : {"Base", "Dark", "Detail", "Gloss", "Glow", "Bump", "Decal", "Shader"})
    {
        const std::string m(map);
        AddVertexName(table, "TexTransform" + m, id++);
        AddVertexName(table, "InvTexTransform" + m, id++);
        AddVertexName(table, "TexTransform" + m + "Transpose", id++);
        AddVertexName(table, "InvTexTransform" + m + "Transpose", id++);
    }
    for (const char* name : {"LightPosWS", "LightDirWS", "LightPosOS", "LightDirOS"})
    {
        AddVertexName(table, name, id++);
    }
    static const char* const kMaterial[][2] = {{"MaterialDiffuse", "Diffuse"},
                                               {"MaterialAmbient", "Ambient"},
                                               {"MaterialSpecular", "Specular"},
                                               {"MaterialEmissive", nullptr},
                                               {"MaterialPower", "SpecularPower"}};
    // The id moves on once per row, not per name, so "MaterialDiffuse" and "Diffuse" are both 73.
    // A null second entry means the row has a single name.
    for (const auto& names : kMaterial)
    {
        AddVertexName(table, names[0], id);
        if (names[1])
        {
            AddVertexName(table, names[1], id);
        }
        ++id;
    }
    for (const char* name : {"EyePos", "EyeDir", "TaylorSin", "TaylorCos", "time", "sin_time",
                             "cos_time", "tan_time", "time_sin_cos_tan"})
    {
        AddVertexName(table, name, id++);
    }
    return table;
}

const std::vector<PredefinedName>& VertexTable()
{
    // Built once, on the first lookup, and only read afterwards.
    static const std::vector<PredefinedName> table = BuildVertexTable();
    return table;
}

// Returns 0 for an unknown name, which is also the id of "Invalid"; the found flag tells the two
// apart.
uint32_t FindPredefinedName(const std::vector<PredefinedName>& table, const std::string& name,
                            bool& found)
{
    for (const PredefinedName& row : table)
    {
        if (strcasecmp(row.m_kName.c_str(), name.c_str()) == 0)
        {
            found = true;
            return row.m_uiId;
        }
    }
    found = false;
    return 0;
}
} // namespace

bool NiD3DPredefinedConstants::LookUpVertexName(const char* name, uint32_t& id,
                                                uint32_t& registerCount)
{
    if (!name)
    {
        return false;
    }
    std::string key(name);
    // The count defaults to 4 and is written even if the name then proves unknown. A null name
    // leaves both outputs untouched.
    registerCount = 4;
    const size_t underscore = key.find('_');
    // Only one digit right after the first underscore, at the very end, counts as a suffix.
    // "WorldView_3" becomes "WorldView" with 3 registers, while "sin_time" stays whole and is
    // looked up as it is.
    if (underscore != std::string::npos && underscore + 2 == key.size() &&
        key[underscore + 1] >= '0' && key[underscore + 1] <= '9')
    {
        registerCount = static_cast<uint32_t>(key[underscore + 1] - '0');
        key.resize(underscore);
    }
    bool found = false;
    id = FindPredefinedName(VertexTable(), key, found);
    return found;
}

// These ids are not the vertex ones: "time" is 3 here but 82 in the vertex table. Register
// suffixes are not split off, and null, unknown names and "Invalid" all give 0.
uint32_t NiD3DPredefinedConstants::LookUpPixelName(const char* name)
{
    static const std::vector<PredefinedName> table = {
        {"Invalid", 0},           {"TaylorSin", 1},
        {"TaylorCos", 2},         {"time", 3},
        {"sin_time", 4},          {"cos_time", 5},
        {"tan_time", 6},          {"time_sin_cos_tan", 7},
        {"MaterialDiffuse", 8},   {"Diffuse", 8},
        {"MaterialAmbient", 9},   {"Ambient", 9},
        {"MaterialSpecular", 10}, {"Specular", 10},
        {"MaterialEmissive", 11}, {"Emissive", 11},
        {"MaterialPower", 12},    {"SpecularPower", 12}};
    bool found = false;
    return name ? FindPredefinedName(table, name, found) : 0;
}

uint32_t NiD3DPredefinedConstants::GetVertexValueType(uint32_t id, uint32_t registerCount)
{
    constexpr uint32_t kMatrix3 = 8;
    constexpr uint32_t kMatrix4 = 9;
    constexpr uint32_t kPoint4 = 7;
    // The skin matrices and the bone names ending in 4 have a fixed type, whatever register count
    // was asked for; those ending in 3 follow below.
    if ((id >= 25 && id <= 32) || id == 34 || id == 36)
    {
        return kMatrix4;
    }
    if (id == 33 || id == 35)
    {
        return kMatrix3;
    }
    // Starts at "LightPosWS", the first name after the texture transforms.
    if (id >= 69 && id <= LastVertexId)
    {
        return kPoint4;
    }
    if ((id >= 1 && id <= 24) || (id >= 37 && id <= 68))
    {
        // Plain and texture matrices follow the suffix: "WorldView_3" has id 7 and count 3 and
        // gives kMatrix3, while any other count gives kMatrix4.
        return registerCount == 3 ? kMatrix3 : kMatrix4;
    }
    return 0;
}
