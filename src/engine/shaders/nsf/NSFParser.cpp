/*
 * Turns NSF shader text into NSBShader objects by recursive descent with one token of lookahead,
 * m_kToken. Parse reads shaders one after another, and the methods below it consume one construct
 * each and return false once the file is given up. The members m_pkShader, m_pkImplementation and
 * m_pkPass name the open blocks, and nested sections use them to decide where their data goes, so
 * opening and closing must keep them in step. Data without a target is still parsed but dropped.
 * ReportError counts towards the result of Parse, whereas ReportParseError only reports.
 */
#include "engine/shaders/nsf/NSFParser.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/shaderdesc/NiD3DPredefinedConstants.h"
#include "engine/shaders/nsb/NSBAttributeTable.h"
#include "engine/shaders/nsb/NSBConstantMap.h"
#include "engine/shaders/nsb/NSBImplementation.h"
#include "engine/shaders/nsb/NSBPackingDef.h"
#include "engine/shaders/nsb/NSBPass.h"
#include "engine/shaders/nsb/NSBShader.h"
#include "engine/shaders/nsb/NSBTextureStage.h"
#include "engine/shaders/nsb/NSBUserDefinedDataSet.h"
#include "engine/shaders/nsf/NSFStateNames.h"
#include "platform/win32/DebugOutput.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <strings.h>

namespace {
using Kind = NSFToken::Kind;
using G = NSFKeywordGroup;
using Attr = NiShaderAttributeDesc;

// Token text in messages is cut to this many characters.
constexpr int kNSFMessageText = 256;

// Of the counts up to 16, these are the ones NSFFloatListType has a type number for; 5, 6, 7, 10,
// 11, 13, 14 and 15 are refused. Both functions have to change together.
bool IsNSFListCount(size_t count)
{
    return count == 1 || count == 2 || count == 3 || count == 4 || count == 8 || count == 9 ||
           count == 12 || count == 16;
}

// Maps a list's length to the type number stored with user data, for example 4 floats to 7 and 9
// floats to 8. The default case stands for 16 floats, as ParseFloatList lets no other unlisted
// length through.
uint32_t NSFFloatListType(size_t count)
{
    switch (count)
    {
    case 1:
        return 4;
    case 2:
        return 5;
    case 3:
        return 6;
    case 4:
        return 7;
    case 8:
        return 12;
    case 9:
        return 8;
    case 12:
        return 13;
    default:
        return 9;
    }
}

// Truncated towards zero and held within the unsigned range.
uint32_t NSFFloatToUnsigned(float value)
{
    // Written as a negated test so that NaN, for which a greater-than test is false, also gives 0.
    if (!(value > 0.0f))
    {
        return 0;
    }
    // 4294967040 is the largest float below 2 to the power 32. Converting a larger float to
    // uint32_t is undefined in C++, so everything from there up becomes 0xFFFFFFFF.
    return value >= 4294967040.0f ? 0xFFFFFFFF : static_cast<uint32_t>(value);
}

// The result type of an operator over two operand types, 0 for none.
uint32_t NSFOperatorResult(uint32_t op, uint32_t a, uint32_t b)
{
    const auto in = [](uint32_t t, std::initializer_list<uint32_t> set) {
        for (uint32_t s : set)
        {
            if (s == t)
            {
                return true;
            }
        }
        return false;
    };
    // The cases are the operator codes set by ParseOperatorEntry: * is 0x10000000, / is
    // 0x20000000, + is 0x30000000 and - is 0x40000000.
    switch (op)
    {
    case 0x10000000: {
        static const uint8_t kMultiply[8][8] = {
            {3, 4, 5, 6, 7, 8, 9, 10}, {4, 4, 5, 6, 7, 8, 9, 10},    {5, 5, 5, 0, 0, 0, 0, 0},
            {6, 6, 0, 6, 0, 6, 0, 0},  {7, 7, 0, 0, 7, 0, 7, 0},     {6, 8, 0, 6, 0, 8, 0, 0},
            {9, 9, 0, 0, 7, 0, 9, 10}, {10, 10, 0, 0, 10, 0, 10, 10}};
        // Rows are the first operand and columns the second, both starting at type 3, so types 4
        // and 6 read row 1, column 3 and give 6. The range test comes first because the table
        // covers only types 3 to 10. Operand order matters: 7 by 10 gives 0, but 10 by 7 gives 10.
        return a >= 3 && a <= 10 && b >= 3 && b <= 10 ? kMultiply[a - 3][b - 3] : 0;
    }
    case 0x20000000:
        if (in(a, {3, 4}) && in(b, {3, 4}))
        {
            return 4;
        }
        // These first operands can be divided by type 3 or 4, or by their own type, and keep their
        // type: 6 by 4 gives 6, 6 by 7 gives 0.
        return in(a, {5, 6, 7, 10}) && (in(b, {3, 4}) || b == a) ? a : 0;
    case 0x30000000:
    case 0x40000000:
        if (in(a, {3, 4}) && in(b, {3, 4}))
        {
            return a == 3 && b == 3 ? 3 : 4;
        }
        // Beyond types 3 and 4, addition and subtraction need equal types: 6 plus 6 gives 6, while
        // 6 plus 4 gives 0.
        return a >= 5 && a <= 10 && a == b ? a : 0;
    default:
        return 0;
    }
}
} // namespace

NSFParser::NSFParser(std::string fileName, std::string text)
    : m_kFileName(std::move(fileName)), m_kScanner(std::move(text))
{
}

// Counts an error and sends it to standard output, the debugger and the shader creator. The word
// and line come from the scanner, which has already read the lookahead token, so they can lie just
// past the construct that failed. Parsing goes on unless the caller stops it.
void NSFParser::ReportError(const char* message)
{
    ++m_iErrors;
    char text[1024];
    std::snprintf(text, sizeof(text), "* ERROR: Invalid identifier '%.*s' at line %d (%s)\n",
                  kNSFMessageText, m_kScanner.GetLastText().c_str(), m_kScanner.GetLine(), message);
    std::fputs(text, stdout);
    OutputDebugStringA(text);
    NiShaderCreator::ReportError(
        1, 0, "* ERROR: %.512s\nInvalid identifier '%.*s' at line %d (%s)\n",
        m_kFileName.empty() ? "*** Unknown File ***" : m_kFileName.c_str(), kNSFMessageText,
        m_kScanner.GetLastText().c_str(), m_kScanner.GetLine(), message);
}

// For problems that leave the text readable, such as an unknown name or a refused entry. m_iErrors
// stays as it is, so a file with only these messages still gets 0 from Parse.
void NSFParser::ReportParseError(const char* format, ...)
{
    char text[2048];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    // The finished text goes through %s because names from the file may contain percent signs,
    // which would otherwise be read as format directives.
    NiShaderCreator::ReportError(1, 1, "%s", text);
}

// Gives up the file at the first grammar error: m_bAbandoned suppresses the follow-on messages
// that the unwinding callers would cause, and stops the loop in Parse. The constant false result
// lets callers write return SyntaxError() or end a test with || SyntaxError().
bool NSFParser::SyntaxError()
{
    if (!m_bAbandoned)
    {
        ReportError("syntax error");
        m_bAbandoned = true;
    }
    return false;
}

void NSFParser::Advance()
{
    m_kToken = m_kScanner.Next();
    if (m_kScanner.TakeCommentError())
    {
        std::fputs("err: EOF in comment!\n", stdout);
        ReportError("err: EOF in comment!");
    }
}

// The Accept methods leave the token in place when it does not match, so alternatives can be tried
// in turn. The Expect methods turn the same mismatch into a syntax error.
bool NSFParser::Accept(char punct)
{
    if (!m_kToken.IsPunct(punct))
    {
        return false;
    }
    Advance();
    return true;
}

bool NSFParser::AcceptKeyword(const char* terminal)
{
    if (!m_kToken.IsKeyword(terminal))
    {
        return false;
    }
    Advance();
    return true;
}

bool NSFParser::Expect(char punct)
{
    return Accept(punct) || SyntaxError();
}

bool NSFParser::ExpectKeyword(const char* terminal)
{
    return AcceptKeyword(terminal) || SyntaxError();
}

bool NSFParser::Expect(Kind kind, NSFToken& token)
{
    if (!m_kToken.Is(kind))
    {
        return SyntaxError();
    }
    // The token is moved out, so Advance must follow at once to refill m_kToken. On a mismatch the
    // caller's token is left unchanged.
    token = std::move(m_kToken);
    Advance();
    return true;
}

bool NSFParser::ExpectName(std::string& name)
{
    NSFToken token;
    if (!Expect(Kind::String, token))
    {
        return false;
    }
    name = std::move(token.m_kText);
    return true;
}

bool NSFParser::ExpectString(std::string& text)
{
    if (!m_kToken.Is(Kind::String) && !m_kToken.Is(Kind::Quote))
    {
        return SyntaxError();
    }
    text = std::move(m_kToken.m_kText);
    Advance();
    return true;
}

bool NSFParser::ExpectInt(uint32_t& value)
{
    NSFToken token;
    if (!Expect(Kind::Int, token))
    {
        return false;
    }
    value = token.m_uiValue;
    return true;
}

bool NSFParser::ExpectFileName(std::string& file)
{
    if (m_kToken.Is(Kind::Path))
    {
        file = std::move(m_kToken.m_kText);
        Advance();
        return true;
    }
    return ExpectString(file);
}

// Checks the form <name> and discards the name. Callers use it where a state refers to an
// attribute, and then store no state value.
bool NSFParser::ExpectAttributeReference()
{
    std::string name;
    return Expect('<') && ExpectName(name) && Expect('>');
}

int NSFParser::Parse()
{
    // Loads the lookahead that the other methods rely on. Text without any token is an error, so
    // an empty file returns at least 1 rather than 0.
    Advance();
    if (m_kToken.Is(Kind::End))
    {
        SyntaxError();
    }
    while (!m_bAbandoned && !m_kToken.Is(Kind::End))
    {
        if (!ParseShader())
        {
            break;
        }
    }
    return m_iErrors;
}

// Reads components in any order and number. A handler is entered with m_kToken still on its
// keyword, so it must start by advancing; otherwise the loop would call it again. A token that
// matches no entry ends the list with true and stays unread, leaving the caller to check for the
// closing brace. The flag any is only set here, so the caller has to clear it first.
bool NSFParser::ParseComponents(std::initializer_list<Component> components, bool& any)
{
    for (;;)
    {
        const Component* found = nullptr;
        for (const Component& component : components)
        {
            if (m_kToken.IsKeyword(component.m_pcKeyword))
            {
                found = &component;
                break;
            }
        }
        if (!found)
        {
            return true;
        }
        if (!found->m_kParse())
        {
            return false;
        }
        any = true;
    }
}

bool NSFParser::ParseShader()
{
    std::string name;
    if (!ExpectKeyword("NSFSHADER") || !ExpectName(name) || !Expect('{'))
    {
        return false;
    }
    // Clears what an earlier shader may have left, so that the new shader's sections do not land
    // in an old block and its packing entries start at stream 0.
    m_pkImplementation = nullptr;
    m_pkPass = nullptr;
    m_bPlatformBlock = false;
    m_uiStream = 0;
    // The shader joins the list before its body is read, so one with a syntax error is present
    // there half filled.
    m_kShaders.push_back(std::make_unique<NSFParsedShader>());
    m_pkShader = m_kShaders.back()->GetShader();
    m_pkShader->SetName(name.c_str());
    m_uiImplementationCounter = 0;

    std::string description;
    if (m_kToken.Is(Kind::Quote) && !ParseDescription(description))
    {
        return false;
    }
    m_pkShader->SetDescription(description.c_str());
    bool any = false;
    // Sections may come in any order, but packing references and attribute types are resolved as
    // they are read, so the definitions have to stand before the implementation that uses them. An
    // empty body is accepted, since any is not tested.
    const bool parsed = ParseComponents(
        {
            {"ATTRIBUTES", [&] { return ParseAttributeTable(false); }},
            {"GLOBALATTRIBUTES", [&] { return ParseAttributeTable(true); }},
            {"PACKINGDEF", [&] { return ParsePackingDef(); }},
            {"IMPLEMENTATION", [&] { return ParseImplementation(); }},
            {"USERDEFINEDDATA", [&] { return ParseUserData(); }},
        },
        any);
    if (!parsed || !Expect('}'))
    {
        return false;
    }
    m_pkShader = nullptr;
    return true;
}

bool NSFParser::ParseDescription(std::string& description)
{
    // Adjacent quoted strings form one text, however long.
    while (m_kToken.Is(Kind::Quote))
    {
        description += m_kToken.m_kText;
        Advance();
    }
    return true;
}

// Reads 1 to 16 floats separated by commas. The size test stands before Accept so that a comma
// after the 16th value stays unread and fails in the caller. A comma must be followed by a float,
// and a count such as 5 is a syntax error even though each value was fine.
bool NSFParser::ParseFloatList(std::vector<float>& values)
{
    values.clear();
    do
    {
        NSFToken token;
        if (!Expect(Kind::Float, token))
        {
            return false;
        }
        values.push_back(token.m_fValue);
    } while (values.size() < 16 && Accept(','));
    return IsNSFListCount(values.size()) || SyntaxError();
}

// Reads [low high], with no comma between the two floats, into one-element vectors that
// ParseAttribute later pads.
bool NSFParser::ParseFloatRange(std::vector<float>& low, std::vector<float>& high)
{
    NSFToken lowToken;
    NSFToken highToken;
    if (!Expect('[') || !Expect(Kind::Float, lowToken) || !Expect(Kind::Float, highToken) ||
        !Expect(']'))
    {
        return false;
    }
    low.assign(1, lowToken.m_fValue);
    high.assign(1, highToken.m_fValue);
    return true;
}

// Reads two bracketed lists, for example [(0.0, 0.0)(1.0, 1.0)]. The general list reader serves
// both halves, so the sizes are checked afterwards: equal, and from 2 to 4.
bool NSFParser::ParsePointRange(std::vector<float>& low, std::vector<float>& high)
{
    if (!Expect('[') || !Expect('(') || !ParseFloatList(low) || !Expect(')') || !Expect('(') ||
        !ParseFloatList(high) || !Expect(')') || !Expect(']'))
    {
        return false;
    }
    return (low.size() == high.size() && low.size() >= 2 && low.size() <= 4) || SyntaxError();
}

bool NSFParser::ParseAttributeTable(bool global)
{
    Advance();
    if (!Expect('{'))
    {
        return false;
    }
    NSBAttributeTable* table = nullptr;
    if (m_pkShader)
    {
        table =
            global ? &m_pkShader->GetGlobalAttributeTable() : &m_pkShader->GetLocalAttributeTable();
    }
    bool any = false;
    // An attribute form is recognised by the ATTRIB_ prefix of its terminal, so the word
    // ATTRIBUTES ends the loop. The Kind test comes first because the next one reads through
    // m_pkKeyword.
    while (m_kToken.Is(Kind::Keyword) &&
           std::strncmp(m_kToken.m_pkKeyword->m_pcTerminal, "ATTRIB_", 7) == 0 &&
           !m_kToken.IsGroup(G::Reserved))
    {
        if (!ParseAttribute(table, global))
        {
            return false;
        }
        any = true;
    }
    if (!any)
    {
        return SyntaxError();
    }
    return Expect('}');
}

// Reads one attribute: form, name, ARTIST or HIDDEN, value and, for forms that allow it, a range.
// The value is parsed fully before the table is asked to add it, so a refused attribute costs a
// message but not the reader's place in the text.
bool NSFParser::ParseAttribute(NSBAttributeTable* table, bool global)
{
    // Ranges only count outside the global table.
    const bool ranged = !global;
    // Copied before Advance, which replaces the token the keyword belongs to.
    const std::string form = m_kToken.m_pkKeyword->m_pcTerminal;
    Advance();
    std::string name;
    if (!ExpectName(name))
    {
        return false;
    }
    // Has to be read before the Accept calls below consume the word.
    const bool hidden = m_kToken.IsKeyword("HIDDEN");
    if (!AcceptKeyword("ARTIST") && !AcceptKeyword("HIDDEN"))
    {
        return SyntaxError();
    }
    const char* adder = nullptr;
    bool added = false;
    std::vector<float> values;
    std::vector<float> low;
    std::vector<float> high;
    // Pads a bound to 16 floats so that the adders can be handed a full array, whatever the form.
    // Without a written range both bounds are all zeros; in the global table a written range is
    // parsed but zeroed here.
    const auto bounds = [&](std::vector<float>& v) {
        v.resize(16, 0.0f);
        if (!ranged)
        {
            std::fill(v.begin(), v.end(), 0.0f);
        }
        return v.data();
    };
    if (form == "ATTRIB_BOOL")
    {
        NSFToken token;
        if (!Expect(Kind::Bool, token))
        {
            return false;
        }
        adder = "AddAttribDesc_Bool";
        added =
            table && table->AddAttribDesc_Bool(name.c_str(), nullptr, hidden, token.m_uiValue != 0);
    }
    else if (form == "ATTRIB_UINT" || form == "ATTRIB_FLOAT")
    {
        const bool isFloat = form == "ATTRIB_FLOAT";
        NSFToken token;
        if (!Expect(isFloat ? Kind::Float : Kind::Int, token) ||
            (m_kToken.IsPunct('[') && !ParseFloatRange(low, high)))
        {
            return false;
        }
        // An unsigned attribute takes its range as floats too, and the bounds are truncated on
        // conversion: 1.5 and 7.9 become 1 and 7.
        const float lo = bounds(low)[0];
        const float hi = bounds(high)[0];
        if (isFloat)
        {
            adder = "AddAttribDesc_Float";
            added = table && table->AddAttribDesc_Float(name.c_str(), nullptr, hidden,
                                                        token.m_fValue, lo, hi);
        }
        else
        {
            adder = "AddAttribDesc_UnsignedInt";
            added = table && table->AddAttribDesc_UnsignedInt(
                                 name.c_str(), nullptr, hidden, token.m_uiValue,
                                 NSFFloatToUnsigned(lo), NSFFloatToUnsigned(hi));
        }
    }
    else if (form == "ATTRIB_TEXTURE")
    {
        uint32_t slot = 0;
        std::string file;
        if (!ExpectInt(slot) ||
            ((m_kToken.Is(Kind::Quote) || m_kToken.Is(Kind::Path)) && !ExpectFileName(file)))
        {
            return false;
        }
        adder = "AddAttribDesc_Texture";
        added = table &&
                table->AddAttribDesc_Texture(name.c_str(), nullptr, hidden, slot, file.c_str());
    }
    else
    {
        if (!ParseFloatList(values))
        {
            return false;
        }
        const size_t n = values.size();
        const bool matrix = form == "ATTRIB_MATRIX3" || form == "ATTRIB_TRANSFORM";
        // ATTRIB_COLOR is what remains: it accepts 3 or 4 floats, and another count compares
        // unequal to 4 and fails.
        const size_t wanted = form == "ATTRIB_POINT2"      ? 2
                              : form == "ATTRIB_POINT3"    ? 3
                              : form == "ATTRIB_POINT4"    ? 4
                              : form == "ATTRIB_MATRIX3"   ? 9
                              : form == "ATTRIB_TRANSFORM" ? 16
                                                           : (n == 3 ? 3 : 4);
        // Matrices take no range, so a bracket after one is left for the caller to refuse.
        // ParsePointRange has reported its own failure by then, hence SyntaxError only for a wrong
        // count.
        if (n != wanted || (!matrix && m_kToken.IsPunct('[') && !ParsePointRange(low, high)))
        {
            return n == wanted ? false : SyntaxError();
        }
        values.resize(16, 0.0f);
        const float* lo = bounds(low);
        const float* hi = bounds(high);
        if (form == "ATTRIB_POINT2")
        {
            adder = "AddAttribDesc_Point2";
            added = table && table->AddAttribDesc_Point2(name.c_str(), nullptr, hidden,
                                                         values.data(), lo, hi);
        }
        else if (form == "ATTRIB_POINT3")
        {
            adder = "AddAttribDesc_Point3";
            added = table && table->AddAttribDesc_Point3(name.c_str(), nullptr, hidden,
                                                         values.data(), lo, hi);
        }
        else if (form == "ATTRIB_POINT4")
        {
            adder = "AddAttribDesc_Point4";
            added = table && table->AddAttribDesc_Point4(name.c_str(), nullptr, hidden,
                                                         values.data(), lo, hi);
        }
        else if (form == "ATTRIB_MATRIX3")
        {
            adder = "AddAttribDesc_Matrix3";
            added =
                table && table->AddAttribDesc_Matrix3(name.c_str(), nullptr, hidden, values.data());
        }
        else if (form == "ATTRIB_TRANSFORM")
        {
            adder = "AddAttribDesc_Matrix4";
            added =
                table && table->AddAttribDesc_Matrix4(name.c_str(), nullptr, hidden, values.data());
        }
        else if (n == 3)
        {
            adder = "AddAttribDesc_Color";
            added = table && table->AddAttribDesc_Color(name.c_str(), nullptr, hidden,
                                                        values.data(), lo, hi);
        }
        else
        {
            adder = "AddAttribDesc_ColorA";
            added = table && table->AddAttribDesc_ColorA(name.c_str(), nullptr, hidden,
                                                         values.data(), lo, hi);
        }
    }
    if (table && !added)
    {
        ReportParseError("* PARSE ERROR: %.512s\n    %s at line %d\n    Desc name = %.256s\n",
                         m_kFileName.c_str(), adder, m_kScanner.GetLine(), name.c_str());
    }
    return true;
}

// Fills a block in the data set of the innermost open owner: pass, then implementation, then
// shader. The owner's set is made on first use.
bool NSFParser::ParseUserData()
{
    Advance();
    std::string name;
    if (!ExpectName(name) || !Expect('{'))
    {
        return false;
    }
    NSBUserDefinedDataSet* set = nullptr;
    if (m_pkPass || m_pkImplementation || m_pkShader)
    {
        set = m_pkPass             ? m_pkPass->GetUserDefinedDataSet()
              : m_pkImplementation ? m_pkImplementation->GetUserDefinedDataSet()
                                   : m_pkShader->GetUserDefinedDataSet();
        if (!set)
        {
            set = new NSBUserDefinedDataSet;
            if (m_pkPass)
            {
                m_pkPass->SetUserDefinedDataSet(set);
            }
            else if (m_pkImplementation)
            {
                m_pkImplementation->SetUserDefinedDataSet(set);
            }
            else
            {
                m_pkShader->SetUserDefinedDataSet(set);
            }
        }
    }
    NSBUserDefinedDataBlock* block = nullptr;
    if (set)
    {
        // Looked up without create first, because GetBlock with create reports an existing block
        // with a warning of its own. A block that exists is reported here, and the new entries
        // then go into it.
        block = set->GetBlock(name.c_str(), false);
        if (block)
        {
            ReportParseError("* PARSE ERROR: %.512s\n    UserDefinedDataBlock at line %d\n"
                             "    Name = %.256s\n\t ALREADY EXISTS!\n",
                             m_kFileName.c_str(), m_kScanner.GetLine(), name.c_str());
        }
        else
        {
            block = set->GetBlock(name.c_str(), true);
            if (!block)
            {
                ReportParseError("* PARSE ERROR: %.512s\n    UserDefinedDataBlock at line %d\n"
                                 "    Name = %.256s\n\t Only %u blocks per set - block ignored\n",
                                 m_kFileName.c_str(), m_kScanner.GetLine(), name.c_str(),
                                 NSBUserDefinedDataSet::MaxBlocks);
            }
        }
    }
    bool any = false;
    while (m_kToken.Is(Kind::String) || m_kToken.Is(Kind::Quote))
    {
        if (!ParseUserDataEntry(block))
        {
            return false;
        }
        any = true;
    }
    return (any || SyntaxError()) && Expect('}');
}

// Chooses the stored type from the kind of the value token. The low digit of the flags is the
// type: 3 for an integer, 1 for a boolean, 2 for a text and the NSFFloatListType number for
// floats. Four floats give flags 0x30000007, size 16 and stride 4.
bool NSFParser::ParseUserDataEntry(NSBUserDefinedDataBlock* block)
{
    std::string key;
    if (!ExpectString(key) || !Expect('='))
    {
        return false;
    }
    bool added = true;
    if (m_kToken.Is(Kind::Int))
    {
        const uint32_t value = m_kToken.m_uiValue;
        Advance();
        added = !block || block->AddEntry(key.c_str(), 0x30000003, 4, 4, &value);
    }
    else if (m_kToken.Is(Kind::Bool))
    {
        const uint8_t value = m_kToken.m_uiValue ? 1 : 0;
        Advance();
        added = !block || block->AddEntry(key.c_str(), 0x30000001, 1, 1, &value);
    }
    else if (m_kToken.Is(Kind::Float))
    {
        std::vector<float> values;
        if (!ParseFloatList(values))
        {
            return false;
        }
        const auto size = static_cast<uint32_t>(values.size() * 4);
        added = !block || block->AddEntry(key.c_str(), 0x30000000 | NSFFloatListType(values.size()),
                                          size, 4, values.data());
    }
    else
    {
        std::string value;
        if (!ExpectString(value))
        {
            return false;
        }
        // Size and stride are the text's length without a terminating null, so a reader has to go
        // by the size.
        const auto size = static_cast<uint32_t>(value.size());
        added = !block || block->AddEntry(key.c_str(), 0x30000002, size, size, value.data());
    }
    if (!added)
    {
        ReportParseError("* PARSE ERROR: %.512s\n    UserDefinedData at line %d\n"
                         "    Name = %.256s\n\t Failed to add!\n",
                         m_kFileName.c_str(), m_kScanner.GetLine(), key.c_str());
    }
    return true;
}

bool NSFParser::ParseImplementation()
{
    Advance();
    std::string name;
    if (!ExpectName(name) || !Expect('{'))
    {
        return false;
    }
    if (m_pkShader)
    {
        // The counter is the index offered for a new implementation. It moves on only if the
        // result carries that index; an implementation returned with another index leaves the
        // number free for the next block.
        m_pkImplementation =
            m_pkShader->GetImplementation(name.c_str(), true, m_uiImplementationCounter);
        if (!m_pkImplementation)
        {
            ReportParseError("* PARSE ERROR: %.512s\n    Implementation %.256s at line %d\n"
                             "    Only %u implementations per shader - block ignored\n",
                             m_kFileName.c_str(), name.c_str(), m_kScanner.GetLine(),
                             NSBShader::MaxImplementations);
        }
        else if (m_pkImplementation->GetIndex() == m_uiImplementationCounter)
        {
            ++m_uiImplementationCounter;
        }
    }
    m_uiPassCounter = 0;
    std::string description;
    if (m_kToken.Is(Kind::Quote) && !ParseDescription(description))
    {
        return false;
    }
    if (m_pkImplementation)
    {
        m_pkImplementation->SetDescription(description.c_str());
    }
    bool any = false;
    const bool parsed = ParseComponents(
        {
            {"RENDERSTATES", [&] { return ParseRenderStates(); }},
            {"PACKINGDEF", [&] { return ParsePackingDefReference(); }},
            {"PASS", [&] { return ParsePass(); }},
            {"REQUIREMENTS", [&] { return ParseRequirements(); }},
            {"VSCONSTANTMAP", [&] { return ParseConstantMap(false); }},
            {"PSCONSTANTMAP", [&] { return ParseConstantMap(true); }},
            {"CLASSNAME", [&] { return ParseClassName(); }},
            {"USERDEFINEDDATA", [&] { return ParseUserData(); }},
        },
        any);
    if (!parsed || !Expect('}'))
    {
        return false;
    }
    // Cleared so that shader sections after this block, such as user data, go to the shader again.
    m_pkImplementation = nullptr;
    return true;
}

bool NSFParser::ParsePackingDefReference()
{
    Advance();
    std::string reference;
    if (!ExpectName(reference))
    {
        return false;
    }
    // Looks the name up without creating it, so the definition has to come earlier in the shader.
    // An unknown name is reported and not stored.
    if (m_pkShader && !m_pkShader->GetPackingDef(reference.c_str(), false))
    {
        ReportParseError("* PARSE ERROR: %.512s\n    PackingDefinition %.256s\n"
                         "    at line %d\n    NOT FOUND!\n",
                         m_kFileName.c_str(), reference.c_str(), m_kScanner.GetLine());
    }
    else if (m_pkImplementation)
    {
        m_pkImplementation->SetPackingDef(reference.c_str());
    }
    return true;
}

bool NSFParser::ParseClassName()
{
    Advance();
    std::string className;
    if (!Expect('=') || !ExpectString(className))
    {
        return false;
    }
    if (m_pkImplementation)
    {
        m_pkImplementation->SetClassName(className.c_str());
    }
    return true;
}

// ORs together the bits of one to four names joined by |. The count is tested before Accept, so a
// bar after the fourth name stays unread and fails in the caller. Two names with bits 1 and 2 give
// mask 3.
bool NSFParser::ParsePlatformList(uint32_t& mask)
{
    mask = 0;
    int names = 0;
    do
    {
        std::string name;
        if (!ExpectName(name))
        {
            return false;
        }
        mask |= NSFStateNames::LookupPlatform(name.c_str());
    } while (++names < 4 && Accept('|'));
    return true;
}

// Writes straight into the implementation's requirements as each line is read; without them a
// local object takes the values. The shader learns of them through AddRequirements only after the
// closing brace, when they are complete.
bool NSFParser::ParseRequirements()
{
    Advance();
    if (!Expect('{'))
    {
        return false;
    }
    NSBRequirements* requirements =
        m_pkImplementation ? m_pkImplementation->GetRequirements() : nullptr;
    NSBRequirements ignored;
    NSBRequirements& target = requirements ? *requirements : ignored;
    bool any = false;
    // The flag any is set by the loop's step, so it stays false when the first token already
    // breaks out, and an empty block is refused.
    for (;; any = true)
    {
        NSFToken token;
        if (AcceptKeyword("VSVERSION"))
        {
            if (!Expect('=') || !Expect(Kind::Version, token))
            {
                return false;
            }
            target.m_uiVSVersion = token.m_uiValue;
        }
        else if (AcceptKeyword("PSVERSION"))
        {
            if (!Expect('=') || !Expect(Kind::Version, token))
            {
                return false;
            }
            // Direct3D marks a pixel shader version with 0xFFFF in the upper half, so that half is
            // forced and only the lower one is taken from the token: 0x0200 becomes 0xFFFF0200.
            target.m_uiPSVersion = 0xFFFF0000 | (token.m_uiValue & 0xFFFF);
        }
        else if (AcceptKeyword("USERVERSION"))
        {
            if (!Expect('=') || !Expect(Kind::Version, token))
            {
                return false;
            }
            target.m_uiUserVersion = token.m_uiValue;
        }
        else if (AcceptKeyword("PLATFORM"))
        {
            if (!Expect('=') || !ParsePlatformList(target.m_uiPlatformFlags))
            {
                return false;
            }
        }
        else if (AcceptKeyword("BONESPERPARTITION"))
        {
            if (!Expect('=') || !ExpectInt(target.m_kGeometry.m_uiBonesPerPartition))
            {
                return false;
            }
        }
        else if (AcceptKeyword("BINORMALTANGENTMETHOD"))
        {
            if (!Expect('=') || !m_kToken.IsGroup(G::BinormalTangentMethod))
            {
                return SyntaxError();
            }
            target.m_kGeometry.m_uiBinormalTangentMethod = m_kToken.KeywordValue();
            Advance();
        }
        else if (m_kToken.Is(Kind::String))
        {
            std::string name;
            if (!ExpectName(name) || !Expect('=') || !Expect(Kind::Bool, token))
            {
                return false;
            }
            const bool value = token.m_uiValue != 0;
            if (strcasecmp(name.c_str(), "USESNIRENDERSTATE") == 0)
            {
                target.m_bUsesNiRenderState = value;
            }
            else if (strcasecmp(name.c_str(), "USESNILIGHTSTATE") == 0)
            {
                target.m_bUsesNiLightState = value;
            }
            else if (strcasecmp(name.c_str(), "SOFTWAREVPREQUIRED") == 0)
            {
                target.m_bSoftwareVPRequired = value;
            }
            else if (strcasecmp(name.c_str(), "SOFTWAREVPFALLBACK") == 0)
            {
                target.m_bSoftwareVPFallback = value;
            }
        }
        else
        {
            break;
        }
    }
    if (!any)
    {
        return SyntaxError();
    }
    if (!Expect('}'))
    {
        return false;
    }
    if (m_pkShader && requirements)
    {
        m_pkShader->AddRequirements(*requirements);
    }
    return true;
}

bool NSFParser::ParsePass()
{
    Advance();
    std::string name;
    // The optional name is read and not kept; a pass is identified by its number.
    if ((m_kToken.Is(Kind::String) && !ExpectName(name)) || !Expect('{'))
    {
        return false;
    }
    m_pkPass = m_pkImplementation ? m_pkImplementation->GetPass(m_uiPassCounter, true) : nullptr;
    bool any = false;
    const bool parsed = ParseComponents(
        {
            {"RENDERSTATES", [&] { return ParseRenderStates(); }},
            {"VSPROGRAM", [&] { return ParseProgram(true); }},
            {"PSPROGRAM", [&] { return ParseProgram(false); }},
            {"VSCONSTANTMAP", [&] { return ParseConstantMap(false); }},
            {"PSCONSTANTMAP", [&] { return ParseConstantMap(true); }},
            {"STAGE", [&] { return ParseStage(false); }},
            {"SAMPLER", [&] { return ParseStage(true); }},
            {"USERDEFINEDDATA", [&] { return ParseUserData(); }},
        },
        any);
    if (!parsed || (!any && !SyntaxError()) || !Expect('}'))
    {
        return false;
    }
    // From here on sections belong to the implementation again. The counter moves only after a
    // complete pass, which keeps pass numbers without gaps.
    m_pkPass = nullptr;
    ++m_uiPassCounter;
    return true;
}

// Reads a program in one of two forms. The short one is a file with optional entry point and
// target; the block form names platforms first and then assigns values. With no open pass a
// scratch program receives the data.
bool NSFParser::ParseProgram(bool vertex)
{
    Advance();
    NSBPass::Program scratch;
    NSBPass::Program& program = !m_pkPass ? scratch
                                : vertex  ? m_pkPass->GetVertexProgram()
                                          : m_pkPass->GetPixelProgram();
    if (!Accept('{'))
    {
        std::string file;
        if (!ExpectFileName(file))
        {
            return false;
        }
        // The short form names no platform, so the file goes into each platform slot.
        for (std::string& slot : program.m_akFile)
        {
            slot = file;
        }
        if (m_kToken.Is(Kind::String))
        {
            ExpectName(program.m_kEntryPoint);
            if (m_kToken.Is(Kind::String))
            {
                ExpectName(program.m_kShaderTarget);
            }
        }
        return true;
    }
    if (!ExpectKeyword("PLATFORM") || !Expect('=') || !ParsePlatformList(m_uiPlatformMask))
    {
        return false;
    }
    bool any = false;
    for (;; any = true)
    {
        if (AcceptKeyword("PROGRAM"))
        {
            std::string file;
            if (!Expect('=') || !ExpectFileName(file))
            {
                return false;
            }
            // The platform bits are tested one by one since a mask may name several: mask 3 fills
            // the DX8 and DX9 slots and leaves the Xbox slot as it was. Entry point and target are
            // stored once for the program, whatever the mask.
            if (m_uiPlatformMask & 4)
            {
                program.m_akFile[NSBPass::PROGRAM_XBOX] = file;
            }
            if (m_uiPlatformMask & 1)
            {
                program.m_akFile[NSBPass::PROGRAM_DX8] = file;
            }
            if (m_uiPlatformMask & 2)
            {
                program.m_akFile[NSBPass::PROGRAM_DX9] = file;
            }
        }
        else if (AcceptKeyword("ENTRYPOINT"))
        {
            if (!Expect('=') || !ExpectName(program.m_kEntryPoint))
            {
                return false;
            }
        }
        else if (AcceptKeyword("SHADERTARGET"))
        {
            if (!Expect('=') || !ExpectName(program.m_kShaderTarget))
            {
                return false;
            }
        }
        else if (vertex && AcceptKeyword("SOFTWAREVP"))
        {
            NSFToken token;
            if (!Expect('=') || !Expect(Kind::Bool, token))
            {
                return false;
            }
            if (m_pkPass)
            {
                m_pkPass->SetSoftwareVertexProcessing(token.m_uiValue != 0);
            }
        }
        else
        {
            break;
        }
    }
    return (any || SyntaxError()) && Expect('}');
}

// Completes a state line by taking the optional SAVE word and storing m_kPending. SAVE is consumed
// even when nothing is stored, because it would otherwise be left in front of the next state. The
// flag pending is false for attribute references, which have no value to store.
void NSFParser::FinishState(NSBStateGroup* group, bool pending)
{
    const bool save = AcceptKeyword("SAVE");
    if (group && pending)
    {
        group->SetState(m_kPending.m_uiState, m_kPending.m_uiValue, save);
    }
}

bool NSFParser::ParseRenderStates()
{
    Advance();
    if (!Expect('{'))
    {
        return false;
    }
    NSBStateGroup* group = m_pkPass             ? m_pkPass->GetRenderStateGroup()
                           : m_pkImplementation ? m_pkImplementation->GetRenderStateGroup()
                                                : nullptr;
    bool any = false;
    while (m_kToken.Is(Kind::String))
    {
        any = true;
        std::string name;
        ExpectName(name);
        if (!Expect('='))
        {
            return false;
        }
        m_kPending.m_uiState = NSFStateNames::LookupRenderState(name.c_str());
        if (m_kPending.m_uiState == NSFStateNames::InvalidState)
        {
            ReportParseError("* PARSE ERROR: %.512s\n    InvalidRenderState (%.256s)\n"
                             "    at line %d\n",
                             m_kFileName.c_str(), name.c_str(), m_kScanner.GetLine());
        }
        bool pending = true;
        switch (m_kToken.m_eKind)
        {
        case Kind::String:
            // A word is only meaningful for its own state, so the state number found above goes
            // into the value lookup.
            if (!NSFStateNames::LookupRenderStateValue(
                    m_kPending.m_uiState, m_kToken.m_kText.c_str(), m_kPending.m_uiValue))
            {
                ReportParseError("* PARSE ERROR: %.512s\n    Invalid RenderStateValue (%.256s)\n"
                                 "    at line %d\n",
                                 m_kFileName.c_str(), m_kToken.m_kText.c_str(),
                                 m_kScanner.GetLine());
            }
            Advance();
            break;
        case Kind::Bool:
        case Kind::Hex:
        case Kind::Int:
            m_kPending.m_uiValue = m_kToken.m_uiValue;
            Advance();
            break;
        case Kind::Float:
            // State values are 32-bit words, so a float is stored by its bit pattern, not
            // converted: 1.0 becomes 0x3F800000.
            std::memcpy(&m_kPending.m_uiValue, &m_kToken.m_fValue, 4);
            Advance();
            break;
        default:
            if (!ExpectAttributeReference())
            {
                return false;
            }
            pending = false;
            break;
        }
        FinishState(group, pending);
    }
    return (any || SyntaxError()) && Expect('}');
}

// STAGE and SAMPLER blocks ask the pass for a stage by the same numbering and fill separate state
// groups of it. A number out of range is reported and the body is still parsed, with a null stage,
// so that the text after it can be read.
bool NSFParser::ParseStage(bool sampler)
{
    Advance();
    uint32_t number = 0;
    std::string name;
    if (!ExpectInt(number) || (m_kToken.Is(Kind::String) && !ExpectName(name)) || !Expect('{'))
    {
        return false;
    }
    NSBTextureStage* stage = nullptr;
    if (number >= MaxStages)
    {
        ReportParseError("* PARSE ERROR: %.512s\n    %s %d at line %d\n"
                         "    Stage numbers run from 0 to %u - block ignored\n",
                         m_kFileName.c_str(), sampler ? "Sampler" : "Stage",
                         static_cast<int32_t>(number), m_kScanner.GetLine(), MaxStages - 1);
    }
    else if (m_pkPass)
    {
        stage = m_pkPass->GetStage(number, true);
        if (!sampler)
        {
            // Switched off at the start and on again by an entry that sets up a transform. SAMPLER
            // skips this so that it does not undo an earlier STAGE with the same number.
            stage->SetTextureTransform(false);
        }
    }
    while (!m_kToken.IsPunct('}'))
    {
        if (!(sampler ? ParseSamplerEntry(stage) : ParseStageEntry(stage)))
        {
            return false;
        }
    }
    return Expect('}');
}

bool NSFParser::ExpectStateName(NSFToken& entry)
{
    entry = m_kToken;
    if (!entry.Is(Kind::Keyword))
    {
        return SyntaxError();
    }
    Advance();
    return Expect('=');
}

// Turns one line of a STAGE block into a state number and value in m_kPending. The state word's
// group decides which value words are legal, so an operation cannot be given to an argument state.
bool NSFParser::ParseStageEntry(NSBTextureStage* stage)
{
    NSBStateGroup* group = stage ? stage->GetTextureStageGroup() : nullptr;
    if (m_kToken.IsKeyword("TSS_TEXTURE"))
    {
        return ParseTextureSource(stage);
    }
    if (m_kToken.IsKeyword("TSS_TEXTRANSMATRIX"))
    {
        return ParseTextureTransform(stage);
    }
    NSFToken entry;
    if (!ExpectStateName(entry))
    {
        return false;
    }
    // Right for the grouped states, whose table value is the state number. TSS_CONSTANT,
    // TSS_TEXCOORDINDEX and TSS_TEXTURETRANSFORMFLAGS have table value 0 and set 9, 16 and 17 in
    // their branches.
    m_kPending.m_uiState = entry.KeywordValue();
    bool pending = true;
    if (entry.IsGroup(G::StageOpState))
    {
        if (!m_kToken.IsGroup(G::TextureOp))
        {
            return SyntaxError();
        }
        m_kPending.m_uiValue = m_kToken.KeywordValue();
        Advance();
    }
    else if (entry.IsGroup(G::StageArgState))
    {
        if (!m_kToken.IsGroup(G::TextureArg))
        {
            return SyntaxError();
        }
        m_kPending.m_uiValue = m_kToken.KeywordValue();
        Advance();
        // Up to two modifiers follow the argument and are ORed on. TSS_ALPHAARG1 = TA_DIFFUSE
        // TA_ALPHAREPLICATE gives state 6 with value 0x40000001.
        for (int i = 0; i < 2 && m_kToken.IsGroup(G::ArgModifier); ++i)
        {
            m_kPending.m_uiValue |= m_kToken.KeywordValue();
            Advance();
        }
    }
    else if (entry.IsKeyword("TSS_CONSTANT"))
    {
        NSFToken token;
        if (!Expect(Kind::Hex, token))
        {
            return false;
        }
        m_kPending.m_uiState = 9;
        m_kPending.m_uiValue = token.m_uiValue;
    }
    else if (entry.IsGroup(G::StageBumpState))
    {
        if (m_kToken.Is(Kind::Float))
        {
            std::memcpy(&m_kPending.m_uiValue, &m_kToken.m_fValue, 4);
            Advance();
        }
        else if (!ExpectAttributeReference())
        {
            return false;
        }
        else
        {
            pending = false;
        }
    }
    else if (entry.IsKeyword("TSS_TEXCOORDINDEX"))
    {
        m_kPending.m_uiState = 16;
        // The generator is optional but the index is not, unless USEMAPINDEX stands in its place.
        // Starting from 0 lets a plain index be ORed in alone.
        m_kPending.m_uiValue = 0;
        if (m_kToken.IsGroup(G::TexCoordGen))
        {
            m_kPending.m_uiValue = m_kToken.KeywordValue();
            Advance();
        }
        if (AcceptKeyword("USEMAPINDEX"))
        {
            if (stage)
            {
                stage->SetTextureFlags(stage->GetTextureFlags() | 0x10000000);
            }
        }
        else
        {
            uint32_t index = 0;
            if (!ExpectInt(index))
            {
                return false;
            }
            m_kPending.m_uiValue |= index;
        }
    }
    else if (entry.IsKeyword("TSS_TEXTURETRANSFORMFLAGS"))
    {
        m_kPending.m_uiState = 17;
        // A count and TTFF_PROJECTED combine, with 0x100 for the latter: TTFF_COUNT3
        // TTFF_PROJECTED gives 0x103. Each word may also stand alone.
        if (m_kToken.IsGroup(G::TransformCount))
        {
            m_kPending.m_uiValue = m_kToken.KeywordValue();
            Advance();
            if (AcceptKeyword("TTFF_PROJECTED"))
            {
                m_kPending.m_uiValue |= 0x100;
            }
        }
        else if (AcceptKeyword("TTFF_PROJECTED"))
        {
            m_kPending.m_uiValue = 0x100;
        }
        else if (AcceptKeyword("TTFF_DISABLE"))
        {
            m_kPending.m_uiValue = 0;
        }
        else
        {
            return SyntaxError();
        }
        if (stage)
        {
            stage->SetTextureTransform(true);
        }
    }
    else
    {
        return SyntaxError();
    }
    FinishState(group, pending);
    return true;
}

// Works like ParseStageEntry for the sampler group, but has no transform entry. The variable
// parsed collects the result of whichever branch ran, so that the last FinishState call is reached
// only with a complete value.
bool NSFParser::ParseSamplerEntry(NSBTextureStage* stage)
{
    NSBStateGroup* group = stage ? stage->GetSamplerStageGroup() : nullptr;
    if (m_kToken.IsKeyword("TSS_TEXTURE"))
    {
        return ParseTextureSource(stage);
    }
    NSFToken entry;
    if (!ExpectStateName(entry))
    {
        return false;
    }
    // Only these states accept <name> in place of a value. The reference stores nothing;
    // FinishState is called just to take a following SAVE. The other states go on to their own
    // checks, which refuse the bracket.
    const bool referable =
        entry.IsKeyword("TSAMP_BORDERCOLOR") || entry.IsGroup(G::SamplerIntState) ||
        entry.IsKeyword("TSAMP_ALPHAKILL") || entry.IsKeyword("TSAMP_COLORKEYCOLOR");
    if (referable && m_kToken.IsPunct('<'))
    {
        if (!ExpectAttributeReference())
        {
            return false;
        }
        FinishState(group, false);
        return true;
    }
    const auto keywordValue = [&](G group) -> bool {
        if (!m_kToken.IsGroup(group))
        {
            return SyntaxError();
        }
        m_kPending.m_uiValue = m_kToken.KeywordValue();
        Advance();
        return true;
    };
    NSFToken token;
    bool parsed = true;
    if (entry.IsGroup(G::SamplerAddressState))
    {
        m_kPending.m_uiState = entry.KeywordValue();
        parsed = keywordValue(G::Address);
    }
    else if (entry.IsGroup(G::SamplerFilterState))
    {
        m_kPending.m_uiState = entry.KeywordValue();
        parsed = keywordValue(G::Filter);
    }
    else if (entry.IsGroup(G::SamplerIntState))
    {
        m_kPending.m_uiState = entry.KeywordValue();
        parsed = ExpectInt(m_kPending.m_uiValue);
    }
    else if (entry.IsKeyword("TSAMP_BORDERCOLOR") || entry.IsKeyword("TSAMP_COLORKEYCOLOR"))
    {
        m_kPending.m_uiState = entry.IsKeyword("TSAMP_BORDERCOLOR") ? 3 : 16;
        parsed = Expect(Kind::Hex, token);
        m_kPending.m_uiValue = token.m_uiValue;
    }
    else if (entry.IsKeyword("TSAMP_ALPHAKILL"))
    {
        m_kPending.m_uiState = 13;
        parsed = keywordValue(G::AlphaKill);
    }
    else if (entry.IsKeyword("TSAMP_COLORKEYOP"))
    {
        m_kPending.m_uiState = 14;
        parsed = keywordValue(G::ColorKeyOp);
    }
    else if (entry.IsKeyword("TSAMP_COLORSIGN"))
    {
        m_kPending.m_uiState = 15;
        m_kPending.m_uiValue = 0;
        // Accepts the integer 0 for no channels, or a word whose letters each add a bit. ORing
        // 0x20 lowers an ASCII letter, so RG and rg both give 0x60000000. Letters other than r, g,
        // b and a add nothing.
        if (m_kToken.Is(Kind::Int) && m_kToken.m_uiValue == 0)
        {
            Advance();
        }
        else if (m_kToken.Is(Kind::String))
        {
            for (char c : m_kToken.m_kText)
            {
                const char lower = static_cast<char>(c | 0x20);
                m_kPending.m_uiValue |= lower == 'r'   ? 0x20000000u
                                        : lower == 'g' ? 0x40000000u
                                        : lower == 'b' ? 0x80000000u
                                        : lower == 'a' ? 0x10000000u
                                                       : 0u;
            }
            Advance();
        }
        else
        {
            parsed = SyntaxError();
        }
    }
    else
    {
        parsed = SyntaxError();
    }
    if (!parsed)
    {
        return false;
    }
    FinishState(group, true);
    return true;
}

// Finds the texture source of a stage: a map word, a decal number or a texture attribute. The
// code's upper bits tell them apart: NTM_DECAL 2 gives 0x1000002, an attribute with slot 2 gives
// 0x2000002.
bool NSFParser::ParseTextureSource(NSBTextureStage* stage)
{
    Advance();
    if (!Expect('='))
    {
        return false;
    }
    uint32_t code = 0;
    bool set = true;
    if (m_kToken.IsGroup(G::TextureMap))
    {
        code = m_kToken.KeywordValue();
        Advance();
    }
    else if (AcceptKeyword("NTM_DECAL"))
    {
        uint32_t decal = 0;
        if (!ExpectInt(decal))
        {
            return false;
        }
        code = 0x1000000 | decal;
    }
    else
    {
        std::string name;
        if (!Expect('<') || !ExpectName(name) || !Expect('>'))
        {
            return false;
        }
        NiShaderAttributeDesc* attribute =
            m_pkShader ? m_pkShader->GetLocalAttributeTable().GetAttributeByName(name.c_str())
                       : nullptr;
        uint32_t slot = 0;
        const char* file = nullptr;
        // The slot comes from the shader's local attribute table, so the attribute has to be
        // declared earlier. If it is absent or GetValue_Texture refuses, set is false and the
        // stage keeps its flags.
        set = attribute && attribute->GetValue_Texture(slot, file);
        code = 0x2000000 | slot;
    }
    if (stage && set)
    {
        // Clears the field that holds the kind of source before the new code goes in, since ORing
        // over an old one would mix two kinds. Bits outside 0x0FF00000 are kept, among them the
        // 0x10000000 set for USEMAPINDEX.
        stage->SetTextureFlags((stage->GetTextureFlags() & ~0x0FF00000u) | code);
    }
    return true;
}

bool NSFParser::ParseTextureTransform(NSBTextureStage* stage)
{
    Advance();
    if (!Expect('='))
    {
        return false;
    }
    const bool global = m_kToken.IsKeyword("TTSRC_GLOBAL");
    if (!global && !m_kToken.IsKeyword("TTSRC_CONSTANT"))
    {
        return SyntaxError();
    }
    Advance();
    uint32_t option = 0;
    if (m_kToken.IsGroup(G::TransformOption))
    {
        option = m_kToken.KeywordValue();
        Advance();
    }
    if (global)
    {
        std::string name;
        if (!ExpectName(name))
        {
            return false;
        }
        if (stage)
        {
            stage->SetTextureTransformFlags(option | NSBTextureStage::TransformSourceGlobal);
            stage->SetGlobalName(name.c_str());
            stage->SetTextureTransform(true);
        }
        return true;
    }
    std::vector<float> values;
    if (!ParseFloatList(values))
    {
        return false;
    }
    // ParseFloatList also accepts shorter lists, but the matrix needs exactly 16 values.
    if (values.size() != 16)
    {
        return SyntaxError();
    }
    if (stage)
    {
        stage->SetTextureTransformFlags(option | NSBTextureStage::TransformSourceConstant);
        stage->SetTextureTransformMatrix(values.data());
        stage->SetTextureTransform(true);
    }
    return true;
}

bool NSFParser::ParseConstantMap(bool pixel)
{
    Advance();
    if (!Expect('{'))
    {
        return false;
    }
    // OperandType needs this to know whether predefined names belong to a pixel or a vertex map.
    m_bPixelMap = pixel;
    NSBConstantMap* map = nullptr;
    if (m_pkPass)
    {
        map = pixel ? m_pkPass->GetPixelConstantMap() : m_pkPass->GetVertexConstantMap();
    }
    else if (m_pkImplementation)
    {
        map = pixel ? m_pkImplementation->GetPixelConstantMap()
                    : m_pkImplementation->GetVertexConstantMap();
    }
    return ParseConstantMapEntries(map, 0) && Expect('}');
}

bool NSFParser::ParseConstantMapEntries(NSBConstantMap* map, uint32_t depth)
{
    bool any = false;
    for (;; any = true)
    {
        if (m_kToken.IsPunct('{'))
        {
            // Nested platform blocks are an error already; a deep nest is
            // given up before it can exhaust the stack.
            if (depth >= MaxPlatformNesting)
            {
                return SyntaxError();
            }
            Advance();
            if (m_bPlatformBlock)
            {
                // Counted as an error without stopping, so the rest of the file is still checked.
                ReportError("Syntax Error: Embedded ConstantMap Platform-block");
            }
            m_bPlatformBlock = true;
            if (!ExpectKeyword("PLATFORM") || !Expect('=') ||
                !ParsePlatformList(m_uiPlatformMask) || !ParseConstantMapEntries(map, depth + 1) ||
                !Expect('}'))
            {
                return false;
            }
            m_bPlatformBlock = false;
        }
        else if (m_kToken.IsKeyword("CMDEFINED") || m_kToken.IsKeyword("CMATTRIBUTE") ||
                 m_kToken.IsKeyword("CMCONSTANT") || m_kToken.IsKeyword("CMGLOBAL") ||
                 m_kToken.IsKeyword("CMOPERATOR"))
        {
            if (!ParseConstantMapEntry(map))
            {
                return false;
            }
        }
        else
        {
            break;
        }
    }
    return any || SyntaxError();
}

// Common exit for the entry readers other than CMGLOBAL: picks the platform-specific or the
// general call and derives size and stride from the floats. Three floats give size 12 and stride
// 4; no floats give a null pointer with both 0. Without a map the result is false.
bool NSFParser::AddMapEntry(NSBConstantMap* map, const std::string& key, uint32_t flags,
                            uint32_t extra, uint32_t shaderRegister, uint32_t count,
                            const std::string& variable, const std::vector<float>& data)
{
    if (!map)
    {
        return false;
    }
    const auto size = static_cast<uint32_t>(data.size() * 4);
    const uint32_t stride = data.empty() ? 0 : 4;
    const void* bytes = data.empty() ? nullptr : data.data();
    if (m_bPlatformBlock)
    {
        return map->AddPlatformSpecificEntry(m_uiPlatformMask, key.c_str(), flags, extra,
                                             shaderRegister, count, variable.c_str(), size, stride,
                                             bytes);
    }
    return map->AddEntry(key.c_str(), flags, extra, shaderRegister, count, variable.c_str(), size,
                         stride, bytes);
}

// The three simple forms share the start key, register, count. CMATTRIBUTE adds one integer and
// CMCONSTANT a float list, while CMGLOBAL takes its value from the global attribute table. The top
// digit of the flags records the kind: 1 constant, 2 defined, 3 attribute, 4 global, 5 operator.
bool NSFParser::ParseConstantMapEntry(NSBConstantMap* map)
{
    if (m_kToken.IsKeyword("CMDEFINED"))
    {
        return ParseDefinedEntry(map);
    }
    if (m_kToken.IsKeyword("CMOPERATOR"))
    {
        return ParseOperatorEntry(map);
    }
    const bool attribute = m_kToken.IsKeyword("CMATTRIBUTE");
    const bool constant = m_kToken.IsKeyword("CMCONSTANT");
    Advance();
    std::string key;
    uint32_t shaderRegister = 0;
    uint32_t count = 0;
    if (!ExpectString(key) || !ExpectInt(shaderRegister) || !ExpectInt(count))
    {
        return false;
    }
    if (attribute)
    {
        uint32_t extra = 0;
        if (!ExpectInt(extra))
        {
            return false;
        }
        uint32_t type = 0;
        // Local attributes hide global ones of the same name. An attribute not declared by now
        // gets type 0, and no message is given.
        if (m_pkShader && !key.empty())
        {
            NiShaderAttributeDesc* found =
                m_pkShader->GetLocalAttributeTable().GetAttributeByName(key.c_str());
            if (!found)
            {
                found = m_pkShader->GetGlobalAttributeTable().GetAttributeByName(key.c_str());
            }
            type = found ? found->GetType() : 0;
        }
        AddMapEntry(map, key, 0x30000000 | type, extra, shaderRegister, count, "", {});
        return true;
    }
    if (constant)
    {
        std::vector<float> values;
        if (!ParseFloatList(values))
        {
            return false;
        }
        AddMapEntry(map, key, 0x10000000, 0, shaderRegister, count, "", values);
        return true;
    }
    if (!AddGlobalAttributeToConstantMap(map, key, shaderRegister, count))
    {
        ReportError("Syntax Error: AddGlobalAttributeToConstantMap!");
    }
    return true;
}

bool NSFParser::ParseDefinedEntry(NSBConstantMap* map)
{
    Advance();
    static const char* const kBones[][2] = {{"BONEMATRIX3", "BoneMatrix3"},
                                            {"BONEMATRIX4", "BoneMatrix4"},
                                            {"SKINBONEMATRIX3", "SkinBoneMatrix3"},
                                            {"SKINBONEMATRIX4", "SkinBoneMatrix4"}};
    for (int form = 0; form < 4; ++form)
    {
        if (!AcceptKeyword(kBones[form][0]))
        {
            continue;
        }
        uint32_t shaderRegister = 0xFFFFFFFF;
        std::string variable;
        uint32_t a = 0;
        uint32_t b = 0;
        // The place is either a register number or a variable name. With a name the register stays
        // 0xFFFFFFFF, and with a number the name stays empty.
        if ((m_kToken.Is(Kind::Int) ? !ExpectInt(shaderRegister) : !ExpectString(variable)) ||
            !ExpectInt(a) || !ExpectInt(b))
        {
            return false;
        }
        // Odd positions in kBones are the four-register forms. The two integers are packed as low
        // and high half, and the second also scales the register count: BONEMATRIX3 with 0 and 20
        // gives extra 0x140000 and 60 registers. The first has to stay below 0x10000 to keep out
        // of the other half.
        const uint32_t registers = form % 2 == 0 ? 3 : 4;
        AddMapEntry(map, kBones[form][1], 0x20000000, a | (b << 16), shaderRegister, registers * b,
                    variable, {});
        if (m_pkImplementation)
        {
            NSBRequirements* requirements = m_pkImplementation->GetRequirements();
            // The bone layout is also noted in the requirements: 3 or 4 registers, and method 1
            // for the BONEMATRIX forms or 0 for the SKINBONEMATRIX forms. A later bone entry
            // overwrites it.
            requirements->m_kGeometry.m_uiBoneMatrixRegisters = registers;
            requirements->m_kGeometry.m_uiBoneCalcMethod = form < 2 ? 1 : 0;
        }
        return true;
    }
    std::string key;
    uint32_t shaderRegister = 0xFFFFFFFF;
    std::string variable;
    uint32_t extra = 0;
    if (!ExpectString(key) ||
        (m_kToken.Is(Kind::Int) ? !ExpectInt(shaderRegister) : !ExpectString(variable)) ||
        !ExpectInt(extra))
    {
        return false;
    }
    AddMapEntry(map, key, 0x20000000, extra, shaderRegister, 0, variable, {});
    return true;
}

// Gives the value type used to check an operator. Defined entries are stored without a type, their
// flags being just 0x20000000, so it is worked out here: 7 in a pixel map, by name in a vertex
// map. A name that is not found gives 0, which the caller refuses.
uint32_t NSFParser::OperandType(const NSBConstantMapEntry& entry) const
{
    if (entry.GetKind() != NSBConstantMapEntry::SCM_DEFINED)
    {
        return entry.GetValueType();
    }
    if (m_bPixelMap)
    {
        return 7;
    }
    uint32_t id = 0;
    uint32_t registers = 4;
    return NiD3DPredefinedConstants::LookUpVertexName(entry.m_kKey.c_str(), id, registers)
               ? NiD3DPredefinedConstants::GetVertexValueType(id, registers)
               : 0;
}

// Reads name, register, count, operand, operator, operand and the optional words INVERSE and
// TRANSPOSE, in that order. The whole line is parsed before the operands are checked, so a bad
// operand is a counted error but the parse goes on with the next entry.
bool NSFParser::ParseOperatorEntry(NSBConstantMap* map)
{
    Advance();
    std::string name;
    std::string first;
    std::string second;
    uint32_t shaderRegister = 0;
    uint32_t count = 0;
    if (!ExpectName(name) || !ExpectInt(shaderRegister) || !ExpectInt(count) || !ExpectName(first))
    {
        return false;
    }
    uint32_t op = 0;
    if (!m_kToken.Is(Kind::Punct))
    {
        return SyntaxError();
    }
    switch (m_kToken.m_cPunct)
    {
    case '*':
        op = 0x10000000;
        break;
    case '/':
        op = 0x20000000;
        break;
    case '+':
        op = 0x30000000;
        break;
    case '-':
        op = 0x40000000;
        break;
    default:
        return SyntaxError();
    }
    Advance();
    if (!ExpectName(second))
    {
        return false;
    }
    const bool inverse = AcceptKeyword("INVERSE");
    const bool transpose = AcceptKeyword("TRANSPOSE");

    // Stays null on success; an empty text means a failure with no message of its own. The chain
    // below stops at the first problem, and the operands are dereferenced only once both are known
    // to exist.
    const char* failure = nullptr;
    uint32_t result = 0;
    int32_t firstIndex = -1;
    int32_t secondIndex = -1;
    // Operands are looked up in the map being filled, so they have to stand in it before the
    // operator line.
    const NSBConstantMapEntry* a = map ? map->GetEntryByKey(first.c_str()) : nullptr;
    const NSBConstantMapEntry* b = map ? map->GetEntryByKey(second.c_str()) : nullptr;
    const auto operandKind = [](const NSBConstantMapEntry* e) {
        const uint32_t kind = e->GetKind();
        return kind >= NSBConstantMapEntry::SCM_CONSTANT && kind <= NSBConstantMapEntry::SCM_GLOBAL;
    };
    if (!map)
    {
        failure = "";
    }
    else if (!a || !b)
    {
        failure = "CM_Operator operand not found\n";
    }
    else if (!operandKind(a) || !operandKind(b))
    {
        failure = "CM_Operator operand INVALID TYPE\n";
    }
    else if ((firstIndex = map->GetEntryIndexByKey(first.c_str())) < 0 ||
             (secondIndex = map->GetEntryIndexByKey(second.c_str())) < 0)
    {
        failure = "CM_Operator operand INVALID INDEX\n";
    }
    else
    {
        const uint32_t typeA = OperandType(*a);
        const uint32_t typeB = OperandType(*b);
        // Types 1 and 2 are the boolean and text numbers and 0 means unknown; these and type 11
        // cannot be operands.
        const auto unusable = [](uint32_t t) { return t == 0 || t == 1 || t == 2 || t == 11; };
        if (unusable(typeA) || unusable(typeB))
        {
            failure = "Invalid Operator Type";
        }
        else if ((result = NSFOperatorResult(op, typeA, typeB)) == 0)
        {
            failure = "Invalid Operator - Result was invalid";
        }
    }
    if (!failure)
    {
        // Packs the line into one word: first index in bits 0 to 11, second in bits 12 to 23,
        // INVERSE in bit 24, TRANSPOSE in bit 25 and the operator code from bit 28. Indices 2 and
        // 5 with * and TRANSPOSE give 0x12005002. Each index has room for 0 to 4095.
        const uint32_t extra = static_cast<uint32_t>(firstIndex) |
                               (static_cast<uint32_t>(secondIndex) << 12) | op |
                               (inverse ? 0x1000000u : 0u) | (transpose ? 0x2000000u : 0u);
        if (AddMapEntry(map, name, 0x50000000 | result, extra, shaderRegister, count, "", {}))
        {
            return true;
        }
        failure = "";
    }
    // A failure with a message counts as two errors, since the general one follows it; the others
    // count as one.
    if (*failure)
    {
        ReportError(failure);
    }
    ReportError("Syntax Error: SetupOperatorEntry!");
    return true;
}

// Copies the value the global attribute has now into the map entry, so the attribute has to be
// declared before this line.
bool NSFParser::AddGlobalAttributeToConstantMap(NSBConstantMap* map, const std::string& key,
                                                uint32_t shaderRegister, uint32_t count)
{
    if (!map || !m_pkShader)
    {
        return false;
    }
    NiShaderAttributeDesc* attribute =
        m_pkShader->GetGlobalAttributeTable().GetAttributeByName(key.c_str());
    if (!attribute)
    {
        // An unknown name counts as success: no entry is made and no error reported.
        return true;
    }
    // 64 bytes hold the largest value, a 4 by 4 matrix of floats.
    uint8_t data[64] = {};
    uint32_t size = 0;
    const uint32_t type = attribute->GetType();
    switch (type)
    {
    case Attr::ATTRIB_TYPE_BOOL: {
        bool value = false;
        attribute->GetValue_Bool(value);
        data[0] = value ? 1 : 0;
        size = 1;
        break;
    }
    case Attr::ATTRIB_TYPE_UNSIGNEDINT: {
        uint32_t value = 0;
        attribute->GetValue_UnsignedInt(value);
        std::memcpy(data, &value, 4);
        size = 4;
        break;
    }
    case Attr::ATTRIB_TYPE_FLOAT:
    case Attr::ATTRIB_TYPE_POINT2:
    case Attr::ATTRIB_TYPE_POINT3:
    case Attr::ATTRIB_TYPE_POINT4:
    case Attr::ATTRIB_TYPE_MATRIX3:
    case Attr::ATTRIB_TYPE_MATRIX4:
    case Attr::ATTRIB_TYPE_COLOR: {
        float values[16] = {};
        switch (type)
        {
        case Attr::ATTRIB_TYPE_FLOAT:
            attribute->GetValue_Float(values[0]);
            break;
        case Attr::ATTRIB_TYPE_POINT2:
            attribute->GetValue_Point2(values);
            break;
        case Attr::ATTRIB_TYPE_POINT3:
            attribute->GetValue_Point3(values);
            break;
        case Attr::ATTRIB_TYPE_POINT4:
            attribute->GetValue_Point4(values);
            break;
        case Attr::ATTRIB_TYPE_MATRIX3:
            attribute->GetValue_Matrix3(values);
            break;
        case Attr::ATTRIB_TYPE_MATRIX4:
            attribute->GetValue_Matrix4(values);
            break;
        default:
            attribute->GetValue_ColorA(values);
            break;
        }
        // Only the floats belonging to the type are stored, so a three-float point takes 12 bytes
        // of the buffer.
        size = 4 * Attr::FloatCount(type);
        std::memcpy(data, values, size);
        break;
    }
    default:
        return false;
    }
    const char* name = attribute->GetName();
    if (m_bPlatformBlock)
    {
        // Size doubles as the stride, so the value is one element. The entry is named by the
        // attribute rather than by the key as written.
        return map->AddPlatformSpecificEntry(m_uiPlatformMask, name, 0x40000000 | type, 0,
                                             shaderRegister, count, nullptr, size, size, data);
    }
    return map->AddEntry(name, 0x40000000 | type, 0, shaderRegister, count, nullptr, size, size,
                         data);
}

bool NSFParser::ParsePackingDef()
{
    Advance();
    std::string name;
    if (!ExpectName(name) || !Expect('{'))
    {
        return false;
    }
    NSBPackingDef* definition =
        m_pkShader ? m_pkShader->GetPackingDef(name.c_str(), true) : nullptr;
    bool any = false;
    while (m_kToken.IsKeyword("PD_STREAM") || m_kToken.IsKeyword("PD_FIXEDFUNCTION") ||
           m_kToken.IsKeyword("PDP_EXTRADATA") || m_kToken.IsGroup(G::PackingInput))
    {
        if (!ParsePackingEntry(definition))
        {
            return false;
        }
        any = true;
    }
    return (any || SyntaxError()) && Expect('}');
}

bool NSFParser::ParsePackingEntry(NSBPackingDef* definition)
{
    if (AcceptKeyword("PD_STREAM"))
    {
        // The stream applies to the entries that follow, until another PD_STREAM or the next
        // shader changes it.
        return ExpectInt(m_uiStream);
    }
    if (AcceptKeyword("PD_FIXEDFUNCTION"))
    {
        NSFToken token;
        if (!Expect(Kind::Bool, token))
        {
            return false;
        }
        if (definition)
        {
            definition->SetFixedFunction(token.m_uiValue != 0);
        }
        return true;
    }
    uint32_t input = 0;
    uint32_t reg = 0;
    if (AcceptKeyword("PDP_EXTRADATA"))
    {
        if (!ExpectInt(input) || !ExpectInt(reg))
        {
            return false;
        }
        // Marks the number as extra data, since the plain numbers overlap with the PDP_ input
        // values.
        input |= NSBPackingDef::ExtraDataInput;
    }
    else
    {
        input = m_kToken.KeywordValue();
        Advance();
        if (!ExpectInt(reg))
        {
            return false;
        }
    }
    // Passed on when no type word is written, because 0 already means PDT_FLOAT1. PDP_NORMAL 3
    // PDT_FLOAT3 gives input 3, register 3 and type 2.
    uint32_t type = 0x7FFFFFFF;
    if (m_kToken.IsGroup(G::PackingType))
    {
        type = m_kToken.KeywordValue();
        Advance();
    }
    uint32_t tesselator = 0;
    uint32_t usage = NSBPackingDef::NoUsage;
    uint32_t usageIndex = 0;
    // Tesselator, usage and usage index come together or not at all; a tesselator word without a
    // usage is a syntax error.
    if (m_kToken.IsGroup(G::Tesselator))
    {
        tesselator = m_kToken.KeywordValue();
        Advance();
        if (!m_kToken.IsGroup(G::Usage))
        {
            return SyntaxError();
        }
        usage = m_kToken.KeywordValue();
        Advance();
        if (!ExpectInt(usageIndex))
        {
            return false;
        }
    }
    if (definition &&
        !definition->AddPackingEntry(m_uiStream, reg, input, type, tesselator, usage, usageIndex))
    {
        // The refused entry is skipped and the definition keeps its other entries.
        ReportParseError("* PARSE ERROR: %.512s\n    PackingDefinition failed AddPackingEntry\n"
                         "    at line %d\n",
                         m_kFileName.c_str(), m_kScanner.GetLine());
    }
    return true;
}
