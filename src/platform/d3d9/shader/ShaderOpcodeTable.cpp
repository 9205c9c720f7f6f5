#include "platform/d3d9/shader/ShaderOpcodeTable.h"

#include <array>

namespace {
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
    return pixel ? D3DPS_VERSION(major, minor) : D3DVS_VERSION(major, minor);
}

UINT ShaderModel::RegisterCount(DWORD type) const
{
    const bool sm2 = major >= 2;
    const bool sm3 = major >= 3;
    const bool extended = sm3 || (major == 2 && minor == 1);
    if (!pixel)
    {
        switch (type)
        {
        case D3DSPR_TEMP:
            return extended ? 32 : 12;
        case D3DSPR_INPUT:
            return 16;
        case D3DSPR_CONST:
            return 256;
        case D3DSPR_ADDR:
            return 1;
        case D3DSPR_RASTOUT:
            return sm3 ? 0 : 3;
        case D3DSPR_ATTROUT:
            return sm3 ? 0 : 2;
        case D3DSPR_OUTPUT:
            return sm3 ? 12 : 8;
        case D3DSPR_CONSTINT:
        case D3DSPR_CONSTBOOL:
            return sm2 ? 16 : 0;
        case D3DSPR_LOOP:
            return sm2 ? 1 : 0;
        case D3DSPR_SAMPLER:
            return sm3 ? 4 : 0;
        case D3DSPR_LABEL:
            return sm2 ? 2048 : 0;
        case D3DSPR_PREDICATE:
            return extended ? 1 : 0;
        default:
            return 0;
        }
    }
    switch (type)
    {
    case D3DSPR_TEMP:
        return extended ? 32 : sm2 ? 12 : minor == 4 ? 6 : 2;
    case D3DSPR_INPUT:
        return sm3 ? 10 : 2;
    case D3DSPR_CONST:
        return sm3 ? 224 : sm2 ? 32 : 8;
    case D3DSPR_TEXTURE:
        return sm3 ? 0 : sm2 ? 8 : minor == 4 ? 6 : 4;
    case D3DSPR_SAMPLER:
        return sm2 ? 16 : 0;
    case D3DSPR_COLOROUT:
        return sm2 ? 4 : 0;
    case D3DSPR_DEPTHOUT:
        return sm2 ? 1 : 0;
    case D3DSPR_CONSTINT:
    case D3DSPR_CONSTBOOL:
        return extended ? 16 : 0;
    case D3DSPR_LOOP:
    case D3DSPR_MISCTYPE:
        return sm3 ? (type == D3DSPR_LOOP ? 1 : 2) : 0;
    case D3DSPR_LABEL:
        return extended ? 2048 : 0;
    case D3DSPR_PREDICATE:
        return extended ? 1 : 0;
    default:
        return 0;
    }
}

UINT ShaderModel::SourceCount(const ShaderOpcodeInfo& info) const
{
    switch (info.opcode)
    {
    case D3DSIO_TEX:
        return major >= 2 ? 2 : (pixel && minor == 4) ? 1 : 0;
    case D3DSIO_TEXCOORD:
        return (pixel && major == 1 && minor == 4) ? 1 : 0;
    case D3DSIO_SINCOS:
        return major == 2 ? 3 : 1;
    default:
        return info.sources;
    }
}
