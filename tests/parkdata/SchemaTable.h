#pragma once
// The rows of the variable schema's table, tools/variable_schema/schema.tsv,
// as the tests read them: conditions split into their alternatives and atoms.

#include "objects/GameObject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace schematable {
struct Atom
{
    bool negated = false;
    std::string test; // flag, has, positive or need
    std::string type; // for has and positive
    std::string name;
};

struct Row
{
    std::vector<std::vector<Atom>> alternatives; // empty: always
    std::string type;
    std::vector<std::string> names;
    std::string defaultValue;
};

inline std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start))
    {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

inline Atom ParseAtom(std::string text)
{
    Atom atom;
    atom.negated = !text.empty() && text[0] == '!';
    std::istringstream words(atom.negated ? text.substr(1) : text);
    words >> atom.test;
    if (atom.test == "has" || atom.test == "positive")
    {
        words >> atom.type;
    }
    words >> atom.name;
    return atom;
}

inline std::vector<Row> ReadSchemaTable()
{
    std::vector<Row> rows;
    std::ifstream file(std::string(TOLVENAR_SOURCE_DIR) + "/tools/variable_schema/schema.tsv");
    std::string line;
    while (std::getline(file, line))
    {
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        const std::vector<std::string> fields = Split(line, "\t");
        Row row;
        if (fields[0] != "-")
        {
            for (const std::string& alternative : Split(fields[0], " | "))
            {
                std::vector<Atom> atoms;
                for (const std::string& atom : Split(alternative, " & "))
                {
                    atoms.push_back(ParseAtom(atom));
                }
                row.alternatives.push_back(atoms);
            }
        }
        row.type = fields.at(1);
        row.names = Split(fields.at(2), ", ");
        row.defaultValue = fields.size() > 3 ? fields[3] : std::string();
        rows.push_back(row);
    }
    return rows;
}
// Gives the object what the atom asks for: the flag set, the need present (as
// FakeNeedTable keys it), a variable of the type (lists of two or three entries).
inline void AddSample(GameObject& object, const Atom& atom)
{
    const std::string& type = atom.type;
    const std::string& name = atom.name;
    if (atom.test == "flag")
    {
        object.AddVariable<bool>(name, true);
    }
    else if (atom.test == "need")
    {
        // The fake need table's key of the need, or of every need it does not name.
        object.AddVariable<float>("need" + name, 0.5f);
        object.AddVariable<float>("need", 0.5f);
    }
    else if (type == "float")
    {
        object.AddVariable<float>(name, 2.5f);
    }
    else if (type == "long")
    {
        object.AddVariable<int32_t>(name, 7);
    }
    else if (type == "ulong")
    {
        object.AddVariable<uint32_t>(name, 4);
    }
    else if (type == "ushort")
    {
        object.AddVariable<uint16_t>(name, 3);
    }
    else if (type == "bool")
    {
        object.AddVariable<bool>(name, true);
    }
    else if (type == "string")
    {
        object.AddVariable<String>(name, "x");
    }
    else if (type == "string_list")
    {
        object.AddVariable<STDvector<String>>(name, {"b", "a"});
    }
    else if (type == "ulong_list")
    {
        object.AddVariable<STDvector<uint32_t>>(name, {1, 2, 3});
    }
    else
    {
        ADD_FAILURE() << "no sample of type " << type;
    }
}
} // namespace schematable
