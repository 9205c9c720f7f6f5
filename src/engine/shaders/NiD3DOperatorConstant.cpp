/*
 * Computes a shader constant defined as an operation on two other entries of the same constant
 * map. Evaluate unpacks the operand indices, operation and flags from one word, fetches both
 * operands according to their kind, and leaves the arithmetic to Compute. Compute picks the
 * formula by operand type and tells Evaluate whether the result is a matrix, since inverse and
 * transpose apply only then. Results go into 16 floats: a matrix fills them, a vector fills the
 * first four and leaves the rest zero.
 */
#include "engine/shaders/NiD3DOperatorConstant.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/shaderdesc/NiShaderAttributeDesc.h"

#include <cstring>

namespace {

using Type = NiShaderAttributeDesc::AttributeType;

bool OperatorIsScalar(uint32_t type)
{
    return type == Type::ATTRIB_TYPE_UNSIGNEDINT || type == Type::ATTRIB_TYPE_FLOAT;
}

bool OperatorIsVector(uint32_t type)
{
    return type == Type::ATTRIB_TYPE_POINT4 || type == Type::ATTRIB_TYPE_COLOR;
}

// Scalar, vector and matrix are the classes Compute works with; an operand type in none of them
// makes it return false.
bool OperatorIsMatrix(uint32_t type)
{
    return type == Type::ATTRIB_TYPE_MATRIX4;
}

void OperatorStoreVector(const float (&vector)[4], float (&out)[16])
{
    // The parameters are references to arrays, so sizeof gives the full 64 and 16 bytes. With
    // plain pointers it would give the size of a pointer.
    std::memset(out, 0, sizeof(out));
    std::memcpy(out, vector, sizeof(vector));
}

void OperatorStoreMatrix(const D3DXMATRIX& matrix, float (&out)[16])
{
    std::memcpy(out, &matrix.m[0][0], sizeof(out));
}

// A 4x4 matrix times a scalar.
D3DXMATRIX OperatorScale(const D3DXMATRIX& matrix, float factor)
{
    D3DXMATRIX result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result.m[row][column] = matrix.m[row][column] * factor;
    return result;
}

// Per component of two vector slots; a scalar operand is spread over four.
template <class Op>
void OperatorPerComponent(const float (&a)[4], const float (&b)[4], bool spreadA, bool spreadB,
                          Op op, float (&out)[16])
{
    float result[4];
    // A spread operand uses its first component four times: (2, 4, 6, 8) times a spread 3 gives
    // (6, 12, 18, 24).
    for (int i = 0; i < 4; ++i)
        result[i] = op(spreadA ? a[0] : a[i], spreadB ? b[0] : b[i]);
    OperatorStoreVector(result, out);
}

} // namespace

bool NiD3DOperatorConstant::StoreOperand(const NiD3DShaderConstantEntry& entry,
                                         const float (&value)[16], Operand& operand)
{
    // The entry decides which slot is filled: 16 floats for a matrix, otherwise the first four
    // values.
    if (entry.IsMatrix())
        std::memcpy(&operand.m_kMatrix.m[0][0], value, sizeof(value));
    else
        std::memcpy(operand.m_afVector, value, sizeof(operand.m_afVector));
    return true;
}

bool NiD3DOperatorConstant::FetchOwnData(const NiD3DShaderConstantEntry& entry, Operand& operand)
{
    const auto* data = static_cast<const uint8_t*>(entry.GetData());
    const uint32_t size = entry.GetDataSize();
    const uint32_t type = entry.GetValueType();
    // An integer operand takes one word, copied as it is.
    const uint32_t floats =
        type == Type::ATTRIB_TYPE_UNSIGNEDINT ? 1 : NiShaderAttributeDesc::FloatCount(type);
    // A type without floats succeeds and leaves the operand's value untouched; Evaluate later
    // refuses operands whose type is 0.
    if (floats == 0)
        return true;
    // The data must cover the whole type, so a 4x4 matrix needs at least 64 bytes. Larger data is
    // accepted and the surplus ignored.
    if (!data || size < floats * sizeof(float))
        return false;
    if (type == Type::ATTRIB_TYPE_MATRIX3)
    {
        float values[9];
        std::memcpy(values, data, sizeof(values));
        // The nine values fill the upper left 3x3 part and the identity supplies the last row and
        // column. Value 5 lands in row 1, column 2, as 1 * 3 + 2 = 5.
        D3DXMatrixIdentity(&operand.m_kMatrix);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                operand.m_kMatrix.m[row][column] = values[row * 3 + column];
    }
    else if (type == Type::ATTRIB_TYPE_MATRIX4)
        std::memcpy(&operand.m_kMatrix.m[0][0], data, 16 * sizeof(float));
    else
        std::memcpy(operand.m_afVector, data, floats * sizeof(float));
    return true;
}

uint32_t NiD3DOperatorConstant::Evaluate(NiD3DShaderConstantMap& map,
                                         const NiD3DShaderConstantEntry& entry,
                                         const NiD3DDrawContext& context, DefinedOperand defined,
                                         float (&out)[16])
{
    // Both indices share one word with the operation and flags. The second sits 12 bits above the
    // first, so index 5 there adds 0x5000 to the word.
    const NiD3DShaderConstantEntry* entries[2] = {
        map.GetEntryAtIndex(entry.m_uiExtra & OPERAND_MASK),
        map.GetEntryAtIndex((entry.m_uiExtra >> 12) & OPERAND_MASK)};
    if (!entries[0] || !entries[1])
    {
        NiShaderCreator::ReportError(1, 1, "Invalid entries in OperatorConstant\n");
        return NiD3DShaderConstantMap::SKIPPED;
    }
    Operand operands[2];
    for (int i = 0; i < 2; ++i)
    {
        const NiD3DShaderConstantEntry& source = *entries[i];
        Operand& operand = operands[i];
        operand.m_uiType = source.GetValueType();
        switch (source.GetKind())
        {
        case NiD3DShaderConstantEntry::KIND_CONSTANT:
        case NiD3DShaderConstantEntry::KIND_GLOBAL:
            // Missing or short data ends the evaluation with an error, whereas bad indices or
            // operand types are reported and skipped.
            if (!FetchOwnData(source, operand))
                return NiD3DShaderConstantMap::ERROR_NOT_FOUND;
            break;
        case NiD3DShaderConstantEntry::KIND_ATTRIBUTE: {
            NiExtraData* extra = context.m_pkGeometry && source.GetKey()
                                     ? context.m_pkGeometry->GetExtraData(source.GetKey())
                                     : nullptr;
            float value[16];
            // Without usable extra data the operand keeps the value it was built with, and
            // evaluation goes on because its type is already set.
            if (!extra || NiD3DShaderConstantMap::ConvertExtraData(source, *extra, value) !=
                              NiD3DShaderConstantMap::SUCCESS)
                break;
            // The converted value holds the integer's bits in a float slot. They are copied out
            // and turned into a number, because the arithmetic works on floats: the bits of
            // integer 3 become 3.0.
            if (operand.m_uiType == Type::ATTRIB_TYPE_UNSIGNEDINT)
            {
                int32_t integer;
                std::memcpy(&integer, value, sizeof(integer));
                value[0] = static_cast<float>(integer);
            }
            StoreOperand(source, value, operand);
            break;
        }
        case NiD3DShaderConstantEntry::KIND_DEFINED:
            defined(map, source, context, operand);
            break;
        default:
            break;
        }
    }
    if (operands[0].m_uiType == 0 || operands[1].m_uiType == 0)
    {
        NiShaderCreator::ReportError(1, 1, "Invalid operands in OperatorConstant\n");
        return NiD3DShaderConstantMap::SKIPPED;
    }
    bool matrixResult = false;
    // A pair of types the operation does not support is skipped without a report.
    if (!Compute(entry.m_uiExtra & OPERATION_MASK, operands[0], operands[1], out, matrixResult))
        return NiD3DShaderConstantMap::SKIPPED;
    // A matrix times a vector gives a vector, so these flags have no effect on it.
    if (matrixResult && (entry.m_uiExtra & (INVERSE | TRANSPOSE)))
    {
        D3DXMATRIX result;
        std::memcpy(&result.m[0][0], out, sizeof(out));
        // With both flags set, the result is the transpose of the inverse. Each step reads from a
        // copy, so input and output are separate matrices.
        if (entry.m_uiExtra & INVERSE)
        {
            const D3DXMATRIX plain = result;
            D3DXMatrixInverse(&result, nullptr, &plain);
        }
        if (entry.m_uiExtra & TRANSPOSE)
        {
            const D3DXMATRIX plain = result;
            D3DXMatrixTranspose(&result, &plain);
        }
        OperatorStoreMatrix(result, out);
    }
    return NiD3DShaderConstantMap::SUCCESS;
}

bool NiD3DOperatorConstant::Compute(uint32_t operation, const Operand& a, const Operand& b,
                                    float (&out)[16], bool& matrixResult)
{
    const bool scalarA = OperatorIsScalar(a.m_uiType);
    const bool scalarB = OperatorIsScalar(b.m_uiType);
    const bool vectorA = OperatorIsVector(a.m_uiType);
    const bool vectorB = OperatorIsVector(b.m_uiType);
    const bool matrixA = OperatorIsMatrix(a.m_uiType);
    const bool matrixB = OperatorIsMatrix(b.m_uiType);
    switch (operation)
    {
    case MULTIPLY:
        // For multiplication a scalar has to be the second operand. A scalar in first place
        // reaches the return false at the end of this case, even with another scalar.
        if (vectorA && (scalarB || vectorB))
        {
            OperatorPerComponent(
                a.m_afVector, b.m_afVector, false, scalarB, [](float x, float y) { return x * y; },
                out);
            return true;
        }
        if ((vectorA && matrixB) || (matrixA && vectorB))
        {
            // The vector is treated as a row multiplied by the matrix, whichever operand comes
            // first, so swapping the two gives the same result.
            const float(&v)[4] = vectorA ? a.m_afVector : b.m_afVector;
            const D3DXVECTOR4 vector{v[0], v[1], v[2], v[3]};
            D3DXVECTOR4 result;
            D3DXVec4Transform(&result, &vector, matrixB ? &b.m_kMatrix : &a.m_kMatrix);
            const float values[4] = {result.x, result.y, result.z, result.w};
            OperatorStoreVector(values, out);
            return true;
        }
        if (matrixA && scalarB)
        {
            matrixResult = true;
            OperatorStoreMatrix(OperatorScale(a.m_kMatrix, b.m_afVector[0]), out);
            return true;
        }
        if (matrixA && matrixB)
        {
            matrixResult = true;
            D3DXMATRIX product;
            // Order matters here: the first operand is the left factor.
            D3DXMatrixMultiply(&product, &a.m_kMatrix, &b.m_kMatrix);
            OperatorStoreMatrix(product, out);
            return true;
        }
        return false;
    case DIVIDE:
        if (vectorA && scalarB)
        {
            // One division serves all four components: (2, 4, 6, 8) divided by 2 is multiplied by
            // 0.5 and gives (1, 2, 3, 4). A divisor of 0 makes the factor infinite, and zero
            // components then become NaN.
            const float inverse = 1.0f / b.m_afVector[0];
            OperatorPerComponent(
                a.m_afVector, b.m_afVector, false, true,
                [inverse](float x, float) { return x * inverse; }, out);
            return true;
        }
        if (vectorA && vectorB)
        {
            // Each component has its own divisor: (8, 6, 4, 2) divided by (2, 3, 4, 1) gives (4,
            // 2, 1, 2).
            OperatorPerComponent(
                a.m_afVector, b.m_afVector, false, false, [](float x, float y) { return x / y; },
                out);
            return true;
        }
        if (matrixA && scalarB)
        {
            matrixResult = true;
            OperatorStoreMatrix(OperatorScale(a.m_kMatrix, 1.0f / b.m_afVector[0]), out);
            return true;
        }
        return false;
    case ADD:
    case SUBTRACT: {
        // Matrices cannot be added or subtracted; scalars and vectors mix freely and in either
        // order.
        if (!(scalarA || vectorA) || !(scalarB || vectorB))
            return false;
        // Two scalars combine their whole slots; one scalar is spread.
        const bool spreadA = scalarA && vectorB;
        const bool spreadB = scalarB && vectorA;
        // Operand order is kept when a scalar is spread: scalar 1 minus (5, 6, 7, 8) gives (-4,
        // -5, -6, -7).
        if (operation == ADD)
            OperatorPerComponent(
                a.m_afVector, b.m_afVector, spreadA, spreadB,
                [](float x, float y) { return x + y; }, out);
        else
            OperatorPerComponent(
                a.m_afVector, b.m_afVector, spreadA, spreadB,
                [](float x, float y) { return x - y; }, out);
        return true;
    }
    // An unknown operation leaves out unwritten, and Evaluate then skips the constant.
    default:
        return false;
    }
}
