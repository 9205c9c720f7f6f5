// Checks the schema against the rows of its tables, listed independently of
// the code in data/schema_tables.txt: every unconditional row of a kind's
// tables is present, in the table of its type, on an object of that kind.
#include "ParkDataFixtures.h"

#include "parkdata/AppGameObject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {
struct Row
{
    std::string name;
    std::string type;
};

std::map<std::string, std::vector<Row>> ReadTables()
{
    std::map<std::string, std::vector<Row>> rows;
    std::ifstream file(std::string(TOLVENAR_TEST_DATA) + "/schema_tables.txt");
    std::string line;
    while (std::getline(file, line))
    {
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        std::istringstream fields(line);
        std::string kind;
        Row row;
        fields >> kind >> row.name >> row.type;
        rows[kind].push_back(row);
    }
    return rows;
}

bool HasTyped(const GameObject& object, const Row& row)
{
    using Test = std::function<bool(const GameObject&, std::string_view)>;
    static const std::map<std::string, Test> tests = {
        {"bool", &HasVariableByName<bool>},
        {"short", &HasVariableByName<int16_t>},
        {"ushort", &HasVariableByName<uint16_t>},
        {"int", &HasVariableByName<GameInt>},
        {"long", &HasVariableByName<int32_t>},
        {"ulong", &HasVariableByName<uint32_t>},
        {"int64", &HasVariableByName<int64_t>},
        {"float", &HasVariableByName<float>},
        {"string", &HasVariableByName<String>},
        {"wstring", &HasVariableByName<WString>},
        {"point3", &HasVariableByName<NiPoint3>},
        {"colora", &HasVariableByName<NiColorA>},
        {"position", &HasVariableByName<cPosition>},
        {"anim", &HasVariableByName<AnimCode>},
        {"ulong_list", &HasVariableByName<STDvector<uint32_t>>},
        {"float_list", &HasVariableByName<STDvector<float>>},
        {"int_list", &HasVariableByName<STDvector<GameInt>>},
        {"string_list", &HasVariableByName<STDvector<String>>},
        {"wstring_list", &HasVariableByName<STDvector<WString>>}};
    const auto test = tests.find(row.type);
    return test != tests.end() && test->second(object, row.name);
}

TEST(SchemaTables, EveryUnconditionalRowIsAddedInTheTableOfItsType)
{
    UseFixtureRecords();
    GameObject::SetVariableHook(nullptr);
    const auto tables = ReadTables();
    ASSERT_EQ(tables.size(), 12u);
    size_t checked = 0;
    for (const auto& [kind, rows] : tables)
    {
        GameObjectPtr object = MakeBareObject();
        if (kind != "-")
        {
            object->AddVariable<bool>(kind, true);
        }
        AppGameObject::AddApplicationVariables(object.Get());
        for (const Row& row : rows)
        {
            EXPECT_TRUE(HasTyped(*object, row)) << kind << ": " << row.name << " " << row.type;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 216u);
}
} // namespace
