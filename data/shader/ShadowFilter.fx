// The soft shadow map's blur: 13 taps of the map along one axis at the
// offsets and weights the shadow filters set, the depths and their squares
// averaged alike.
float g_afPixelOffset[13] : GLOBAL;
float g_afPixelWeight[13] : GLOBAL;

texture ShadowSource < string NTM = "base"; >;
sampler2D ShadowSourceSampler = sampler_state
{
    Texture = <ShadowSource>;
    MinFilter = POINT;
    MagFilter = POINT;
    AddressU = CLAMP;
    AddressV = CLAMP;
};

struct ShadowFilterVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
};

ShadowFilterVertex ShadowFilterVS(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    ShadowFilterVertex o;
    o.pos = pos;
    o.uv = uv;
    return o;
}

float4 ShadowBlur(float2 uv, float2 axis)
{
    float4 sum = 0;
    for (int i = 0; i < 13; i++)
    {
        sum += tex2D(ShadowSourceSampler, uv + axis * g_afPixelOffset[i]) * g_afPixelWeight[i];
    }
    return sum;
}

float4 ShadowBlurHPS(float2 uv : TEXCOORD0) : COLOR0
{
    return ShadowBlur(uv, float2(1, 0));
}

float4 ShadowBlurVPS(float2 uv : TEXCOORD0) : COLOR0
{
    return ShadowBlur(uv, float2(0, 1));
}

technique ShadowMapGeneration_FilterH < string shadername = "ShadowMapGeneration_FilterH"; >
{
    pass
    {
        VertexShader = compile vs_2_0 ShadowFilterVS();
        PixelShader = compile ps_2_0 ShadowBlurHPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = false;
    }
}

technique ShadowMapGeneration_FilterV < string shadername = "ShadowMapGeneration_FilterV"; >
{
    pass
    {
        VertexShader = compile vs_2_0 ShadowFilterVS();
        PixelShader = compile ps_2_0 ShadowBlurVPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = false;
    }
}
