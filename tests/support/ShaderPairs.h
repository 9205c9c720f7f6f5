#pragma once
// Shader pairs that draw a textured quad: position times WorldViewProj
// (registers c0-c3, column-major as HLSL keeps it), the colour from c4 (the
// tint), texture coordinates 0, sampler 0 modulated by the colour. The same
// picture from HLSL and from each assembly pair.

namespace shader_pairs {
inline constexpr const char* kHlslVertex = R"(float4x4 WorldViewProj : register(c0);
float4 Tint;
struct VIn { float4 pos : POSITION; float2 uv : TEXCOORD0; };
struct VOut { float4 pos : POSITION; float4 col : COLOR0; float2 uv : TEXCOORD0; };
VOut main(VIn v)
{
    VOut o;
    o.pos = mul(v.pos, WorldViewProj);
    o.col = Tint;
    o.uv = v.uv;
    return o;
}
)";

inline constexpr const char* kHlslPixel = R"(sampler2D BaseMap : register(s0);
struct PIn { float4 col : COLOR0; float2 uv : TEXCOORD0; };
float4 main(PIn i) : COLOR0
{
    return tex2D(BaseMap, i.uv) * i.col;
}
)";

inline constexpr const char* kAsmVertex11 = R"(vs_1_1
dcl_position v0
dcl_texcoord0 v1
m4x4 oPos, v0, c0   // c0-c3: the transposed WorldViewProj
mov oD0, c4
mov oT0, v1
)";

inline constexpr const char* kAsmPixel11 = R"(ps_1_1
tex t0
mul r0, t0, v0
)";

inline constexpr const char* kAsmVertex20 = R"(vs_2_0
dcl_position v0
dcl_texcoord0 v1
dp4 oPos.x, v0, c0
dp4 oPos.y, v0, c1
dp4 oPos.z, v0, c2
dp4 oPos.w, v0, c3
mov oD0, c4
mov oT0.xy, v1
)";

inline constexpr const char* kAsmPixel20 = R"(ps_2_0
dcl v0
dcl t0.xy
dcl_2d s0
texld r0, t0, s0
mul r0, r0, v0
mov oC0, r0
)";
} // namespace shader_pairs
