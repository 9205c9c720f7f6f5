// The sky: the dome shades from the horizon colour to the zenith colour by
// height; the clouds blend two drifting layers through a mask; the panorama
// is the textured ring of hills around the park. In the shadow and depth
// passes the clouds and the panorama write their depth where they cover.
#include "Common.hlsl"

float4x4 WorldViewProj : WorldViewProjection;
float4 Zenith : GLOBAL = {0.0, 0.34, 0.71, 1.0};
float4 Horizon : GLOBAL = {0.62, 0.75, 0.9, 1.0};
float4 SKYDOME_COLOR : GLOBAL = {0.3, 0.5, 0.8, 1.0};
float4 SUN_LIGHT_AMBIENT : GLOBAL = {0.45, 0.45, 0.45, 1.0};
float4 SUN_LIGHT_DIFFUSE : GLOBAL = {0.6, 0.6, 0.55, 1.0};
float3 SUN_LIGHT_DIRECTION_WS : GLOBAL = {-0.5, -0.5, -0.7};
float TIME : GLOBAL = 0.0;

texture BaseMap < string NTM = "base"; >;
texture CloudLayer < string NTM = "shader"; int NTMIndex = 0; >;
texture CloudMask < string NTM = "shader"; int NTMIndex = 1; >;
sampler2D BaseSampler = sampler_state
{
    Texture = <BaseMap>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = CLAMP;
};
sampler2D CloudLayerSampler = sampler_state
{
    Texture = <CloudLayer>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};
sampler2D CloudMaskSampler = sampler_state
{
    Texture = <CloudMask>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};

struct DomeVertex
{
    float4 pos : POSITION;
    float height : TEXCOORD0;
};

struct CloudVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
    float2 maskUv : TEXCOORD1;
    float2 driftUv : TEXCOORD2;
};

struct PanoramaVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
    float4 light : COLOR0;
};

DomeVertex DomeVS(float4 pos : POSITION)
{
    DomeVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.height = saturate(pos.z / max(length(pos.xyz), 0.001));
    return o;
}

float4 DomePS(float height : TEXCOORD0) : COLOR0
{
    return lerp(Horizon, Zenith, sqrt(height));
}

float4 TintedDomePS(float height : TEXCOORD0) : COLOR0
{
    return lerp(Horizon, SKYDOME_COLOR, sqrt(height));
}

CloudVertex CloudVS(float4 pos : POSITION, float2 uv : TEXCOORD0, float2 maskUv : TEXCOORD1)
{
    CloudVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = uv + float2(TIME * 0.002, 0.0);
    o.driftUv = uv * 1.7 + float2(0.0, TIME * 0.003);
    o.maskUv = maskUv;
    return o;
}

float4 CloudPS(float2 uv : TEXCOORD0, float2 maskUv : TEXCOORD1, float2 driftUv : TEXCOORD2)
    : COLOR0
{
    float4 near = tex2D(BaseSampler, uv);
    float4 far = tex2D(CloudLayerSampler, driftUv);
    float mask = tex2D(CloudMaskSampler, maskUv).a;
    float4 cloud = lerp(near, far, 0.5);
    return float4(cloud.rgb * saturate(SUN_LIGHT_AMBIENT.rgb + SUN_LIGHT_DIFFUSE.rgb),
                  cloud.a * mask);
}

struct SkyDepthVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
    float depth : TEXCOORD1;
};

SkyDepthVertex SkyDepthVS(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    SkyDepthVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = uv;
    o.depth = o.pos.z / o.pos.w;
    return o;
}

// The clouds' mask has coordinates of its own, the second set.
SkyDepthVertex CloudDepthVS(float4 pos : POSITION, float2 maskUv : TEXCOORD1)
{
    SkyDepthVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = maskUv;
    o.depth = o.pos.z / o.pos.w;
    return o;
}

// The clouds cover where their mask does.
float4 CloudDepthPS(float2 uv : TEXCOORD0, float depth : TEXCOORD1) : COLOR0
{
    clip(tex2D(CloudMaskSampler, uv).a - 0.5);
    return DepthColor(depth);
}

// The hills cover where their texture is opaque.
float4 PanoramaDepthPS(float2 uv : TEXCOORD0, float depth : TEXCOORD1) : COLOR0
{
    clip(tex2D(BaseSampler, uv).a - 0.5);
    return DepthColor(depth);
}

PanoramaVertex PanoramaVS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0)
{
    PanoramaVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = uv;
    o.light = float4(SunLight(normal, SUN_LIGHT_DIRECTION_WS, SUN_LIGHT_AMBIENT,
                              SUN_LIGHT_DIFFUSE), 1.0);
    return o;
}

float4 PanoramaPS(float2 uv : TEXCOORD0, float4 light : COLOR0) : COLOR0
{
    float4 texel = tex2D(BaseSampler, uv);
    return float4(texel.rgb * light.rgb, texel.a);
}

technique Skydome < string shadername = "Skydome"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DomeVS();
        PixelShader = compile ps_2_0 DomePS();
        ZWriteEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
    }
}

technique Skydome2 < string shadername = "Skydome2"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DomeVS();
        PixelShader = compile ps_2_0 TintedDomePS();
        ZWriteEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
    }
}

technique Clouds < string shadername = "Clouds"; >
{
    pass
    {
        VertexShader = compile vs_2_0 CloudVS();
        PixelShader = compile ps_2_0 CloudPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZWriteEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
    }
}

technique Panorama < string shadername = "Panorama"; >
{
    pass
    {
        VertexShader = compile vs_2_0 PanoramaVS();
        PixelShader = compile ps_2_0 PanoramaPS();
        CullMode = None;
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = false;
    }
}

technique ShadowMapGeneration_Clouds < string shadername = "ShadowMapGeneration_Clouds"; >
{
    pass
    {
        VertexShader = compile vs_2_0 CloudDepthVS();
        PixelShader = compile ps_2_0 CloudDepthPS();
        AlphaBlendEnable = false;
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}

technique ShadowMapGeneration_Panorama < string shadername = "ShadowMapGeneration_Panorama"; >
{
    pass
    {
        VertexShader = compile vs_2_0 SkyDepthVS();
        PixelShader = compile ps_2_0 PanoramaDepthPS();
        AlphaBlendEnable = false;
        // The band is seen from inside as well as from the sun.
        CullMode = None;
        ZEnable = true;
        ZFunc = LessEqual;
        ZWriteEnable = true;
    }
}
