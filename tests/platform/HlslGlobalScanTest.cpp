/*
 * Runs a table of HLSL snippets through HlslGlobalScan::FindConflict and checks both its answer
 * and the name it hands back. The rows with a name redeclare a global as another type; the null
 * rows hold look-alikes that must pass, such as same-type repeats, locals and parameters that
 * reuse a global's name, a prototype with its definition, and declarations inside comments.
 */
#include "platform/d3dx9/shaders/HlslGlobalScan.h"

#include <gtest/gtest.h>

TEST(HlslGlobalScan, FindsGlobalsRedeclaredWithAnotherType)
{
    const struct
    {
        const char* source;
        const char* conflict; // null: none
    } cases[] = {
        {"sampler p; float p;", "p"},
        {"sampler2D p; float4 p;", "p"},
        {"float4 p; float4x4 p;", "p"},
        {"int main; float main;", "main"},
        {"struct S { float a; }; S p; float p;", "p"},
        {"float a, b; int b;", "b"},
        {"float4 main(float4 p : POSITION) : POSITION { return p; }\nfloat main;", "main"},
        {"float p; float p;", nullptr},
        {"float4x4 M : register(c0); float4 Tint;\n"
         "float4 main(float4 p : POSITION, float2 t : TEXCOORD0) : POSITION\n"
         "{ float4 M2 = p; int Tint = 0; return mul(p, M) + Tint; }",
         nullptr},
        {"float f(float x); float f(float x) { return x; } float2 g(float2 f) { return f; }",
         nullptr},
        {"sampler s = sampler_state { Texture = <t>; }; float4 main() : COLOR { return 0; }",
         nullptr},
        {"cbuffer B { float a; } float4 main() : COLOR { float a = 1; return a; }", nullptr},
        {"// float p;\n/* int p; */\n#define p q\nfloat p;", nullptr},
    };
    for (const auto& c : cases)
    {
        std::string name;
        EXPECT_EQ(HlslGlobalScan::FindConflict(c.source, name), c.conflict != nullptr) << c.source;
        // A null conflict must not reach the comparison, since comparing a std::string with a null
        // pointer is undefined.
        if (c.conflict)
        {
            EXPECT_EQ(name, c.conflict) << c.source;
        }
    }
}
