// The water surface: the water colour, lit by the sun and rippled by the
// noise map drifting with the wind and time; the fall-back form draws the
// plain colour for devices without the full effect. The billows and advanced
// forms draw as the primary one, the form without bumps as the fall-back.
#include "Common.hlsl"

float4x4 WorldViewProj : WorldViewProjection;
float4 EW_WATER_COLOR : GLOBAL = {0.24, 0.63, 0.78, 1.0};
float3 SUN_LIGHT_DIRECTION_WS : GLOBAL = {-0.5, -0.5, -0.7};
float4 SUN_LIGHT_AMBIENT : GLOBAL = {0.45, 0.45, 0.45, 1.0};
float4 SUN_LIGHT_DIFFUSE : GLOBAL = {0.6, 0.6, 0.55, 1.0};
float4 SUN_LIGHT_SPECULAR : GLOBAL = {0.8, 0.8, 0.7, 1.0};
float3 CAMERA_POS_WS : GLOBAL = {0.0, 0.0, 0.0};
float3 WIND_AND_TIME : GLOBAL = {0.4, 0.7, 0.0};
float WaterPower : GLOBAL = 256.0;
float WaterGloss : GLOBAL = 1.0;
float g_NormTLyr0Scale : GLOBAL = 2.3;

texture Noise < string NTM = "shader"; int NTMIndex = 0; >;
sampler2D NoiseSampler = sampler_state
{
    Texture = <Noise>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = WRAP;
    AddressV = WRAP;
};

struct WaterVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
    float3 toEye : TEXCOORD1;
};

WaterVertex WaterVS(float4 pos : POSITION)
{
    WaterVertex o;
    o.pos = mul(pos, WorldViewProj);
    o.uv = pos.xy * 0.001 * g_NormTLyr0Scale + WIND_AND_TIME.xy * WIND_AND_TIME.z * 0.01;
    o.toEye = CAMERA_POS_WS - pos.xyz;
    return o;
}

float4 WaterPS(float2 uv : TEXCOORD0, float3 toEye : TEXCOORD1) : COLOR0
{
    float3 ripple = tex2D(NoiseSampler, uv).rgb * 2.0 - 1.0;
    float3 normal = normalize(float3(ripple.xy * 0.3, 1.0));
    float3 light = SunLight(normal, SUN_LIGHT_DIRECTION_WS, SUN_LIGHT_AMBIENT, SUN_LIGHT_DIFFUSE);
    float3 halfway = normalize(normalize(toEye) - normalize(SUN_LIGHT_DIRECTION_WS));
    float shine = pow(saturate(dot(normal, halfway)), WaterPower) * WaterGloss;
    return float4(saturate(EW_WATER_COLOR.rgb * light + SUN_LIGHT_SPECULAR.rgb * shine),
                  EW_WATER_COLOR.a * 0.7);
}

float4 FallBackVS(float4 pos : POSITION) : POSITION
{
    return mul(pos, WorldViewProj);
}

float4 FallBackPS() : COLOR0
{
    return float4(EW_WATER_COLOR.rgb * saturate(SUN_LIGHT_AMBIENT.rgb + SUN_LIGHT_DIFFUSE.rgb),
                  0.7);
}

technique EW_SHADER_PRIMARY < string shadername = "EW_SHADER_PRIMARY"; >
{
    pass
    {
        VertexShader = compile vs_2_0 WaterVS();
        PixelShader = compile ps_2_0 WaterPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZWriteEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
    }
}

technique EW_SHADER_FALL_BACK < string shadername = "EW_SHADER_FALL_BACK"; >
{
    pass
    {
        VertexShader = compile vs_2_0 FallBackVS();
        PixelShader = compile ps_2_0 FallBackPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZWriteEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
    }
}

technique EW_SHADER_PRIMARY_BILLOWS < string shadername = "EW_SHADER_PRIMARY_BILLOWS"; >
{
    pass
    {
        VertexShader = compile vs_2_0 WaterVS();
        PixelShader = compile ps_2_0 WaterPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZWriteEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
    }
}

technique EW_SHADER_PRIMARY_BILLOWS_ADVANCED < string shadername = "EW_SHADER_PRIMARY_BILLOWS_ADVANCED"; >
{
    pass
    {
        VertexShader = compile vs_2_0 WaterVS();
        PixelShader = compile ps_2_0 WaterPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZWriteEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
    }
}

technique EW_SHADER_PRIMARY_ADVANCED < string shadername = "EW_SHADER_PRIMARY_ADVANCED"; >
{
    pass
    {
        VertexShader = compile vs_2_0 WaterVS();
        PixelShader = compile ps_2_0 WaterPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZWriteEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
    }
}

technique EW_SHADER_PRIMARY_NO_BUMP < string shadername = "EW_SHADER_PRIMARY_NO_BUMP"; >
{
    pass
    {
        VertexShader = compile vs_2_0 FallBackVS();
        PixelShader = compile ps_2_0 FallBackPS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZWriteEnable = false;
        ZEnable = true;
        ZFunc = LessEqual;
    }
}
