// Parameters of every source the engine knows: predefined matrices in both
// storages, a global and an attribute vector, a ranged float, textures of
// the object's maps and bare ones, and a value no technique reads.
float4x4 WvpColumns : WorldViewProjection;
row_major float4x4 WvpRows : WorldViewProjection;
float4x4 ViewColumns : ViewI;
row_major float4x4 ViewRows : ViewI;
float4 Tint : GLOBAL = {1.0, 0.5, 0.25, 1.0};
float4 Shade : global = {0.5, 0.5, 0.5, 1.0};
float Scale < float UIMin = 0.0; float UIMax = 4.0; > = 1.0;
float Unread = 3.0;
texture BaseMap < string NTM = "base"; >;
texture FirstMap;
texture SecondMap;

sampler2D BaseSampler = sampler_state { Texture = <BaseMap>; };
sampler2D FirstSampler = sampler_state { Texture = <FirstMap>; };
sampler2D SecondSampler = sampler_state { Texture = <SecondMap>; };

struct VSOut
{
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
};

VSOut VS(float4 pos : POSITION, float2 uv : TEXCOORD0)
{
    VSOut o;
    o.pos = mul(pos, WvpColumns) + mul(pos, WvpRows) + mul(pos, ViewColumns) +
            mul(pos, ViewRows);
    o.uv = uv * Scale;
    return o;
}

float4 PS(float2 uv : TEXCOORD0) : COLOR0
{
    return (tex2D(BaseSampler, uv) + tex2D(FirstSampler, uv) + tex2D(SecondSampler, uv)) *
           Tint * Shade;
}

technique Main < string shadername = "Params"; string description = "every source"; >
{
    pass
    {
        VertexShader = compile vs_2_0 VS();
        PixelShader = compile ps_2_0 PS();
    }
}
