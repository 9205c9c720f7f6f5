// A technique that animates with the geometry's time.
float Time : time;

float4 VS(float4 pos : POSITION) : POSITION
{
    return pos * Time;
}

technique Timed
{
    pass
    {
        VertexShader = compile vs_2_0 VS();
    }
}
