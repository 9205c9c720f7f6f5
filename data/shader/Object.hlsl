// The objects' parameters and the vertex and pixel functions their effects
// share: sun-lit textured or vertex-coloured models tinted by their base
// colour, the selection highlight, the depth of the shadow map and the
// pick colour.
#include "Common.hlsl"

float4x4 WorldViewProj : WorldViewProjection;
float4x4 World : World;
float3 SUN_LIGHT_DIRECTION_WS : GLOBAL = {-0.5, -0.5, -0.7};
float4 SUN_LIGHT_AMBIENT : GLOBAL = {0.45, 0.45, 0.45, 1.0};
float4 SUN_LIGHT_DIFFUSE : GLOBAL = {0.6, 0.6, 0.55, 1.0};
float3 SelectionColor : GLOBAL = {1.0, 0.85, 0.2};
// The colour of the object's own texture set (the player's colouring), white
// when it has none.
float4 ColorBase : GLOBAL = {1.0, 1.0, 1.0, 1.0};
// Set while the selection outline draws its mask: the highlight is one solid colour.
bool ColorSolid : GLOBAL = false;

texture BaseMap < string NTM = "base"; >;
sampler2D BaseSampler = sampler_state
{
    Texture = <BaseMap>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};

struct LitVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
    float4 light : COLOR0;
    float4 color : COLOR1;
};

struct DepthVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
    float depth : TEXCOORD1;
};

LitVertex LitVS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0,
                float4 color : COLOR0)
{
    LitVertex o;
    o.color = color;
    o.pos = mul(pos, WorldViewProj);
    float3 worldNormal = mul(float4(normal, 0.0), World).xyz;
    o.light = float4(SunLight(worldNormal, SUN_LIGHT_DIRECTION_WS, SUN_LIGHT_AMBIENT,
                              SUN_LIGHT_DIFFUSE), 1.0);
    o.uv = uv;
    return o;
}

float4 TexturedPS(float2 uv : TEXCOORD0, float4 light : COLOR0) : COLOR0
{
    float4 texel = tex2D(BaseSampler, uv);
    return float4(texel.rgb * ColorBase.rgb * light.rgb, texel.a);
}

float4 UntexturedPS(float4 light : COLOR0, float4 color : COLOR1) : COLOR0
{
    return float4(color.rgb * ColorBase.rgb * light.rgb, color.a);
}

float4 HighlightPS(float2 uv : TEXCOORD0, float4 light : COLOR0) : COLOR0
{
    float4 texel = tex2D(BaseSampler, uv);
    if (ColorSolid)
    {
        return float4(SelectionColor, 1.0);
    }
    return float4(saturate(texel.rgb * light.rgb + SelectionColor * 0.35), texel.a);
}

DepthVertex DepthVS(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    DepthVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = uv;
    o.depth = o.pos.z / o.pos.w;
    return o;
}

float4 TexturedDepthPS(float2 uv : TEXCOORD0, float depth : TEXCOORD1) : COLOR0
{
    clip(tex2D(BaseSampler, uv).a - 0.5);
    return DepthColor(depth);
}

float4 DepthPS(float depth : TEXCOORD1) : COLOR0
{
    return DepthColor(depth);
}

float4 PickColor : GLOBAL = {0.0, 0.0, 0.0, 1.0};

// Picking reads the texture unfiltered, so that cut-out edges stay sharp.
sampler2D PickSampler = sampler_state
{
    Texture = <BaseMap>;
    MinFilter = POINT;
    MagFilter = POINT;
    AddressU = WRAP;
    AddressV = WRAP;
};

float4 TexturedPickPS(float2 uv : TEXCOORD0) : COLOR0
{
    clip(tex2D(PickSampler, uv).a - 0.5);
    return PickColor;
}

float4 PickPS() : COLOR0
{
    return PickColor;
}
