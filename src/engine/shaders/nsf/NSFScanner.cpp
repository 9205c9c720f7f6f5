/*
 * Turns NSF text into tokens, one per call of Next. Next skips blanks and comments, then measures
 * how far each kind of token would reach from the current position and takes the longest. The
 * length methods only look ahead; Make is what consumes a token's text and records it for error
 * reports. Line numbers advance as newlines and comments are skipped.
 */
#include "engine/shaders/nsf/NSFScanner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {
bool IsNSFWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsNSFDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsNSFHexDigit(char c)
{
    return IsNSFDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
} // namespace

NSFScanner::NSFScanner(std::string text) : m_kText(std::move(text))
{
    const size_t end = m_kText.find('\xFF');
    if (end != std::string::npos)
    {
        m_kText.resize(end);
    }
}

// Reading the flag clears it, so one unterminated comment is seen once. Next returns a default
// token both for this case and at the end of the input; this flag tells them apart.
bool NSFScanner::TakeCommentError()
{
    const bool error = m_bCommentError;
    m_bCommentError = false;
    return error;
}

// All offsets here count from the current position. Peek yields '\0' past the end, which is no
// word character, so the loop cannot run off the text.
size_t NSFScanner::WordLength(size_t from) const
{
    size_t n = 0;
    while (IsNSFWordChar(Peek(from + n)) && !AtEnd(from + n))
    {
        ++n;
    }
    return n;
}

size_t NSFScanner::DigitsLength(size_t from) const
{
    size_t n = 0;
    while (!AtEnd(from + n) && IsNSFDigit(Peek(from + n)))
    {
        ++n;
    }
    return n;
}

// A sign counts only with digits behind it: "-12" gives 3, while a lone "-" gives 0 and is left to
// become punctuation.
size_t NSFScanner::IntLength() const
{
    const size_t sign = Peek() == '+' || Peek() == '-' ? 1 : 0;
    const size_t digits = DigitsLength(sign);
    return digits > 0 ? sign + digits : 0;
}

// Digits are required before the dot but not after it, so "1." is a float and ".5" is not. An
// exponent without digits is left out: "1.5e+3" gives 6, "1.5e" gives 3.
size_t NSFScanner::FloatLength() const
{
    const size_t whole = IntLength();
    if (whole == 0 || Peek(whole) != '.')
    {
        return 0;
    }
    size_t n = whole + 1 + DigitsLength(whole + 1);
    if (Peek(n) == 'e' || Peek(n) == 'E')
    {
        const size_t sign = Peek(n + 1) == '+' || Peek(n + 1) == '-' ? 1 : 0;
        const size_t digits = DigitsLength(n + 1 + sign);
        if (digits > 0)
        {
            n += 1 + sign + digits;
        }
    }
    return n;
}

// Returns 0 for a bare "0x", which then scans as a word.
size_t NSFScanner::HexLength() const
{
    if (Peek() != '0' || (Peek(1) != 'x' && Peek(1) != 'X'))
    {
        return 0;
    }
    size_t n = 0;
    while (!AtEnd(2 + n) && IsNSFHexDigit(Peek(2 + n)))
    {
        ++n;
    }
    return n > 0 ? 2 + n : 0;
}

// For "v1.1" major and minor are one digit each, giving 2 + 1 + 1 = 4; both numbers must be
// present.
size_t NSFScanner::VersionLength() const
{
    if (Peek() != 'v' && Peek() != 'V')
    {
        return 0;
    }
    const size_t major = DigitsLength(1);
    if (major == 0 || Peek(1 + major) != '.')
    {
        return 0;
    }
    const size_t minor = DigitsLength(2 + major);
    return minor > 0 ? 2 + major + minor : 0;
}

// Words joined by '/', then at most one '.' with an optional extension: "a/b.nsf" grows from 1 to
// 3 to 7. A single word without either separator returns 0, leaving it to the word rule. A '/'
// with no word behind it is not taken, so in "a//b" the path stops and the comment can start.
size_t NSFScanner::PathLength() const
{
    size_t n = WordLength(0);
    if (n == 0)
    {
        return 0;
    }
    bool separated = false;
    while (Peek(n) == '/' && !AtEnd(n))
    {
        const size_t word = WordLength(n + 1);
        if (word == 0)
        {
            break;
        }
        n += 1 + word;
        separated = true;
    }
    if (Peek(n) == '.' && !AtEnd(n))
    {
        n += 1 + WordLength(n + 1);
        separated = true;
    }
    return separated ? n : 0;
}

void NSFScanner::SkipLineComment()
{
    const size_t end = m_kText.find('\n', m_uiPos);
    m_uiPos = end == std::string::npos ? m_kText.size() : end + 1;
    ++m_iLine;
}

void NSFScanner::SkipBlockComment()
{
    const size_t end = m_kText.find("*/", m_uiPos);
    const size_t stop = end == std::string::npos ? m_kText.size() : end;
    m_iLine += static_cast<int>(std::count(m_kText.begin() + static_cast<long>(m_uiPos),
                                           m_kText.begin() + static_cast<long>(stop), '\n'));
    if (end == std::string::npos)
    {
        m_bCommentError = true;
        m_uiPos = m_kText.size();
        return;
    }
    m_uiPos = end + 2;
}

// Lengths and pointers based on the current position must be worked out before this call, because
// it moves the position past the token.
NSFToken NSFScanner::Make(NSFToken::Kind kind, size_t length)
{
    NSFToken token;
    token.m_eKind = kind;
    token.m_kText.assign(m_kText, m_uiPos, length);
    m_kLastText = token.m_kText;
    m_uiPos += length;
    return token;
}

NSFToken NSFScanner::Next()
{
    for (;;)
    {
        if (AtEnd())
        {
            m_kLastText.clear();
            return NSFToken{};
        }
        const char c = Peek();
        if (c == ' ' || c == '\t' || c == '\r')
        {
            ++m_uiPos;
            continue;
        }
        if (c == '\n')
        {
            ++m_uiPos;
            ++m_iLine;
            continue;
        }
        if (c == '/' && (Peek(1) == '/' || Peek(1) == '*') && !AtEnd(1))
        {
            const bool lineComment = Peek(1) == '/';
            m_uiPos += 2;
            lineComment ? SkipLineComment() : SkipBlockComment();
            if (m_bCommentError)
            {
                return NSFToken{};
            }
            continue;
        }
        if (c == '"')
        {
            const size_t close = m_kText.find('"', m_uiPos + 1);
            if (close != std::string::npos)
            {
                // Make has stored the text with its quotes for error reports; only the token's own
                // copy loses them. Without a closing quote the '"' matches no rule below and is
                // echoed and skipped.
                NSFToken token = Make(NSFToken::Kind::Quote, close + 1 - m_uiPos);
                token.m_kText = token.m_kText.substr(1, token.m_kText.size() - 2);
                return token;
            }
        }

        // Longest match; on equal lengths the earlier rule wins.
        const size_t intLength = IntLength();
        const size_t floatLength = FloatLength();
        const size_t hexLength = HexLength();
        const size_t versionLength = VersionLength();
        const size_t wordLength = WordLength(0);
        const size_t pathLength = PathLength();
        // The 1 keeps the result above zero, so a rule that did not match, with length 0, can
        // never equal it. It also lets single punctuation characters through. Ties follow the
        // order of the tests: "12" is an integer before a word, "0x1F" hex before a word, "1.5" a
        // float before a path. "2D" is a word, as the integer covers just one character.
        const size_t longest = std::max(
            {intLength, floatLength, hexLength, versionLength, wordLength, pathLength, size_t{1}});
        if (intLength == longest)
        {
            NSFToken token = Make(NSFToken::Kind::Int, longest);
            // Negative values are kept as their 32-bit pattern: "-1" becomes 0xFFFFFFFF.
            token.m_uiValue = static_cast<uint32_t>(
                static_cast<int32_t>(std::strtol(token.m_kText.c_str(), nullptr, 10)));
            return token;
        }
        if (floatLength == longest)
        {
            NSFToken token = Make(NSFToken::Kind::Float, longest);
            token.m_fValue = std::strtof(token.m_kText.c_str(), nullptr);
            return token;
        }
        if (hexLength == longest)
        {
            NSFToken token = Make(NSFToken::Kind::Hex, longest);
            uint32_t weight = 1;
            // Runs from the last digit back to the one after "0x": for "0x1F", 15 * 1 + 1 * 16 =
            // 31. Beyond eight digits the weight has wrapped to 0, so only the low 32 bits remain.
            for (size_t i = token.m_kText.size(); i-- > 2;)
            {
                const char d = token.m_kText[i];
                const uint32_t digit = d >= 'a' && d <= 'f'   ? d - 'a' + 10u
                                       : d >= 'A' && d <= 'F' ? d - 'A' + 10u
                                                              : static_cast<uint32_t>(d - '0');
                token.m_uiValue += digit * weight;
                weight *= 16;
            }
            return token;
        }
        if (versionLength == longest)
        {
            NSFToken token = Make(NSFToken::Kind::Version, longest);
            const size_t dot = token.m_kText.find('.');
            const auto major =
                static_cast<uint32_t>(std::strtoul(token.m_kText.c_str() + 1, nullptr, 10));
            const auto minor =
                static_cast<uint32_t>(std::strtoul(token.m_kText.c_str() + dot + 1, nullptr, 10));
            // For "v1.1": 1 | 0xFFFFFE00 is 0xFFFFFE01, shifted it is 0xFFFE0100, and with the
            // minor number 0xFFFE0101.
            token.m_uiValue = ((major | 0xFFFFFE00u) << 8) | minor;
            return token;
        }
        // Stands before the word rule so that a lone '_' is punctuation, though it is also a word
        // character. The '\0' test is needed because strchr finds the terminator of its string
        // too.
        if (longest == 1 && std::strchr("{}()[]<>|=,_*/+-", c) && c != '\0')
        {
            NSFToken token = Make(NSFToken::Kind::Punct, 1);
            token.m_cPunct = c;
            return token;
        }
        if (wordLength == longest)
        {
            // Looked up in the text itself, before Make moves the position. A keyword wins over
            // the TRUE and FALSE test below.
            const NSFKeyword* keyword =
                NSFKeywords::Find(m_kText.data() + m_uiPos, static_cast<uint32_t>(wordLength));
            if (keyword)
            {
                NSFToken token = Make(NSFToken::Kind::Keyword, longest);
                token.m_pkKeyword = keyword;
                return token;
            }
            NSFToken token = Make(NSFToken::Kind::String, longest);
            if (strcasecmp(token.m_kText.c_str(), "TRUE") == 0 ||
                strcasecmp(token.m_kText.c_str(), "FALSE") == 0)
            {
                token.m_eKind = NSFToken::Kind::Bool;
                token.m_uiValue = (token.m_kText[0] == 't' || token.m_kText[0] == 'T') ? 1 : 0;
            }
            return token;
        }
        if (pathLength == longest)
        {
            return Make(NSFToken::Kind::Path, longest);
        }
        // Anything else is echoed and skipped.
        std::fputc(c, stdout);
        ++m_uiPos;
    }
}
