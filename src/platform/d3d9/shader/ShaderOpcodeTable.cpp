/*
 * Answers questions about the token format from two constant tables: the operand shape of each
 * listed opcode and the number of registers of each listed type. Lookups are linear scans over
 * read-only data, so nothing is built at start-up and no call changes the tables. A ShaderModel
 * has to be filled by FromVersionToken first, because RegisterCount and SourceCount choose their
 * answer by its stage and version. The source counts in the opcode table are defaults, and
 * SourceCount replaces them for the opcodes whose operands changed between models.
 */
#include "platform/d3d9/shader/ShaderOpcodeTable.h"

#include <array>

namespace {
// Raw tokens are not counted as sources: dcl, def, defi and defb show one destination and none,
// though usage bits or literal values accompany the register. Flow instructions have no
// destination, so the registers they test count as sources. The one register of texkill sits in
// the destination slot although it is only read. Comment and end tokens have no row, so code
// walking a stream must handle them before it looks an opcode up.
constexpr std::array kShaderOpcodes = {
    ShaderOpcodeInfo{D3DSIO_NOP, "nop", 0, 0},
    ShaderOpcodeInfo{D3DSIO_MOV, "mov", 1, 1},
    ShaderOpcodeInfo{D3DSIO_ADD, "add", 1, 2},
    ShaderOpcodeInfo{D3DSIO_SUB, "sub", 1, 2},
    ShaderOpcodeInfo{D3DSIO_MAD, "mad", 1, 3},
    ShaderOpcodeInfo{D3DSIO_MUL, "mul", 1, 2},
    ShaderOpcodeInfo{D3DSIO_RCP, "rcp", 1, 1},
    ShaderOpcodeInfo{D3DSIO_RSQ, "rsq", 1, 1},
    ShaderOpcodeInfo{D3DSIO_DP3, "dp3", 1, 2},
    ShaderOpcodeInfo{D3DSIO_DP4, "dp4", 1, 2},
    ShaderOpcodeInfo{D3DSIO_MIN, "min", 1, 2},
    ShaderOpcodeInfo{D3DSIO_MAX, "max", 1, 2},
    ShaderOpcodeInfo{D3DSIO_SLT, "slt", 1, 2},
    ShaderOpcodeInfo{D3DSIO_SGE, "sge", 1, 2},
    ShaderOpcodeInfo{D3DSIO_EXP, "exp", 1, 1},
    ShaderOpcodeInfo{D3DSIO_LOG, "log", 1, 1},
    ShaderOpcodeInfo{D3DSIO_LIT, "lit", 1, 1},
    ShaderOpcodeInfo{D3DSIO_DST, "dst", 1, 2},
    ShaderOpcodeInfo{D3DSIO_LRP, "lrp", 1, 3},
    ShaderOpcodeInfo{D3DSIO_FRC, "frc", 1, 1},
    ShaderOpcodeInfo{D3DSIO_M4x4, "m4x4", 1, 2},
    ShaderOpcodeInfo{D3DSIO_M4x3, "m4x3", 1, 2},
    ShaderOpcodeInfo{D3DSIO_M3x4, "m3x4", 1, 2},
    ShaderOpcodeInfo{D3DSIO_M3x3, "m3x3", 1, 2},
    ShaderOpcodeInfo{D3DSIO_M3x2, "m3x2", 1, 2},
    ShaderOpcodeInfo{D3DSIO_CALL, "call", 0, 1},
    ShaderOpcodeInfo{D3DSIO_CALLNZ, "callnz", 0, 2},
    ShaderOpcodeInfo{D3DSIO_LOOP, "loop", 0, 2},
    ShaderOpcodeInfo{D3DSIO_RET, "ret", 0, 0},
    ShaderOpcodeInfo{D3DSIO_ENDLOOP, "endloop", 0, 0},
    ShaderOpcodeInfo{D3DSIO_LABEL, "label", 0, 1},
    ShaderOpcodeInfo{D3DSIO_DCL, "dcl", 1, 0},
    ShaderOpcodeInfo{D3DSIO_POW, "pow", 1, 2},
    ShaderOpcodeInfo{D3DSIO_CRS, "crs", 1, 2},
    ShaderOpcodeInfo{D3DSIO_SGN, "sgn", 1, 3},
    ShaderOpcodeInfo{D3DSIO_ABS, "abs", 1, 1},
    ShaderOpcodeInfo{D3DSIO_NRM, "nrm", 1, 1},
    ShaderOpcodeInfo{D3DSIO_SINCOS, "sincos", 1, 1},
    ShaderOpcodeInfo{D3DSIO_REP, "rep", 0, 1},
    ShaderOpcodeInfo{D3DSIO_ENDREP, "endrep", 0, 0},
    ShaderOpcodeInfo{D3DSIO_IF, "if", 0, 1},
    ShaderOpcodeInfo{D3DSIO_IFC, "ifc", 0, 2},
    ShaderOpcodeInfo{D3DSIO_ELSE, "else", 0, 0},
    ShaderOpcodeInfo{D3DSIO_ENDIF, "endif", 0, 0},
    ShaderOpcodeInfo{D3DSIO_BREAK, "break", 0, 0},
    ShaderOpcodeInfo{D3DSIO_BREAKC, "breakc", 0, 2},
    ShaderOpcodeInfo{D3DSIO_MOVA, "mova", 1, 1},
    ShaderOpcodeInfo{D3DSIO_DEFB, "defb", 1, 0},
    ShaderOpcodeInfo{D3DSIO_DEFI, "defi", 1, 0},
    ShaderOpcodeInfo{D3DSIO_TEXCOORD, "texcoord", 1, 0},
    ShaderOpcodeInfo{D3DSIO_TEXKILL, "texkill", 1, 0},
    ShaderOpcodeInfo{D3DSIO_TEX, "tex", 1, 0},
    ShaderOpcodeInfo{D3DSIO_TEXBEM, "texbem", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXBEML, "texbeml", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXREG2AR, "texreg2ar", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXREG2GB, "texreg2gb", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXM3x2PAD, "texm3x2pad", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXM3x2TEX, "texm3x2tex", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXM3x3PAD, "texm3x3pad", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXM3x3TEX, "texm3x3tex", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXM3x3SPEC, "texm3x3spec", 1, 2},
    ShaderOpcodeInfo{D3DSIO_TEXM3x3VSPEC, "texm3x3vspec", 1, 1},
    ShaderOpcodeInfo{D3DSIO_EXPP, "expp", 1, 1},
    ShaderOpcodeInfo{D3DSIO_LOGP, "logp", 1, 1},
    ShaderOpcodeInfo{D3DSIO_CND, "cnd", 1, 3},
    ShaderOpcodeInfo{D3DSIO_DEF, "def", 1, 0},
    ShaderOpcodeInfo{D3DSIO_TEXREG2RGB, "texreg2rgb", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXDP3TEX, "texdp3tex", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXM3x2DEPTH, "texm3x2depth", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXDP3, "texdp3", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXM3x3, "texm3x3", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXDEPTH, "texdepth", 1, 0},
    ShaderOpcodeInfo{D3DSIO_CMP, "cmp", 1, 3},
    ShaderOpcodeInfo{D3DSIO_BEM, "bem", 1, 2},
    ShaderOpcodeInfo{D3DSIO_DP2ADD, "dp2add", 1, 3},
    ShaderOpcodeInfo{D3DSIO_DSX, "dsx", 1, 1},
    ShaderOpcodeInfo{D3DSIO_DSY, "dsy", 1, 1},
    ShaderOpcodeInfo{D3DSIO_TEXLDD, "texldd", 1, 4},
    ShaderOpcodeInfo{D3DSIO_SETP, "setp", 1, 2},
    ShaderOpcodeInfo{D3DSIO_TEXLDL, "texldl", 1, 2},
    ShaderOpcodeInfo{D3DSIO_BREAKP, "breakp", 0, 1},
    ShaderOpcodeInfo{D3DSIO_PHASE, "phase", 0, 0},
};
} // namespace

// Expects the opcode alone. A whole instruction token with length or control bits still set
// matches no row. The result points into the constant table, so it stays valid for the life of the
// program and is not to be freed.
const ShaderOpcodeInfo* FindShaderOpcode(DWORD opcode)
{
    for (const ShaderOpcodeInfo& info : kShaderOpcodes)
    {
        if (info.opcode == opcode)
        {
            return &info;
        }
    }
    return nullptr;
}

// Compares the whole mnemonic and minds case, so "mov" is found and "MOV" gives null.
const ShaderOpcodeInfo* FindShaderOpcodeByName(std::string_view name)
{
    for (const ShaderOpcodeInfo& info : kShaderOpcodes)
    {
        if (info.name == name)
        {
            return &info;
        }
    }
    return nullptr;
}

// Splits the token into a stage in the upper half, major in bits 8-15 and minor in bits 0-7:
// 0xFFFF0104 becomes a pixel shader of model 1.4. An unknown stage leaves the fields as they were,
// but an unknown version is stored before it is rejected, so the fields mean something only after
// true.
bool ShaderModel::FromVersionToken(DWORD token)
{
    const DWORD kind = token & 0xFFFF0000;
    if (kind != 0xFFFE0000 && kind != 0xFFFF0000)
    {
        return false;
    }
    pixel = kind == 0xFFFF0000;
    major = (token >> 8) & 0xFF;
    minor = token & 0xFF;
    switch (major)
    {
    case 1:
        return pixel ? minor <= 4 : minor <= 1;
    // Minor 1 of model 2 is the extended 2_x model, which RegisterCount gives its own column.
    case 2:
        return minor <= 1;
    case 3:
        return minor == 0;
    default:
        return false;
    }
}

DWORD ShaderModel::VersionToken() const
{
    // Gives back the token that FromVersionToken accepted for the same three fields.
    return pixel ? D3DPS_VERSION(major, minor) : D3DVS_VERSION(major, minor);
}

namespace {

// How many registers of a type each model has: vertex models vs_1_1, vs_2_0,
// vs_2_x and vs_3_0; pixel models ps_1_1 to ps_1_3, ps_1_4, ps_2_0, ps_2_x and
// ps_3_0. Types not listed have none.
struct RegisterLimits
{
    DWORD type;
    UINT vertex[4];
    UINT pixel[5];
};
// Each count is one past the highest valid register number, and zero means the model lacks the
// type. Some types share a value and so a row: the D3DSPR_OUTPUT row covers the texture coordinate
// outputs of earlier vertex models as well as o# of vs_3_0.
constexpr RegisterLimits kRegisterLimits[] = {
    {D3DSPR_TEMP, {12, 12, 32, 32}, {2, 6, 12, 32, 32}},
    {D3DSPR_INPUT, {16, 16, 16, 16}, {2, 2, 2, 2, 10}},
    {D3DSPR_CONST, {256, 256, 256, 256}, {8, 8, 32, 32, 224}},
    // a0 of vertex shaders, the texture registers t# of pixel shaders
    {D3DSPR_ADDR, {1, 1, 1, 1}, {4, 6, 8, 8, 0}},
    {D3DSPR_RASTOUT, {3, 3, 3, 0}, {0, 0, 0, 0, 0}},
    {D3DSPR_ATTROUT, {2, 2, 2, 0}, {0, 0, 0, 0, 0}},
    {D3DSPR_OUTPUT, {8, 8, 8, 12}, {0, 0, 0, 0, 0}},
    {D3DSPR_CONSTINT, {0, 16, 16, 16}, {0, 0, 0, 16, 16}},
    {D3DSPR_COLOROUT, {0, 0, 0, 0}, {0, 0, 4, 4, 4}},
    {D3DSPR_DEPTHOUT, {0, 0, 0, 0}, {0, 0, 1, 1, 1}},
    {D3DSPR_SAMPLER, {0, 0, 0, 4}, {0, 0, 16, 16, 16}},
    {D3DSPR_CONSTBOOL, {0, 16, 16, 16}, {0, 0, 0, 16, 16}},
    {D3DSPR_LOOP, {0, 1, 1, 1}, {0, 0, 0, 0, 1}},
    {D3DSPR_MISCTYPE, {0, 0, 0, 0}, {0, 0, 0, 0, 2}},
    {D3DSPR_LABEL, {0, 2048, 2048, 2048}, {0, 0, 0, 2048, 2048}},
    {D3DSPR_PREDICATE, {0, 0, 1, 1}, {0, 0, 0, 1, 1}},
};

} // namespace

// Turns the version into a column, then finds the row of the type.
UINT ShaderModel::RegisterCount(DWORD type) const
{
    const bool sm2 = major >= 2;
    const bool sm3 = major >= 3;
    const bool extended = sm3 || (major == 2 && minor == 1);
    // The model's column in the table: 1.4 stands apart from the other 1.x
    // pixel models.
    const size_t vertexColumn = sm3 ? 3 : extended ? 2 : sm2 ? 1 : 0;
    // The pixel side has one column more because 1.x is split in two, so models from 2.0 on sit
    // one to the right of their vertex column. For ps_2_x the vertex column is 2, the pixel column
    // 3, and D3DSPR_TEMP gives 32.
    const size_t pixelColumn = sm2 ? vertexColumn + 1 : minor == 4 ? 1 : 0;
    for (const RegisterLimits& limits : kRegisterLimits)
    {
        if (limits.type == type)
        {
            return pixel ? limits.pixel[pixelColumn] : limits.vertex[vertexColumn];
        }
    }
    return 0;
}

UINT ShaderModel::SourceCount(const ShaderOpcodeInfo& info) const
{
    switch (info.opcode)
    {
    case D3DSIO_TEX:
        // From model 2 on, tex takes coordinates and a sampler; in ps_1_4 only coordinates; before
        // that nothing, as the destination's number implies both.
        return major >= 2 ? 2 : (pixel && minor == 4) ? 1 : 0;
    case D3DSIO_TEXCOORD:
        return (pixel && major == 1 && minor == 4) ? 1 : 0;
    case D3DSIO_SINCOS:
        // Model 2 passes two more sources after the angle; the other models pass the angle alone.
        return major == 2 ? 3 : 1;
    default:
        return info.sources;
    }
}
