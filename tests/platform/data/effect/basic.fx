// Two techniques over one vertex shader: parameters of every kind,
// annotations, a sampler, and passes that assign states.
float4x4 WorldViewProjection : WorldViewProjection < string UIName = "wvp"; >;
row_major float4x3 ViewRows : ViewI;
float4x3 ViewColumns : ViewI;
float4 Tint : GLOBAL = {0.5, 0.25, 1.0, 1.0};
float Scale : global < float UIMin = 0.0; float UIMax = 2.0; > = 2.0;
bool Unused = true;
texture BaseMap < string NTM = "base"; >;
texture DetailMap;
string Note = "hello";

sampler2D BaseSampler = sampler_state
{
    Texture = <BaseMap>;
    MinFilter = Linear;
    AddressU = Clamp;
};

struct VSOut
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
};

VSOut VS(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    VSOut o;
    o.pos = mul(pos, WorldViewProjection);
    o.pos.xyz += mul(pos, ViewRows) + mul(pos, ViewColumns);
    o.uv = uv * Scale;
    return o;
}

float4 PS(float2 uv : TEXCOORD0) : COLOR0
{
    return tex2D(BaseSampler, uv) * Tint;
}

float4 PlainPS(float2 uv : TEXCOORD0) : COLOR0
{
    return Tint;
}

technique Textured < string shadername = "Fancy"; int implementation = 0; >
{
    pass P0 < bool flag = true; >
    {
        VertexShader = compile vs_2_0 VS();
        PixelShader = compile ps_2_0 PS();
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        CullMode = None;
        ColorOp[1] = Modulate;
        Texture[2] = <DetailMap>;
    }
    pass P1
    {
        VertexShader = compile vs_2_0 VS();
        PixelShader = compile ps_2_0 PlainPS();
        ZWriteEnable = false;
    }
}

technique Plain
{
    pass
    {
        VertexShader = compile vs_2_0 VS();
        PixelShader = compile ps_3_0 PlainPS();
    }
}
