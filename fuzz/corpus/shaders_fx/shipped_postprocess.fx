// Post-processing: "Simple" copies the rendered frame onto the screen.
texture Frame < string NTM = "base"; >;
sampler2D FrameSampler = sampler_state
{
    Texture = <Frame>;
    MinFilter = POINT;
    MagFilter = POINT;
    AddressU = CLAMP;
    AddressV = CLAMP;
};

struct ScreenVertex
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
};

ScreenVertex ScreenVS(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    ScreenVertex o;
    o.pos = pos;
    o.uv = uv;
    return o;
}

float4 CopyPS(float2 uv : TEXCOORD0) : COLOR0
{
    return tex2D(FrameSampler, uv);
}

technique Simple < string shadername = "Simple"; >
{
    pass
    {
        VertexShader = compile vs_2_0 ScreenVS();
        PixelShader = compile ps_2_0 CopyPS();
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
    }
}
