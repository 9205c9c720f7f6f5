#pragma once
// The states an effect's passes and sampler_state blocks may assign, by the
// names effect files use (case-insensitive), and the named values each kind
// of state takes ("SrcAlpha", "Linear", "CCW", ...).

#include "platform/d3dx9/effects/EffectData.h"

#include <string_view>

enum class FxValueKind
{
    Number,
    Float, // numbers are passed as the bits of a float
    Bool,
    Blend,
    BlendOp,
    Compare,
    Cull,
    Fill,
    Shade,
    StencilOp,
    FogMode,
    ZBuffer,
    MaterialSource,
    VertexBlend,
    ColorWrite,
    TextureOp,
    TextureArg,
    TransformFlags,
    Address,
    Filter
};

struct FxStateInfo
{
    EffectStateKind kind;
    DWORD state;
    FxValueKind values;
};

class FxStateTable
{
public:
    // Null for a name that is no render, texture-stage or sampler state.
    static const FxStateInfo* FindState(std::string_view name);
    // A named value of the kind; "true" and "false" serve every kind.
    static bool FindValue(FxValueKind kind, std::string_view name, DWORD& value);
};
