// The typed copy of a data record's parameters into a game object's variables.

#include "objects/GameObject.h"

#include <array>
#include <utility>
#include <variant>

namespace {
// The variable type that a record value of type V becomes.
template <typename V> struct VariableOf
{
    using type = V;
};
// The specialisations redirect record types to engine types; any other type stays as it is.
// ToVariable needs a matching branch for each mapped value type.
template <> struct VariableOf<RecordPoint3>
{
    using type = NiPoint3;
};
template <> struct VariableOf<RecordColor>
{
    using type = NiColor;
};
template <> struct VariableOf<RecordColorA>
{
    using type = NiColorA;
};
// Maps the element type in turn, so a vector of RecordPoint3 becomes an STDvector<NiPoint3>.
template <typename E, typename A> struct VariableOf<std::vector<E, A>>
{
    using type = STDvector<typename VariableOf<E>::type>;
};

template <typename V> using VariableType = typename VariableOf<V>::type;

template <typename V> VariableType<V> ToVariable(const V& value)
{
    if constexpr (std::is_same_v<V, RecordPoint3>)
    {
        return NiPoint3(value.x, value.y, value.z);
    }
    else if constexpr (std::is_same_v<V, RecordColor>)
    {
        return NiColor(value.r, value.g, value.b);
    }
    else if constexpr (std::is_same_v<V, RecordColorA>)
    {
        return NiColorA(value.r, value.g, value.b, value.a);
    }
    else
    {
        return static_cast<VariableType<V>>(value);
    }
}

template <typename V> struct IsRecordVector : std::false_type
{
};
template <typename E, typename A> struct IsRecordVector<std::vector<E, A>> : std::true_type
{
};

using RemoveFunction = void (*)(GameObject& object, std::string_view name);

// Builds one remover per alternative of RecordValue, in the variant's order, so that a runtime
// index can select a compile-time type. The lambdas capture nothing, which lets them convert to
// plain function pointers.
template <size_t... I> constexpr auto MakeRemoveFunctions(std::index_sequence<I...>)
{
    return std::array<RemoveFunction, sizeof...(I)>{[](GameObject& object, std::string_view name) {
        object.RemoveVariable<VariableType<std::variant_alternative_t<I, RecordValue>>>(name);
    }...};
}

constexpr auto kRemoveFunctions =
    MakeRemoveFunctions(std::make_index_sequence<std::variant_size_v<RecordValue>>());
} // namespace

// Visits the value with its concrete type and stores it under the mapped variable type. Lists are
// converted element by element straight into the new variable, without a temporary list.
bool GameObject::AddVariable(std::string_view name, const RecordValue& value)
{
    return std::visit(
        [&](const auto& recordValue) -> bool {
            using V = std::decay_t<decltype(recordValue)>;
            if constexpr (IsRecordVector<V>::value)
            {
                bool added = false;
                auto& elements = AddVariableRef<VariableType<V>>(name, added);
                // When nothing was added, the elements are left untouched and the caller gets
                // false.
                if (added)
                {
                    elements.reserve(recordValue.size());
                    for (const auto& element : recordValue)
                    {
                        elements.push_back(ToVariable(element));
                    }
                }
                return added;
            }
            else
            {
                return AddVariable<VariableType<V>>(name, ToVariable(recordValue));
            }
        },
        value);
}

// Uses the enumerator's number as the variant index, so RecordValueType must keep the order of
// RecordValue's alternatives.
void GameObject::RemoveVariable(RecordValueType type, std::string_view name)
{
    const auto index = static_cast<size_t>(type);
    // A type beyond the table is ignored; a negative one would become a huge size_t and fail the
    // same test.
    if (index < kRemoveFunctions.size())
    {
        kRemoveFunctions[index](*this, name);
    }
}
