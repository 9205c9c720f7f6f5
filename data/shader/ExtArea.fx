// The exterior area: the ground ring beyond the park's edge, textured with
// the park's ground and lit by the sun, fading into the fog.
#include "Common.hlsl"

float4x4 WorldViewProj : WorldViewProjection;
float3 SUN_LIGHT_DIRECTION_WS : GLOBAL = {-0.5, -0.5, -0.7};
float4 SUN_LIGHT_AMBIENT : GLOBAL = {0.45, 0.45, 0.45, 1.0};
float4 SUN_LIGHT_DIFFUSE : GLOBAL = {0.6, 0.6, 0.55, 1.0};
float3 CAMERA_POS_WS : GLOBAL = {0.0, 0.0, 0.0};
float4 Horizon : GLOBAL = {0.62, 0.75, 0.9, 1.0};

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

struct RingVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
    float4 light : COLOR0;
    float distance : TEXCOORD1;
};

RingVertex RingVS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0)
{
    RingVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = uv;
    o.light = float4(SunLight(normal, SUN_LIGHT_DIRECTION_WS, SUN_LIGHT_AMBIENT,
                              SUN_LIGHT_DIFFUSE), 1.0);
    o.distance = length(pos.xyz - CAMERA_POS_WS);
    return o;
}

float4 RingPS(float2 uv : TEXCOORD0, float4 light : COLOR0, float distance : TEXCOORD1) : COLOR0
{
    float3 color = tex2D(BaseSampler, uv).rgb * light.rgb;
    return float4(Fogged(color, Horizon.rgb, distance, 8000.0, 30000.0), 1.0);
}

technique ExtArea < string shadername = "ExtArea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 RingVS();
        PixelShader = compile ps_2_0 RingPS();
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}
