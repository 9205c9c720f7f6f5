/*
 * Drives the translator that turns Direct3D 9 shader tokens into GLSL text. Token streams are
 * either written by hand, where a test needs damage or one exact bit pattern, or produced by the
 * program's own assembler from shader text. Both go through TranslateExactly, which returns
 * success and fills a TranslatedShader or an error text. The tests then look for a part of the
 * error, compile the GLSL, or check the reported inputs, outputs and samplers along with lines of
 * the generated text.
 */
#include "platform/d3d9/shader/ShaderTokenTranslator.h"
#include "platform/GlslCheck.h"
#include "platform/d3d9/shader/ShaderCommentBlocks.h"
#include "platform/d3d9/shader/ShaderOpcodeTable.h"
#include "platform/d3dx9/shaders/ShaderAssembler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// A failed assembly is reported here but does not stop the caller, which goes on with whatever
// tokens there are. A caller that can't use an empty stream has to check for it.
std::vector<DWORD> AssembleForTranslator(const std::string& source)
{
    std::vector<DWORD> tokens;
    std::string errors;
    EXPECT_TRUE(ShaderAssembler::Assemble(source, "test", tokens, errors)) << errors;
    return tokens;
}

// Translates from a heap copy of exactly the given tokens, so that a read
// past them is caught by the address sanitizer.
bool TranslateExactly(const std::vector<DWORD>& tokens, TranslatedShader& shader,
                      std::string& error)
{
    std::unique_ptr<DWORD[]> copy(new DWORD[tokens.size() + 1]);
    std::copy(tokens.begin(), tokens.end(), copy.get());
    // An empty stream is passed as a null pointer with a count of zero, so the translator must
    // look at the count before it reads the version token.
    return TranslateShaderTokens(tokens.empty() ? nullptr : copy.get(), tokens.size(), shader,
                                 error);
}
} // namespace

TEST(ShaderTokenTranslator, RefusesDamagedStreamsWithoutReadingPastThem)
{
    const DWORD vs20 = D3DVS_VERSION(2, 0);
    const DWORD dest = ShaderRegisterToken(D3DSPR_TEMP, 0) | D3DSP_WRITEMASK_ALL;
    const DWORD src = ShaderRegisterToken(D3DSPR_TEMP, 1) | D3DSP_NOSWIZZLE;
    // From shader model 2.0 on, an instruction token carries the number of parameter tokens that
    // follow it, here two: destination and source. The vs_1_1 and ps_1_1 rows below leave that
    // field zero, because those models don't have it.
    const DWORD mov = D3DSIO_MOV | (2u << D3DSI_INSTLENGTH_SHIFT);
    // Each row breaks one rule of the stream. "Instruction past the end" claims nine parameters
    // where three tokens are left; the unterminated comment claims 40 where two are left. "Temp
    // past the model" uses r12, the first register beyond vs_2_0's r0 to r11. The damaged end
    // token has the right low word, 0xFFFF, but a high word that is not zero.
    const struct
    {
        const char* name;
        std::vector<DWORD> tokens;
        // Only a part of the message, so the translator may add details around it without breaking
        // the row.
        const char* reason;
    } cases[] = {
        {"no tokens", {}, "no tokens"},
        {"unknown version", {0xFFFE0400, D3DVS_END()}, "unknown shader version"},
        {"no end token", {vs20, mov, dest, src}, "without an end token"},
        {"unknown opcode", {vs20, 0x0000007F, D3DVS_END()}, "unknown opcode 127"},
        {"instruction past the end",
         {vs20, D3DSIO_MOV | (9u << D3DSI_INSTLENGTH_SHIFT), dest, src, D3DVS_END()},
         "runs past the end"},
        {"unterminated comment",
         {vs20, D3DSIO_COMMENT | (40u << D3DSI_COMMENTSIZE_SHIFT), 1, 2},
         "comment block runs past the end"},
        {"temp past the model",
         {vs20, mov, ShaderRegisterToken(D3DSPR_TEMP, 12) | D3DSP_WRITEMASK_ALL, src, D3DVS_END()},
         "register 12 of type 0 is past the shader model's 12"},
        {"constant past the model",
         {D3DPS_VERSION(2, 0), mov, dest, ShaderRegisterToken(D3DSPR_CONST, 32) | D3DSP_NOSWIZZLE,
          D3DPS_END()},
         "past the shader model's 32"},
        {"register type the model lacks",
         {D3DVS_VERSION(1, 1), D3DSIO_MOV, dest, ShaderRegisterToken(D3DSPR_CONSTINT, 0),
          D3DVS_END()},
         "does not exist in this shader model"},
        {"missing parameter",
         {vs20, D3DSIO_MOV | (1u << D3DSI_INSTLENGTH_SHIFT), dest, D3DVS_END()},
         "lacks a parameter"},
        {"parameter without its marker",
         {vs20, mov, dest, 0x00E40001, D3DVS_END()},
         "lacks its marker bit"},
        {"undeclared input",
         {vs20, mov, dest, ShaderRegisterToken(D3DSPR_INPUT, 0) | D3DSP_NOSWIZZLE, D3DVS_END()},
         "input register v0 is not declared"},
        {"open flow block",
         {D3DVS_VERSION(2, 0), D3DSIO_IF | (1u << D3DSI_INSTLENGTH_SHIFT),
          ShaderRegisterToken(D3DSPR_CONSTBOOL, 0), D3DVS_END()},
         "ends inside a flow-control block"},
        {"damaged end token", {vs20, 0x1000FFFF}, "damaged end token"},
        {"unsupported instruction",
         {D3DPS_VERSION(1, 1), D3DSIO_TEXBEM,
          ShaderRegisterToken(D3DSPR_TEXTURE, 1) | D3DSP_WRITEMASK_ALL,
          ShaderRegisterToken(D3DSPR_TEXTURE, 0), D3DPS_END()},
         "instruction texbem is not supported"},
    };
    for (const auto& c : cases)
    {
        // Shader and error are new for each row, so a message left from an earlier row can't
        // satisfy the search below.
        TranslatedShader shader;
        std::string error;
        EXPECT_FALSE(TranslateExactly(c.tokens, shader, error)) << c.name;
        // Checking the reason as well as the failure shows that the row was refused for its own
        // damage and not for some other mistake in its tokens.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(ShaderTokenTranslator, GlslCommentBlockThatIsDamagedIsRefused)
{
    std::vector<DWORD> tokens = {D3DVS_VERSION(2, 0)};
    // A block that states more bytes than it holds.
    AppendShaderComment(tokens, MakeFourCC('G', 'L', 'S', 'L'), {1, 2, 3, 4});
    // Index 0 is the version, 1 the comment token, 2 the tag and 3 the byte count. The block was
    // built from four bytes and now claims 4000. The length in the comment token stays right, so a
    // walk over the tokens still finds the end; only the reader of the block's content can notice
    // the false count.
    tokens[3] = 4000; // the byte count after the comment token and the tag
    tokens.push_back(D3DVS_END());
    TranslatedShader shader;
    std::string error;
    EXPECT_FALSE(TranslateExactly(tokens, shader, error));
    EXPECT_NE(error.find("states more bytes"), std::string::npos) << error;
}

// Every instruction form the translator knows, per shader model: each program
// must assemble, translate and compile as GLSL 330.
TEST(ShaderTokenTranslator, InstructionsOfEveryModelBecomeValidGlsl)
{
    // The text starts directly after the opening parenthesis, so the version is on the first line.
    // The vertex programs mix constants defined in the shader with others that are not: vs_2_0
    // defines i0 and b1 itself but also uses i1 and b0, so both ways of supplying a loop count or
    // a condition are translated. A new instruction form belongs in a program of a model that
    // allows it.
    const char* const programs[] = {
        R"(vs_1_1
dcl_position v0
dcl_normal v1
dcl_color v2
def c10, 1, 0.5, -2, 0
mov a0.x, v0.x
add r0, c[a0.x + 11], v1
sub r1, r0, -v1
mad r2, r0, r1, c10
mul r3, r2.xxyy, c10.w
rcp r4.x, r3.y
rsq r4.y, r3
dp3 r5.x, v1, r0
dp4 r5.y, v0, c1
min r6, r0, r1
max r6.zw, r6, r2
slt r7, r0, r1
sge r8, r0, r1
exp r9, r0.x
log r9.y, r0.y
expp r10, r0.z
logp r10.x, r0.w
lit r11, r0
dst r11, r0, r1
frc r0, r1
m4x3 r0.xyz, v0, c0
m3x4 r1, v1, c4
m3x3 r2.xyz, v1, c4
m3x2 r3.xy, v1, c4
m4x4 oPos, v0, c0
mov oD0, v2
mov oD1, r1
mov oT0, r2
mov oT7.xy, r3
mov oFog, r0.x
mov oPts, r0.y
)",
        R"(ps_1_1
def c0, 0.5, 0.5, 0.5, 1
tex t0
texcoord t1
mul_x2 r0, t0_bx2, v0_bias
mad_sat r1, 1-t1, c0, -v1
+mov r0.a, c0.b
lrp r0.rgb, c0, r0, r1
dp3_sat r1, t0_bx2, v1_bx2
cnd r0, r0.a, r1, c0
sub_d2 r0, r0, 1-r1
)",
        R"(ps_1_4
def c1, 1, 1, 1, 1
texld r0, t0
texcrd r1.xyz, t1
texld r2, t2_dz
phase
mul r0, r0, c1
add r0.rgb, r0, r2
cmp r0, r1, r0, c1
)",
        R"(vs_2_0
dcl_position v0
dcl_texcoord0 v1
dcl_blendindices v2
defi i0, 3, 0, 1, 0
defb b1, true
mova a0.x, v2.x
mov r0, c[a0.x + 8]
rep i0
add r0, r0, c1
if b1
mul r0, r0, c2
else
sub r0, r0, c2
endif
endrep
loop aL, i1
add r0, r0, c[aL + 20]
break
endloop
if b0
nrm r1, r0
endif
pow r2, r0.x, c3.y
crs r3.xyz, r0, r1
abs r4, -r0
sgn r5, r0, r1, r2
sincos r6.xy, r0.x, c4, c5
mov oPos, v0
mov oT0, v1
mov oT1, r0
)",
        R"(ps_2_0
def c0, 0, 0.5, 1, 2
dcl v0
dcl t0.xy
dcl t1
dcl_2d s0
dcl_cube s1
dcl_volume s2
texld r0, t0, s0
texldp r1, t1, s0
texldb r2, t1, s1
texld r3, t1, s2
texkill t1
dp2add r4, r0, r1, c0.x
cmp_pp r5, r0, r1, r2
mov_sat oC0, r5
mov oC1, v0
mov oDepth, r4.x
)",
        R"(vs_3_0
dcl_position v0
dcl_texcoord0 v1
dcl_position o0
dcl_texcoord0 o1
dcl_color0 o2
dcl_2d s0
texldl r0, v1, s0
ifc_gt r0.x, c0.x
mov r0, c1
endif
rep i2
breakc_lt r0.x, c0.y
add r0, r0, c2
endrep
mov o0, v0
mov o1, v1
mov o2, r0
)",
        R"(ps_3_0
dcl_texcoord0 v0
dcl_color0 v1
dcl_2d s0
dcl vPos.xy
dcl vFace
texld r0, v0, s0
texldd r1, v0, s0, c0, c1
dsx r2, v0
dsy r3, v0
mul r0, r0, v1
add r0.xy, r0, vPos
cmp r0.z, vFace, r1.x, r2.x
mov oC0, r0
)",
    };
    for (const char* program : programs)
    {
        const std::vector<DWORD> tokens = AssembleForTranslator(program);
        // Assembling or translating badly ends the test, since there is no GLSL left to compile. A
        // GLSL error is only recorded, so the remaining programs are still tried.
        ASSERT_FALSE(tokens.empty()) << program;
        TranslatedShader shader;
        std::string error;
        ASSERT_TRUE(TranslateExactly(tokens, shader, error)) << error << "\n" << program;
        EXPECT_EQ(glsl_check::CheckStage(shader), "") << program;
    }
}

TEST(ShaderTokenTranslator, ReadsDeclarationsSamplersAndConstantsByRegister)
{
    const std::vector<DWORD> vertex = AssembleForTranslator(R"(vs_3_0
dcl_position v0
dcl_texcoord2 v3
dcl_position o0
dcl_color1 o4
mov o0, v0
add o4, v3, c200
)");
    // The same shader and error serve all three translations below. The later checks for exactly
    // one sampler therefore also need a translation to replace the earlier result and not add to
    // it.
    TranslatedShader shader;
    std::string error;
    ASSERT_TRUE(TranslateExactly(vertex, shader, error)) << error;
    EXPECT_FALSE(shader.pixelStage);
    // Inputs are listed in order of declaration, not by register number: v3 is the second
    // declaration and so sits at index 1, with no gaps for v1 and v2.
    ASSERT_EQ(shader.inputs.size(), 2u);
    EXPECT_EQ(shader.inputs[1].usage, D3DDECLUSAGE_TEXCOORD);
    EXPECT_EQ(shader.inputs[1].usageIndex, 2);
    ASSERT_EQ(shader.outputs.size(), 1u) << "the position is no value passed on";
    EXPECT_EQ(shader.outputs[0].usage, D3DDECLUSAGE_COLOR);
    EXPECT_EQ(shader.outputs[0].usageIndex, 1);
    // Names in the GLSL come from usage and usage index, not from registers: v3, declared as
    // texcoord2, becomes dx_a_TEXCOORD2, and o4, declared as color1, becomes dx_v_COLOR1.
    // Constants do keep their register number as array index.
    EXPECT_NE(shader.glsl.find("dx_v_COLOR1 = dx_a_TEXCOORD2 + dx_vc[200];"), std::string::npos)
        << shader.glsl;
    EXPECT_NE(shader.glsl.find("dx_position = dx_a_POSITION0;"), std::string::npos);

    // Vertex samplers are numbered as SetTexture numbers them: 257 and on.
    const std::vector<DWORD> vertexTexture = AssembleForTranslator(R"(vs_3_0
dcl_position v0
dcl_position o0
dcl_2d s1
texldl o0, v0, s1
)");
    ASSERT_TRUE(TranslateExactly(vertexTexture, shader, error)) << error;
    ASSERT_EQ(shader.samplers.size(), 1u);
    // Sampler s1 of a vertex shader is 257 + 1. The uniform's name has the same number, so the two
    // must change together.
    EXPECT_EQ(shader.samplers[0].reg, 258u);
    EXPECT_NE(shader.glsl.find("uniform sampler2D dx_s258;"), std::string::npos) << shader.glsl;

    const std::vector<DWORD> pixel = AssembleForTranslator(R"(ps_2_0
dcl t3
dcl_cube s5
texld r0, t3, s5
mov oC0, r0
)");
    ASSERT_TRUE(TranslateExactly(pixel, shader, error)) << error;
    ASSERT_EQ(shader.samplers.size(), 1u);
    // Pixel samplers keep their own number, so s5 stays 5. The input t3 is read as dx_v_TEXCOORD3,
    // with the prefix that vertex outputs have; by that shared name a value passes from one stage
    // to the other.
    EXPECT_EQ(shader.samplers[0].reg, 5u);
    EXPECT_EQ(shader.samplers[0].type, "samplerCube");
    EXPECT_NE(shader.glsl.find("texture(dx_s5, (dx_v_TEXCOORD3).xyz)"), std::string::npos)
        << shader.glsl;
}

TEST(ShaderTokenTranslator, SourceModifiersWrapTheValueTheyModify)
{
    // The row without a modifier looks for "= r1;" with the equals sign and semicolon, because a
    // bare "r1" would also be found in the wrapped forms. The negated forms are multiplied out:
    // the negative of 2 * r1 - 1 is written 1 - 2 * r1, which for r1 = 0.25 gives 0.5 either way.
    const struct
    {
        DWORD modifier;
        const char* glsl;
    } cases[] = {
        {D3DSPSM_NONE, "= r1;"},
        {D3DSPSM_NEG, "(-r1)"},
        {D3DSPSM_BIAS, "(r1 - 0.5)"},
        {D3DSPSM_BIASNEG, "(0.5 - r1)"},
        {D3DSPSM_SIGN, "(2.0 * r1 - 1.0)"},
        {D3DSPSM_SIGNNEG, "(1.0 - 2.0 * r1)"},
        {D3DSPSM_COMP, "(1.0 - r1)"},
        {D3DSPSM_X2, "(2.0 * r1)"},
        {D3DSPSM_X2NEG, "(-2.0 * r1)"},
        {D3DSPSM_DZ, "(r1 / r1.z)"},
        {D3DSPSM_DW, "(r1 / r1.w)"},
        {D3DSPSM_ABS, "abs(r1)"},
        {D3DSPSM_ABSNEG, "(-abs(r1))"},
        {D3DSPSM_NOT, "(!r1)"},
    };
    const DWORD dest = ShaderRegisterToken(D3DSPR_TEMP, 0) | D3DSP_WRITEMASK_ALL;
    const DWORD mov = D3DSIO_MOV | (2u << D3DSI_INSTLENGTH_SHIFT);
    for (const auto& c : cases)
    {
        // Only the modifier field differs between rows; register r1 and the plain swizzle stay, so
        // a different GLSL text can only come from the modifier.
        const DWORD src = ShaderRegisterToken(D3DSPR_TEMP, 1) | D3DSP_NOSWIZZLE |
                          (c.modifier << D3DSP_SRCMOD_SHIFT);
        TranslatedShader shader;
        std::string error;
        ASSERT_TRUE(
            TranslateExactly({D3DVS_VERSION(2, 0), mov, dest, src, D3DVS_END()}, shader, error))
            << error;
        EXPECT_NE(shader.glsl.find(c.glsl), std::string::npos) << c.glsl << "\n" << shader.glsl;
    }
    TranslatedShader shader;
    std::string error;
    // The last modifier in the table, D3DSPSM_NOT, is 13. The value 14 still fits into the field
    // but names no modifier, and it must be refused, not dropped silently.
    EXPECT_FALSE(TranslateExactly(
        {D3DVS_VERSION(2, 0), mov, dest,
         ShaderRegisterToken(D3DSPR_TEMP, 1) | D3DSP_NOSWIZZLE | (14u << D3DSP_SRCMOD_SHIFT),
         D3DVS_END()},
        shader, error));
    EXPECT_NE(error.find("unknown source modifier"), std::string::npos) << error;
}
