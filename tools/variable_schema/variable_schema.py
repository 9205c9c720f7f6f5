#!/usr/bin/env python3
"""Generates the game objects' variable schema from its table.

Usage: variable_schema.py <schema.tsv> <KeywordList.txt> <output .cpp>

Writes VariableSchema::Apply (src/parkdata/VariableSchemaApply.cpp): one add
per variable of the table, in the table's order, under its condition; a "step"
row calls the schema's own function. The output is formatted by clang-format
with the tree's style. The generated file is checked in; run this after
editing the table.
"""

import subprocess
import sys
from pathlib import Path

TYPES = {
    "bool": "bool",
    "short": "int16_t",
    "ushort": "uint16_t",
    "int": "GameInt",
    "long": "int32_t",
    "ulong": "uint32_t",
    "int64": "int64_t",
    "float": "float",
    "string": "String",
    "wstring": "WString",
    "point3": "NiPoint3",
    "colora": "NiColorA",
    "position": "cPosition",
    "anim": "AnimCode",
}
INTEGERS = {"short", "ushort", "int", "long", "ulong", "int64"}


class SchemaError(Exception):
    pass


def cpp_type(name):
    if name.endswith("_list"):
        return f"STDvector<{cpp_type(name[: -len('_list')])}>"
    if name not in TYPES:
        raise SchemaError(f"unknown type '{name}'")
    return TYPES[name]


def float_literal(text):
    value = float(text)
    return f"{value!r}f"


class Generator:
    def __init__(self, keywords):
        self.keywords = keywords

    def key(self, name):
        if name.upper() not in self.keywords:
            raise SchemaError(f"'{name}' is no keyword")
        return name.upper()

    def has(self, type_name, name):
        if name.upper() in self.keywords:
            return f"Has<{cpp_type(type_name)}>({name.upper()})"
        return f'HasVariableByName<{cpp_type(type_name)}>(m_object, "{name}")'

    def value(self, type_name, name):
        if name.upper() in self.keywords:
            return f"Value<{cpp_type(type_name)}>({name.upper()})"
        return f'm_object.GetVariableByName<{cpp_type(type_name)}>("{name}")'

    def atom(self, text):
        negated = text.startswith("!")
        words = text.lstrip("!").split()
        if words[0] == "flag" and len(words) == 2:
            test = f"Flag({self.key(words[1])})"
        elif words[0] == "has" and len(words) == 3:
            test = self.has(words[1], words[2])
        elif words[0] == "positive" and len(words) == 3:
            test = f"{self.has(words[1], words[2])} && {self.value(words[1], words[2])} > 0"
        elif words[0] == "need" and len(words) == 2:
            test = f"HasNeed(NEED_{words[1].upper()})"
        else:
            raise SchemaError(f"unknown condition '{text}'")
        if negated and " && " in test:
            raise SchemaError(f"'{text}' cannot be negated")
        return f"!{test}" if negated else test

    def condition(self, text):
        if text == "-":
            return None
        alternatives = []
        for alternative in text.split(" | "):
            atoms = [self.atom(atom.strip()) for atom in alternative.split(" & ")]
            alternatives.append(" && ".join(atoms))
        if len(alternatives) == 1:
            return alternatives[0]
        return " || ".join(f"({a})" if " && " in a else a for a in alternatives)

    def literal(self, type_name, text):
        if type_name == "bool":
            if text not in ("true", "false"):
                raise SchemaError(f"'{text}' is no bool")
            return text
        if type_name in INTEGERS:
            return str(int(text))
        if type_name == "float":
            return float_literal(text)
        if type_name in ("string", "wstring"):
            if not (text.startswith('"') and text.endswith('"')):
                raise SchemaError(f"'{text}' is no quoted text")
            return f"{cpp_type(type_name)}()" if text == '""' else text
        if type_name in ("point3", "colora"):
            parts = text.split()
            if len(parts) != (3 if type_name == "point3" else 4):
                raise SchemaError(f"'{text}' has the wrong number of values")
            return f"{cpp_type(type_name)}({', '.join(float_literal(p) for p in parts)})"
        if type_name == "position":
            if text != "-":
                raise SchemaError("a position default is '-'")
            return "cPosition{}"
        if type_name == "anim":
            return f"ANIM_{text.upper()}"
        raise SchemaError(f"no literal of type '{type_name}'")

    def default(self, type_name, text):
        if text.startswith("="):
            source, _, fallback = text[1:].partition(" or ")
            value = self.value(type_name, source.strip())
            if not fallback:
                return value
            return f"{self.has(type_name, source.strip())} ? {value} : {self.literal(type_name, fallback)}"
        if text.startswith("flag "):
            one, zero = ("1.0f", "0.0f") if type_name == "float" else ("1", "0")
            return f"Flag({self.key(text.split()[1])}) ? {one} : {zero}"
        if text.startswith("first "):
            return f"FirstEntry({self.key(text.split()[1])})"
        return self.literal(type_name, text)

    def adds(self, type_name, names, default):
        if type_name == "step":
            if len(names) != 1 or default:
                raise SchemaError("a step names one function and has no default")
            return [f"{names[0]}();"]
        if type_name.endswith("_candidates"):
            element = cpp_type(type_name[: -len("_candidates")])
            reserve = self.reserve(default)
            return [f'AddCandidateLists<{element}>("{n}"{reserve});' for n in names]
        if type_name.endswith("_list"):
            element = cpp_type(type_name[: -len("_list")])
            if " each " in default:
                value, _, source = default.partition(" each ")
                list_type, list_name = source.split()
                size = f"{self.has(list_type, list_name)} ? {self.value(list_type, list_name)}.size() : 0"
                value = self.literal(type_name[: -len("_list")], value)
                return [f'AddSizedList<{element}>("{n}", {size}, {value});' for n in names]
            reserve = self.reserve(default)
            return [f'AddList<{element}>("{n}"{reserve});' for n in names]
        value = self.default(type_name, default)
        return [f'Add<{cpp_type(type_name)}>("{n}", {value});' for n in names]

    @staticmethod
    def reserve(text):
        if not text:
            return ""
        words = text.split()
        if len(words) != 2 or words[0] != "reserve":
            raise SchemaError(f"'{text}' is no reserve")
        return f", {int(words[1])}"


def read_rows(path):
    rows = []
    for number, line in enumerate(Path(path).read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) not in (3, 4):
            sys.exit(f"line {number}: a row has 3 or 4 fields, separated by tabs")
        when, type_name, names = fields[:3]
        default = fields[3] if len(fields) == 4 else ""
        rows.append((number, when, type_name, [n.strip() for n in names.split(",")], default))
    return rows


def generate(rows, keywords):
    generator = Generator(keywords)
    body = []
    open_condition = None
    for number, when, type_name, names, default in rows:
        try:
            condition = generator.condition(when)
            adds = generator.adds(type_name, names, default)
        except (SchemaError, ValueError) as error:
            sys.exit(f"line {number}: {error}")
        # Rows of one condition in a row share one test.
        if condition != open_condition and open_condition is not None:
            body.append("    }")
        if condition is not None and condition != open_condition:
            body.append(f"    if ({condition})")
            body.append("    {")
        open_condition = condition
        indent = "        " if condition is not None else "    "
        body.extend(indent + add for add in adds)
    if open_condition is not None:
        body.append("    }")
    return (
        "// Generated by tools/variable_schema/variable_schema.py from schema.tsv; do not edit.\n"
        '#include "parkdata/VariableSchema.h"\n\n'
        '#include "objects/AnimCode.h"\n'
        '#include "objects/Keywords.h"\n'
        '#include "objects/NeedCode.h"\n\n'
        "bool VariableSchema::Apply()\n{\n" + "\n".join(body) + "\n    return m_ok;\n}\n"
    )


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    keywords = {line.strip() for line in Path(sys.argv[2]).read_text().splitlines() if line.strip()}
    output = Path(sys.argv[3]).resolve()
    text = generate(read_rows(sys.argv[1]), keywords)
    formatted = subprocess.run(
        ["clang-format", f"--assume-filename={output}"],
        input=text, capture_output=True, text=True, check=True,
    ).stdout
    output.write_text(formatted)


if __name__ == "__main__":
    main()
