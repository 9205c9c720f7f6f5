// Three implementations of "Passes": the first needs pixel shader 3.0, the
// second runs two passes, the third none.
float4 Tint : GLOBAL = {1.0, 1.0, 1.0, 1.0};

float4 VS(float4 pos : POSITION) : POSITION
{
    return pos;
}

float4 PS() : COLOR0
{
    return Tint;
}

technique Modern < string shadername = "Passes"; int implementation = 0; >
{
    pass
    {
        VertexShader = compile vs_2_0 VS();
        PixelShader = compile ps_3_0 PS();
    }
}

technique TwoPasses < string shadername = "Passes"; int implementation = 1; >
{
    pass First
    {
        VertexShader = compile vs_2_0 VS();
        PixelShader = compile ps_2_0 PS();
    }
    pass Second
    {
        VertexShader = compile vs_2_0 VS();
        PixelShader = compile ps_2_0 PS();
        AlphaBlendEnable = true;
    }
}

technique Empty < string shadername = "Passes"; int implementation = 2; >
{
}
