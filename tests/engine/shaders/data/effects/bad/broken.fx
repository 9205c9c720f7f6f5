float4 Tint : GLOBAL;

technique Broken
{
    pass
    {
        VertexShader = compile vs_2_0 Missing(;
    }
}
