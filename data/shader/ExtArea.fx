// The exterior area: the ground ring beyond the park's edge, the park's ground
// texture blended towards ice by the snow cover, lit by the ground light the
// exterior area hands over, fading out at its rim. It takes no fog: the park's
// own ground takes none, and a fogged ring left the park a square in a pale void.
#include "Common.hlsl"

float4x4 WorldViewProj : WorldViewProjection;
float4 LIGHT_COLOR : GLOBAL = {1.0, 1.0, 1.0, 1.0};
float TEX_BLEND_FACTOR : GLOBAL = 0.0;

// The ground texture and the ice the snow blends to are the ring's shader maps 0 and 1.
texture GroundMap < string NTM = "shader"; int NTMIndex = 0; >;
texture IceMap < string NTM = "shader"; int NTMIndex = 1; >;
sampler2D GroundSampler = sampler_state
{
    Texture = <GroundMap>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
sampler2D IceSampler = sampler_state
{
    Texture = <IceMap>;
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
    float4 color : COLOR0;
};

struct RingDepthVertex
{
    float4 pos : POSITION;
    float depth : TEXCOORD0;
};

RingVertex RingVS(float4 pos : POSITION, float4 color : COLOR0, float2 uv : TEXCOORD0)
{
    RingVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = uv;
    o.color = color;
    return o;
}

float4 RingPS(float2 uv : TEXCOORD0, float4 color : COLOR0) : COLOR0
{
    float3 ground = lerp(tex2D(GroundSampler, uv).rgb, tex2D(IceSampler, uv).rgb,
                         saturate(TEX_BLEND_FACTOR));
    float3 lit = ground * LIGHT_COLOR.rgb;
    return float4(lit, color.a);
}

RingDepthVertex RingDepthVS(float4 pos : POSITION)
{
    RingDepthVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.depth = o.pos.z / o.pos.w;
    return o;
}

float4 RingDepthPS(float depth : TEXCOORD0) : COLOR0
{
    return DepthColor(depth);
}

technique ExtArea < string shadername = "ExtArea"; >
{
    pass
    {
        VertexShader = compile vs_2_0 RingVS();
        PixelShader = compile ps_2_0 RingPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique ShadowMapGeneration_ExtAreaGround < string shadername = "ShadowMapGeneration_ExtAreaGround"; >
{
    pass
    {
        VertexShader = compile vs_2_0 RingDepthVS();
        PixelShader = compile ps_2_0 RingDepthPS();
        AlphaBlendEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}
