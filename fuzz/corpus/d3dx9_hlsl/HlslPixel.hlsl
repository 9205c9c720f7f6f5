sampler2D BaseMap : register(s0);
struct PIn { float4 col : COLOR0; float2 uv : TEXCOORD0; };
float4 main(PIn i) : COLOR0
{
    return tex2D(BaseMap, i.uv) * i.col;
}
