// Screen filters and the selection outline's composite. The filters sum 13
// taps of their input along one axis, at the offsets and weights the filter
// effects set; the sum's magnitude is kept so that an edge kernel marks both
// sides of an edge. "BlurYAdd" and "BlurXAdd" add their result to the target.
// "Highlight_PostFX" turns the outline mask's red (focused) and green
// (hovered) into the selection and highlight colours over the picture.
float g_afPixelOffset[13] : GLOBAL;
float g_afPixelWeight[13] : GLOBAL;
float3 HighLightColor0 : GLOBAL = {1.0, 1.0, 0.0};
float3 HighLightColor1 : GLOBAL = {0.0, 1.0, 1.0};

texture Source < string NTM = "base"; >;
sampler2D SourceSampler = sampler_state
{
    Texture = <Source>;
    MinFilter = POINT;
    MagFilter = POINT;
    AddressU = CLAMP;
    AddressV = CLAMP;
};

struct FilterVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
};

FilterVertex FilterVS(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    FilterVertex o;
    o.pos = pos;
    o.uv = uv;
    return o;
}

float4 FilterAlong(float2 uv, float2 axis)
{
    float4 sum = 0;
    for (int i = 0; i < 13; i++)
    {
        sum += tex2D(SourceSampler, uv + axis * g_afPixelOffset[i]) * g_afPixelWeight[i];
    }
    return abs(sum);
}

float4 FilterXPS(float2 uv : TEXCOORD0) : COLOR0
{
    return FilterAlong(uv, float2(1, 0));
}

float4 FilterYPS(float2 uv : TEXCOORD0) : COLOR0
{
    return FilterAlong(uv, float2(0, 1));
}

float4 OutlinePS(float2 uv : TEXCOORD0) : COLOR0
{
    float4 mask = saturate(tex2D(SourceSampler, uv));
    float3 colour = HighLightColor0 * mask.r + HighLightColor1 * mask.g;
    float weight = max(mask.r, mask.g);
    return float4(colour / max(weight, 0.0001), weight);
}

technique BlurX < string shadername = "BlurX"; >
{
    pass
    {
        VertexShader = compile vs_2_0 FilterVS();
        PixelShader = compile ps_2_0 FilterXPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = false;
    }
}

technique BlurXAdd < string shadername = "BlurXAdd"; >
{
    pass
    {
        VertexShader = compile vs_2_0 FilterVS();
        PixelShader = compile ps_2_0 FilterXPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique BlurY < string shadername = "BlurY"; >
{
    pass
    {
        VertexShader = compile vs_2_0 FilterVS();
        PixelShader = compile ps_2_0 FilterYPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = false;
    }
}

technique BlurYAdd < string shadername = "BlurYAdd"; >
{
    pass
    {
        VertexShader = compile vs_2_0 FilterVS();
        PixelShader = compile ps_2_0 FilterYPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
    }
}

technique Highlight_PostFX < string shadername = "Highlight_PostFX"; >
{
    pass
    {
        VertexShader = compile vs_2_0 FilterVS();
        PixelShader = compile ps_2_0 OutlinePS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
    }
}
