#pragma once
// Operator constants of a constant map: the product, quotient, sum or
// difference of two other entries of the map (scalars, four-component
// vectors and 4x4 matrices), a matrix result optionally inverted and then
// transposed.

#include "engine/renderer/NiD3DShaderConstantMap.h"
#include "platform/d3dx9/D3DX9Math.h"

#include <cstdint>

class NiD3DOperatorConstant
{
public:
    enum Operation : uint32_t
    {
        MULTIPLY = 0x10000000,
        DIVIDE = 0x20000000,
        ADD = 0x30000000,
        SUBTRACT = 0x40000000,
        OPERATION_MASK = 0xF0000000
    };
    static constexpr uint32_t INVERSE = 0x01000000;
    static constexpr uint32_t TRANSPOSE = 0x02000000;
    static constexpr uint32_t OPERAND_MASK = 0xFFF;

    // One operand: its value type and the slot its type fills.
    struct Operand
    {
        uint32_t m_uiType = 0;
        float m_afVector[4] = {};
        D3DXMATRIX m_kMatrix = {};
    };
    // Fills the operand of a defined entry with its mapping's value; false
    // when the mapping gives no operand value.
    using DefinedOperand = bool (*)(NiD3DShaderConstantMap& map,
                                    const NiD3DShaderConstantEntry& entry,
                                    const NiD3DDrawContext& context, Operand& operand);

    // The operator's value in 16 floats (a vector in the first four); a
    // result code of the map. Missing or untyped operands are reported
    // through the shader factory's error report.
    static uint32_t Evaluate(NiD3DShaderConstantMap& map, const NiD3DShaderConstantEntry& entry,
                             const NiD3DDrawContext& context, DefinedOperand defined,
                             float (&out)[16]);

    // The same for a map whose ComputeDefinedValue gives its defined
    // operands.
    template <class Map>
    static uint32_t Evaluate(Map& map, const NiD3DShaderConstantEntry& entry,
                             const NiD3DDrawContext& context, float (&out)[16])
    {
        const DefinedOperand defined = [](NiD3DShaderConstantMap& base,
                                          const NiD3DShaderConstantEntry& operandEntry,
                                          const NiD3DDrawContext& drawContext, Operand& operand) {
            float value[16];
            bool hasValue = false;
            static_cast<Map&>(base).ComputeDefinedValue(operandEntry, drawContext, value, hasValue);
            return hasValue && StoreOperand(operandEntry, value, operand);
        };
        return Evaluate(map, entry, context, defined, out);
    }

    // A value in register layout into the operand's slot of the entry's type.
    static bool StoreOperand(const NiD3DShaderConstantEntry& entry, const float (&value)[16],
                             Operand& operand);

    // An entry's own data as an operand of its type; false when the data is
    // shorter than the type.
    static bool FetchOwnData(const NiD3DShaderConstantEntry& entry, Operand& operand);

private:
    static bool Compute(uint32_t operation, const Operand& a, const Operand& b, float (&out)[16],
                        bool& matrixResult);
};
