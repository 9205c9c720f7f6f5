/*
 * Turns datatype and operator keywords from quest files into calls of the typed templates in the
 * header. Each operation has its own type list, and CallForDatatype searches that list for the
 * keyword and runs the given lambda with the matching type. A datatype can therefore be valid for
 * one operation and unknown to another: WString can be set but not compared.
 */
#include "quest/objects/ObjectParameterOperations.h"

#include "quest/QuestSourceLog.h"

#include <array>

namespace {
// Carries a list of types as an empty value, so that CallForDatatype can deduce them from its
// first argument.
template <typename... Ts> struct ParameterTypes
{
};

// The datatypes each operation accepts, in the order their keywords are tried.
using SettableTypes = ParameterTypes<float, uint32_t, bool, int32_t, uint16_t, int16_t, double,
                                     int8_t, uint8_t, int64_t, String, WString>;
using OperableTypes =
    ParameterTypes<float, uint32_t, int32_t, uint16_t, int16_t, double, int8_t, uint8_t, int64_t,
                   STDvector<float>, STDvector<uint32_t>, STDvector<int32_t>, STDvector<uint16_t>,
                   STDvector<int16_t>, STDvector<double>, STDvector<int8_t>, STDvector<uint8_t>,
                   STDvector<int64_t>, STDvector<String>, STDvector<WString>>;

using ComparableTypes = ParameterTypes<float, uint32_t, bool, int32_t, uint16_t, int16_t, double,
                                       int8_t, uint8_t, int64_t, String>;

// Calls `call` for the first type whose keyword is the datatype text; false when none is.
template <typename... Ts, typename Call>
bool CallForDatatype(ParameterTypes<Ts...>, std::string_view datatype, Call&& call)
{
    // The fold stops at the first match. The comma with true makes a match count whatever the
    // lambda returns. For "long" the comparisons with float, uint32_t and bool fail, then the
    // int32_t call runs and the rest is skipped.
    return ((datatype == DataTypeName<Ts>() && (call.template operator()<Ts>(), true)) || ...);
}
} // namespace

int32_t ParseOperator(std::string_view text)
{
    static constexpr std::array<std::string_view, 8> kKeywords = {
        "add", "subtract", "multiply", "divide", "set", "append", "erase", "clear"};
    for (size_t i = 0; i < kKeywords.size(); ++i)
    {
        if (text == kKeywords[i])
        {
            // Codes start at 1 to keep 0 free for unknown text: "divide" at index 3 gives 4. The
            // order of the keywords is thus part of their meaning.
            return static_cast<int32_t>(i + 1);
        }
    }
    return 0;
}

// True means only that the datatype is known; a null object or a missing variable also gives true.
bool SetObjectParameterOfType(std::string_view datatype, HashKey key, std::string_view text,
                              GameObjectPtr object)
{
    return CallForDatatype(SettableTypes{}, datatype,
                           [&]<typename T>() { SetObjectParameter<T>(key, text, object); });
}

bool IsOperableDatatype(std::string_view datatype)
{
    // Runs an empty call over the same list as OperateObjectParameterOfType, so the two agree on
    // what is accepted.
    return CallForDatatype(OperableTypes{}, datatype, []<typename T>() {});
}

std::optional<bool> OperateObjectParameterOfType(std::string_view datatype, HashKey key,
                                                 std::string_view text, int32_t code,
                                                 GameObjectPtr object)
{
    // Stays empty unless a type matches, which tells an unknown datatype from an operation that
    // returned false.
    std::optional<bool> result;
    CallForDatatype(OperableTypes{}, datatype, [&]<typename T>() {
        result = OperateObjectParameter<T>(key, text, code, object);
    });
    return result;
}

std::optional<bool> CompareObjectParameterOfType(std::string_view datatype, HashKey key,
                                                 std::string_view text, CompareOperator op,
                                                 GameObjectPtr object)
{
    // Empty for an unknown datatype, while a known one with a missing variable gives false.
    std::optional<bool> result;
    CallForDatatype(ComparableTypes{}, datatype,
                    [&]<typename T>() { result = CompareVariable<T>(key, text, op, object); });
    return result;
}

bool ParseQuestCompareOperator(const String& name, CompareOperator& code)
{
    // The caller's code is overwritten even on failure and then holds CompareInvalid.
    code = ParseCompareOperator(name);
    if (code == CompareInvalid)
    {
        QuestSourceLog().Console("Compare operator # is not valid!", name);
        return false;
    }
    return true;
}
