// The mirror water: the mirror camera's picture of the scene projected onto
// the water plane, rippled by two normal maps drifting with time and mixed
// with the water colour by how steeply the eye looks at the surface.
// "Reflection" shows the still mirror, "WaterReflection" the rippled one with
// the sun's glint, and "WaterDepth" writes the plane's depth for the depth pass.
#include "Common.hlsl"

float4x4 WorldViewProj : WorldViewProjection;
float4x4 World : World;
// The mirror camera's world-to-screen matrix.
float4x4 matWorldViewWater : GLOBAL;
float4 EW_WATER_COLOR : GLOBAL = {0.24, 0.63, 0.78, 1.0};
float3 SUN_LIGHT_DIRECTION_WS : GLOBAL = {-0.5, -0.5, -0.7};
float4 SUN_LIGHT_AMBIENT : GLOBAL = {0.45, 0.45, 0.45, 1.0};
float4 SUN_LIGHT_DIFFUSE : GLOBAL = {0.6, 0.6, 0.55, 1.0};
float4 SUN_LIGHT_SPECULAR : GLOBAL = {0.8, 0.8, 0.7, 1.0};
float3 CAMERA_POS_WS : GLOBAL = {0.0, 0.0, 0.0};
float3 WIND_AND_TIME : GLOBAL = {0.4, 0.7, 0.0};
float WaterPower : GLOBAL = 256.0;
float WaterGloss : GLOBAL = 1.0;
float WaterAlpha : GLOBAL = 0.8;
float g_NormTLyr0Scale : GLOBAL = 2.3;
float2 g_NormTLyr0DirNSpeed : GLOBAL = {0.01, 0.0};
float g_NormLyr0Factor : GLOBAL = 0.5;
float g_NormTLyr1Scale : GLOBAL = 1.3;
float2 g_NormTLyr1DirNSpeed : GLOBAL = {0.0, 0.01};
float g_NormLyr1Factor : GLOBAL = 0.5;
float g_ReflScale : GLOBAL = 0.05;
float g_NormStrength : GLOBAL = 1.0;
// Share of the mirror seen straight down (r0) and at a grazing angle (r1).
float r0 : GLOBAL = 0.02;
float r1 : GLOBAL = 1.0;

texture Mirror < string NTM = "base"; >;
sampler2D MirrorSampler = sampler_state
{
    Texture = <Mirror>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP;
    AddressV = CLAMP;
};

texture Normal0 < string NTM = "shader"; int NTMIndex = 1; >;
sampler2D Normal0Sampler = sampler_state
{
    Texture = <Normal0>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};

texture Normal1 < string NTM = "shader"; int NTMIndex = 2; >;
sampler2D Normal1Sampler = sampler_state
{
    Texture = <Normal1>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    MipFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};

struct MirrorVertex
{
    float4 pos : POSITION;
    float4 mirror : TEXCOORD0;
    float4 ripple : TEXCOORD1;
    float3 toEye : TEXCOORD2;
};

MirrorVertex MirrorVS(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    MirrorVertex o;
    o.pos = mul(pos, WorldViewProj);
    float4 world = mul(pos, World);
    o.mirror = mul(world, matWorldViewWater);
    float time = WIND_AND_TIME.z;
    o.ripple.xy = uv * g_NormTLyr0Scale + g_NormTLyr0DirNSpeed * time;
    o.ripple.zw = uv * g_NormTLyr1Scale + g_NormTLyr1DirNSpeed * time;
    o.toEye = CAMERA_POS_WS - world.xyz;
    return o;
}

// The mirror picture at the screen position of the mirror camera, moved by offset.
float3 MirrorColor(float4 mirror, float2 offset)
{
    float2 screen = mirror.xy / max(mirror.w, 0.0001);
    float2 uv = float2(screen.x * 0.5 + 0.5, 0.5 - screen.y * 0.5) + offset;
    return tex2D(MirrorSampler, uv).rgb;
}

// The mirror's share seen along the eye direction: r0 looking straight down, r1 at a grazing angle.
float MirrorShare(float3 normal, float3 toEye)
{
    float facing = saturate(dot(normal, normalize(toEye)));
    return lerp(r1, r0, facing);
}

float4 StillPS(float4 mirror : TEXCOORD0, float3 toEye : TEXCOORD2) : COLOR0
{
    float3 water = EW_WATER_COLOR.rgb * SunLight(float3(0.0, 0.0, 1.0), SUN_LIGHT_DIRECTION_WS,
                                                 SUN_LIGHT_AMBIENT, SUN_LIGHT_DIFFUSE);
    float share = MirrorShare(float3(0.0, 0.0, 1.0), toEye);
    return float4(lerp(water, MirrorColor(mirror, 0.0), share), WaterAlpha);
}

float4 RippledPS(float4 mirror : TEXCOORD0, float4 ripple : TEXCOORD1,
                 float3 toEye : TEXCOORD2) : COLOR0
{
    float3 bump = (tex2D(Normal0Sampler, ripple.xy).rgb * 2.0 - 1.0) * g_NormLyr0Factor +
                  (tex2D(Normal1Sampler, ripple.zw).rgb * 2.0 - 1.0) * g_NormLyr1Factor;
    float3 normal = normalize(float3(bump.xy * g_NormStrength, 1.0));
    float3 water = EW_WATER_COLOR.rgb *
                   SunLight(normal, SUN_LIGHT_DIRECTION_WS, SUN_LIGHT_AMBIENT, SUN_LIGHT_DIFFUSE);
    float3 reflected = MirrorColor(mirror, normal.xy * g_ReflScale);
    float3 halfway = normalize(normalize(toEye) - normalize(SUN_LIGHT_DIRECTION_WS));
    float shine = pow(saturate(dot(normal, halfway)), WaterPower) * WaterGloss;
    float3 color = lerp(water, reflected, MirrorShare(normal, toEye));
    return float4(saturate(color + SUN_LIGHT_SPECULAR.rgb * shine), WaterAlpha);
}

struct DepthVertex
{
    float4 pos : POSITION;
    float depth : TEXCOORD1;
};

DepthVertex DepthVS(float4 pos : POSITION)
{
    DepthVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.depth = o.pos.z / o.pos.w;
    return o;
}

float4 DepthPS(float depth : TEXCOORD1) : COLOR0
{
    return DepthColor(depth);
}

technique Reflection < string shadername = "Reflection"; >
{
    pass
    {
        VertexShader = compile vs_2_0 MirrorVS();
        PixelShader = compile ps_2_0 StillPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZWriteEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
    }
}

technique WaterReflection < string shadername = "WaterReflection"; >
{
    pass
    {
        VertexShader = compile vs_2_0 MirrorVS();
        PixelShader = compile ps_2_0 RippledPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZWriteEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
    }
}

technique WaterDepth < string shadername = "WaterDepth"; >
{
    pass
    {
        VertexShader = compile vs_2_0 DepthVS();
        PixelShader = compile ps_2_0 DepthPS();
        AlphaBlendEnable = false;
        ZWriteEnable = true;
        ZEnable = true;
        ZFunc = LessEqual;
    }
}
