// Checks the schema against its table, tools/variable_schema/schema.tsv: on an
// object that meets a row's condition (its first alternative), every variable
// of the row is there, in the table of its type, with the row's default.
#include "ParkDataFixtures.h"
#include "SchemaTable.h"

#include "ai/codes/AnimCodes.h"
#include "core/StringConvert.h"
#include "parkdata/AppGameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {
using schematable::Row;

// Reads numbers separated by white space up to the first text that is not a number: "1 2 3" gives
// three values, and text without a number gives none. Callers check the count themselves.
std::vector<float> Floats(const std::string& text)
{
    std::vector<float> values;
    std::istringstream in(text);
    // The value is stored after a successful read, so the failed read that ends the loop adds
    // nothing.
    for (float value = 0.0f; in >> value;)
    {
        values.push_back(value);
    }
    return values;
}

std::string Unquoted(const std::string& text)
{
    // The size is tested first because front() on an empty text is undefined. Only the opening
    // quote is looked at; the last character is dropped unseen.
    return text.size() >= 2 && text.front() == '"' ? text.substr(1, text.size() - 2) : text;
}

// The value a default of the table gives on the object, for a literal or one
// taken from another variable.
template <typename T> T Expected(GameObject& object, const std::string& text)
{
    // A leading "=" names another variable of the same type, with an optional fallback.
    // "=defaultmargin or 2" gives the variable's value if the object has it, and otherwise 2. The
    // fallback is parsed as a default of its own, so it needs its own "=" to name a variable.
    if (text.rfind("=", 0) == 0)
    {
        const std::vector<std::string> parts = schematable::Split(text.substr(1), " or ");
        if (parts.size() == 2 && !HasVariableByName<T>(object, parts[0]))
        {
            return Expected<T>(object, parts[1]);
        }
        return object.GetVariableByName<T>(parts[0]);
    }
    // The branches are chosen at compile time because they do not compile for every T: a point,
    // for instance, cannot be cast from the double of the last branch.
    if constexpr (std::is_same_v<T, bool>)
    {
        return text == "true";
    }
    else if constexpr (std::is_same_v<T, String>)
    {
        if (text.rfind("first ", 0) == 0)
        {
            // The schema takes the first entry of the named list, and an empty list gives an empty
            // String, since front() must not be called on it.
            const auto& list = object.GetVariableByName<STDvector<String>>(text.substr(6));
            return list.empty() ? String() : list.front();
        }
        return String(Unquoted(text));
    }
    else if constexpr (std::is_same_v<T, WString>)
    {
        return NarrowToWide(Unquoted(text));
    }
    else if constexpr (std::is_same_v<T, NiPoint3>)
    {
        const std::vector<float> v = Floats(text);
        // Any other count of numbers stands for the default-constructed point.
        return v.size() == 3 ? NiPoint3(v[0], v[1], v[2]) : NiPoint3();
    }
    else if constexpr (std::is_same_v<T, NiColorA>)
    {
        const std::vector<float> v = Floats(text);
        return v.size() == 4 ? NiColorA(v[0], v[1], v[2], v[3]) : NiColorA();
    }
    else if constexpr (std::is_same_v<T, cPosition>)
    {
        // The text of a position default is not read; such a row is expected to hold a default
        // position.
        return cPosition{};
    }
    else if constexpr (std::is_same_v<T, AnimCode>)
    {
        // "none" names no animation: the unknown name's code 0.
        return AnimCodes::FindCode(text);
    }
    else
    {
        if (text.rfind("flag ", 0) == 0)
        {
            // A default such as "flag animal" turns a bool of the object into the number 1 or 0.
            return static_cast<T>(object.GetFlag(HashKeyCache::LookupOrAdd(text.substr(5))) ? 1
                                                                                            : 0);
        }
        // Throws when the text does not start with a number, so a malformed default in the table
        // shows up as a test failure instead of passing as 0.
        return static_cast<T>(std::stod(text));
    }
}

// Used for failure messages only. Numbers and enums are printed as doubles, other types as a
// placeholder, so the checks can be built for types that cannot be streamed.
template <typename T> std::string Text(const T& value)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
    {
        return std::to_string(static_cast<double>(value));
    }
    else
    {
        return "(value)";
    }
}

template <typename T> void ExpectScalar(GameObject& object, const Row& row, const std::string& name)
{
    // Guards the reads below. A failed assertion leaves this function but not the test, which goes
    // on with the next name.
    ASSERT_TRUE(HasVariableByName<T>(object, name)) << name << " " << row.type;
    const T expected = Expected<T>(object, row.defaultValue);
    EXPECT_TRUE(object.GetVariableByName<T>(name) == expected)
        << name << ": " << Text(object.GetVariableByName<T>(name)) << " for " << Text(expected);
}

// A list row: empty, or one default per entry of the list it names.
template <typename T> void ExpectList(GameObject& object, const Row& row, const std::string& name)
{
    ASSERT_TRUE(HasVariableByName<STDvector<T>>(object, name)) << name << " " << row.type;
    const STDvector<T>& list = object.GetVariableByName<STDvector<T>>(name);
    // "0 each x items" splits into the entry value "0" and "x items". If the object's list items
    // has three entries, the row's list must be {0, 0, 0}. Without " each " the list must be
    // empty.
    const std::vector<std::string> each = schematable::Split(row.defaultValue, " each ");
    if (each.size() != 2)
    {
        EXPECT_TRUE(list.empty()) << name;
        return;
    }
    // Drops the first word of the right half. If there is no space, find gives npos, adding 1
    // wraps to 0, and the whole text is kept.
    const std::string source = each[1].substr(each[1].find(' ') + 1);
    // Stays 0 when the object has the source under neither list type, and the expected list is
    // then empty.
    size_t count = 0;
    if (HasVariableByName<STDvector<String>>(object, source))
    {
        count = object.GetVariableByName<STDvector<String>>(source).size();
    }
    else if (HasVariableByName<STDvector<uint32_t>>(object, source))
    {
        count = object.GetVariableByName<STDvector<uint32_t>>(source).size();
    }
    EXPECT_TRUE(list == STDvector<T>(count, Expected<T>(object, each[0]))) << name;
}

template <typename T>
void ExpectCandidates(GameObject& object, const Row& row, const std::string& name)
{
    // One candidates row stands for three variables: the list itself, a float list with the suffix
    // "value", and a position counter with the suffix "pos" that starts at 0.
    ExpectList<T>(object, row, name);
    ExpectList<float>(object, row, name + "value");
    ASSERT_TRUE(HasVariableByName<uint32_t>(object, name + "pos")) << name;
    EXPECT_EQ(object.GetVariableByName<uint32_t>(name + "pos"), 0u) << name;
}

using Check = std::function<void(GameObject&, const Row&, const std::string&)>;

// A type of scalars, and of lists when withLists.
template <typename T, bool withLists = true>
void Register(std::map<std::string, Check>& checks, const std::string& type)
{
    checks[type] = &ExpectScalar<T>;
    // For types registered without lists the list checks are not instantiated at all, so a
    // "point3_list" row would find no check and fail the test.
    if constexpr (withLists)
    {
        checks[type + "_list"] = &ExpectList<T>;
        checks[type + "_candidates"] = &ExpectCandidates<T>;
    }
}

const std::map<std::string, Check>& Checks()
{
    // Built on the first call and shared afterwards. The type names must be spelled as in the
    // table's type column.
    static const std::map<std::string, Check> checks = [] {
        std::map<std::string, Check> table;
        Register<bool>(table, "bool");
        Register<int16_t>(table, "short");
        Register<uint16_t>(table, "ushort");
        Register<GameInt>(table, "int");
        Register<int32_t>(table, "long");
        Register<uint32_t>(table, "ulong");
        Register<int64_t>(table, "int64");
        Register<float>(table, "float");
        Register<String>(table, "string");
        Register<WString>(table, "wstring");
        Register<NiPoint3, false>(table, "point3");
        Register<NiColorA, false>(table, "colora");
        Register<cPosition, false>(table, "position");
        Register<AnimCode, false>(table, "anim");
        return table;
    }();
    return checks;
}
} // namespace

TEST(SchemaTables, EveryRowIsAddedInTheTableOfItsTypeWithItsDefault)
{
    UseFixtureRecords();
    // Expected looks up animation defaults by name, so the codes must exist before the rows are
    // checked.
    AnimCodes::Build();
    // Without the hook a new object stays bare, so the samples can be added before the schema runs
    // in the explicit call below.
    GameObject::SetVariableHook(nullptr);
    FakeNeedTable needs;
    AppGameObject::Services services;
    services.needs = &needs;
    AppGameObject::SetServices(services);
    const std::vector<Row> rows = schematable::ReadSchemaTable();
    // ReadSchemaTable gives an empty list when the file cannot be opened, and the loop would then
    // pass without checking anything.
    ASSERT_FALSE(rows.empty()) << "the schema's table cannot be read";
    for (const Row& row : rows)
    {
        // Step rows have no variable type, so Checks holds no entry for them.
        if (row.type == "step")
        {
            continue;
        }
        GameObjectPtr object = MakeBareObject();
        if (!row.alternatives.empty())
        {
            // Meeting one alternative is enough for the row's condition. Negated atoms are
            // skipped, as the bare object is to lack what they forbid.
            for (const schematable::Atom& atom : row.alternatives.front())
            {
                if (!atom.negated)
                {
                    schematable::AddSample(*object, atom);
                }
            }
        }
        // The result is not checked here, because it turns false when a sample has already added a
        // name that the schema declares.
        AppGameObject::AddApplicationVariables(object.Get());
        const auto check = Checks().find(row.type);
        ASSERT_NE(check, Checks().end()) << row.type;
        for (const std::string& name : row.names)
        {
            check->second(*object, row, name);
        }
    }
    AppGameObject::SetServices(AppGameObject::Services());
}
