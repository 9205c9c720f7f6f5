// The operator codes of the quest vocabulary on a game object's variables.
#include "core/ErrorImpl.h"
#include "objects/GameObject.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace {
constexpr const char* kOperateLogSource = "Source\\GameObject";

// Codes 1 to 5 work on scalars and 6 to 8 on lists. OperateVariable checks the scalar codes as one
// range from Add to Set, so they must stay contiguous.
constexpr int32_t kOperatorAdd = 1;
constexpr int32_t kOperatorSubtract = 2;
constexpr int32_t kOperatorMultiply = 3;
constexpr int32_t kOperatorDivide = 4;
constexpr int32_t kOperatorSet = 5;
constexpr int32_t kOperatorAppend = 6;
constexpr int32_t kOperatorErase = 7;
constexpr int32_t kOperatorClear = 8;

// Integer arithmetic that wraps at the width of T: the operands are taken as
// their unsigned bit patterns in 64 bits, so no step overflows a signed type.
template <typename T> T OperatorWrapped(uint64_t result)
{
    using U = std::make_unsigned_t<T>;
    // The first cast drops the bits above T's width, the second reads the rest as T: for int8_t,
    // 100 + 100 = 200 becomes -56.
    return static_cast<T>(static_cast<U>(result));
}

// Passes through the unsigned type of T's own width, so an int8_t of -1 becomes 255 without sign
// extension. The low bits of sums, differences and products are the same either way, and those are
// what OperatorWrapped keeps.
template <typename T> uint64_t OperandBits(T value)
{
    return static_cast<std::make_unsigned_t<T>>(value);
}

// Whether dividing by the value is undefined for T: by 0, or the lowest value
// of a signed type by -1, whose quotient does not fit.
template <typename T> bool IsUndefinedDivision(T variable, T value)
{
    if constexpr (std::is_floating_point_v<T>)
    {
        // Floating-point division by 0 gives infinity or NaN under IEEE rules, so it is let
        // through.
        return false;
    }
    else
    {
        if (value == 0)
        {
            return true;
        }
        if constexpr (std::is_signed_v<T>)
        {
            // For int32_t, -2147483648 / -1 would be 2147483648, one more than the type can hold.
            return value == T(-1) && variable == std::numeric_limits<T>::min();
        }
        return false;
    }
}

// Expects a code from Add to Set and, for integers, a division that IsUndefinedDivision has
// cleared; OperateVariable checks both first. The default case therefore stands for Set.
template <typename T> void ApplyOperator(T& variable, T value, int32_t code)
{
    if constexpr (std::is_floating_point_v<T>)
    {
        switch (code)
        {
        case kOperatorAdd:
            variable += value;
            break;
        case kOperatorSubtract:
            variable -= value;
            break;
        case kOperatorMultiply:
            variable *= value;
            break;
        case kOperatorDivide:
            variable /= value;
            break;
        default:
            variable = value;
            break;
        }
    }
    else
    {
        switch (code)
        {
        case kOperatorAdd:
            variable = OperatorWrapped<T>(OperandBits(variable) + OperandBits(value));
            break;
        case kOperatorSubtract:
            variable = OperatorWrapped<T>(OperandBits(variable) - OperandBits(value));
            break;
        case kOperatorMultiply:
            variable = OperatorWrapped<T>(OperandBits(variable) * OperandBits(value));
            break;
        case kOperatorDivide:
            // Integer division truncates toward zero, so -7 / 2 gives -3. Narrow types are divided
            // as int, hence the cast back.
            variable = static_cast<T>(variable / value);
            break;
        default:
            variable = value;
            break;
        }
    }
}
} // namespace

// Changes an existing variable of exactly type T and never creates one. A missing variable gives
// false without a log entry, whereas an unknown code or a refused division is logged; in all three
// cases nothing is modified.
template <typename T> bool GameObject::OperateVariable(HashKey key, const T& value, int32_t code)
{
    T* variable = FindVariableQuiet<T>(key);
    if (!variable)
    {
        return false;
    }
    // Has to precede ApplyOperator, whose default case would treat a list code such as 6 as an
    // assignment.
    if (code < kOperatorAdd || code > kOperatorSet)
    {
        ERRORLOG()
            .At(kOperateLogSource, __LINE__)
            .Console("No operator action defined for: #", code);
        return false;
    }
    if (code == kOperatorDivide && IsUndefinedDivision(*variable, value))
    {
        // A quest file must not be able to stop the program with a division trap.
        ERRORLOG()
            .At(kOperateLogSource, __LINE__)
            .Console("Division of # by # refused, the variable is kept", *variable, value);
        return false;
    }
    ApplyOperator(*variable, value, code);
    return true;
}

// Handles the list codes only; a scalar code such as Set ends in the default case and is logged.
// Erasing a value that is not in the list gives false silently, while clearing gives true even for
// an empty list.
template <typename E>
bool GameObject::OperateVectorVariable(HashKey key, const E& value, int32_t code)
{
    bool found = false;
    STDvector<E>& list = FindVariable<STDvector<E>>(key, found);
    switch (code)
    {
    case kOperatorAppend:
        list.push_back(value);
        return true;
    case kOperatorErase: {
        // Removes the first equal element only: erasing 3 from {3, 5, 3} leaves {5, 3}.
        // Floating-point elements are compared exactly, and NaN never matches.
        const auto at = std::find(list.begin(), list.end(), value);
        if (at == list.end())
        {
            return false;
        }
        list.erase(at);
        return true;
    }
    case kOperatorClear:
        // Swapping with an empty temporary also gives up the list's memory, which clear() would
        // normally keep as capacity.
        STDvector<E>().swap(list);
        return true;
    default:
        ERRORLOG()
            .At(kOperateLogSource, __LINE__)
            .Console("No vectoroperation action defined for: #", code);
        return false;
    }
}

// The scalar and list types the quest vocabulary operates on.
template bool GameObject::OperateVariable<float>(HashKey, const float&, int32_t);
// The template bodies live in this source file, so other files can link only against the types
// instantiated here; a new type needs its own line.
template bool GameObject::OperateVariable<double>(HashKey, const double&, int32_t);
template bool GameObject::OperateVariable<int8_t>(HashKey, const int8_t&, int32_t);
template bool GameObject::OperateVariable<int16_t>(HashKey, const int16_t&, int32_t);
template bool GameObject::OperateVariable<int32_t>(HashKey, const int32_t&, int32_t);
template bool GameObject::OperateVariable<int64_t>(HashKey, const int64_t&, int32_t);
template bool GameObject::OperateVariable<uint8_t>(HashKey, const uint8_t&, int32_t);
template bool GameObject::OperateVariable<uint16_t>(HashKey, const uint16_t&, int32_t);
template bool GameObject::OperateVariable<uint32_t>(HashKey, const uint32_t&, int32_t);
template bool GameObject::OperateVectorVariable<float>(HashKey, const float&, int32_t);
template bool GameObject::OperateVectorVariable<double>(HashKey, const double&, int32_t);
template bool GameObject::OperateVectorVariable<int8_t>(HashKey, const int8_t&, int32_t);
template bool GameObject::OperateVectorVariable<int16_t>(HashKey, const int16_t&, int32_t);
template bool GameObject::OperateVectorVariable<int32_t>(HashKey, const int32_t&, int32_t);
template bool GameObject::OperateVectorVariable<int64_t>(HashKey, const int64_t&, int32_t);
template bool GameObject::OperateVectorVariable<uint8_t>(HashKey, const uint8_t&, int32_t);
template bool GameObject::OperateVectorVariable<uint16_t>(HashKey, const uint16_t&, int32_t);
template bool GameObject::OperateVectorVariable<uint32_t>(HashKey, const uint32_t&, int32_t);
// Strings have list operations only, since ApplyOperator needs arithmetic that they lack.
template bool GameObject::OperateVectorVariable<String>(HashKey, const String&, int32_t);
template bool GameObject::OperateVectorVariable<WString>(HashKey, const WString&, int32_t);
