#pragma once
// The lexical level of the NSF shader language: longest match, keywords
// before identifiers, letters without regard to case. A 0xFF byte ends the
// input.

#include "engine/shaders/nsf/NSFToken.h"

#include <cstdint>
#include <string>

class NSFScanner
{
public:
    explicit NSFScanner(std::string text);

    NSFToken Next();
    int GetLine() const { return m_iLine; }
    // The text of the last token, for error reports.
    const std::string& GetLastText() const { return m_kLastText; }
    // Set when a block comment ran into the end of the input.
    bool TakeCommentError();

private:
    char Peek(size_t offset = 0) const
    {
        return m_uiPos + offset < m_kText.size() ? m_kText[m_uiPos + offset] : '\0';
    }
    bool AtEnd(size_t offset = 0) const { return m_uiPos + offset >= m_kText.size(); }
    size_t WordLength(size_t from) const;
    size_t DigitsLength(size_t from) const;
    size_t IntLength() const;
    size_t FloatLength() const;
    size_t HexLength() const;
    size_t VersionLength() const;
    size_t PathLength() const;
    void SkipLineComment();
    void SkipBlockComment();
    NSFToken Make(NSFToken::Kind kind, size_t length);

    std::string m_kText;
    size_t m_uiPos = 0;
    int m_iLine = 1;
    std::string m_kLastText;
    bool m_bCommentError = false;
};
