/*
 * Turns the global error log into lists a test can compare. The constructor points the log at a
 * temporary folder, switches debug and console output on and installs three listeners, which store
 * the message text and the source line of an entry in a pair of lists. The destructor takes the
 * listeners out and puts the two flags back, so the object has to outlive the code whose entries
 * it collects.
 */
#pragma once
// Catches the log's console, debug and error entries of a test, as the messages
// between "COMMENT: \"" and the closing quote with the source line of each, and
// keeps the log files in a temporary folder.

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "platform/win32/Utf.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class CapturedLog
{
public:
    CapturedLog()
    {
        ErrorImpl& log = ERRORLOG();
        ErrorImpl::SetLogFolder(NarrowToWide(m_folder.Path().string()) + u"/");
        // The flags are read before they are forced on, because the destructor restores these
        // values.
        m_debugFlag = log.GetDebugFlag();
        m_consoleFlag = log.GetConsoleFlag();
        log.SetDebugFlag(true);
        log.SetConsoleFlag(true);
        log.SetErrorListener(std::make_unique<Listener>(this, &CapturedLog::OnError));
        log.SetDebugListener(std::make_unique<Listener>(this, &CapturedLog::OnDebug));
        log.SetConsoleListener(std::make_unique<Listener>(this, &CapturedLog::OnConsole));
    }
    ~CapturedLog()
    {
        ErrorImpl& log = ERRORLOG();
        // The listeners were given a plain pointer to this object, so they must be gone before its
        // lists are destroyed.
        log.SetErrorListener(nullptr);
        log.SetDebugListener(nullptr);
        log.SetConsoleListener(nullptr);
        log.SetDebugFlag(m_debugFlag);
        log.SetConsoleFlag(m_consoleFlag);
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // The messages in the order they were logged, as UTF-8.
    std::vector<std::string> errors;
    std::vector<std::string> debugs;
    std::vector<std::string> console;
    // Entry i here belongs to message i of errors; debugLines and consoleLines pair with their
    // lists in the same way.
    std::vector<unsigned> errorLines;
    std::vector<unsigned> debugLines;
    std::vector<unsigned> consoleLines;

    bool HasConsole(const std::string& message) const { return Has(console, message); }
    bool HasError(const std::string& message) const { return Has(errors, message); }

    void Clear()
    {
        errors.clear();
        debugs.clear();
        console.clear();
        errorLines.clear();
        debugLines.clear();
        consoleLines.clear();
    }

private:
    static bool Has(const std::vector<std::string>& list, const std::string& message)
    {
        return std::find(list.begin(), list.end(), message) != list.end();
    }

    using Listener = MemberCallback1Param<CapturedLog, const WString&>;

    static std::string Message(const WString& entry)
    {
        static const std::u16string_view marker = u"COMMENT: \"";
        const size_t start = entry.find(marker.data(), 0, marker.size());
        // An entry without the marker is kept whole. COMMENT: "Lost" gives Lost once the closing
        // quote is cut.
        WString message = start == WString::npos ? entry : entry.substr(start + marker.size());
        if (!message.empty() && message.back() == u'"')
        {
            message.pop_back();
        }
        return platform::Utf16ToUtf8(message);
    }

    static unsigned Line(const WString& entry)
    {
        const std::string text = platform::Utf16ToUtf8(entry);
        const size_t at = text.find("LINE: ");
        // Skips the six characters of the marker; stoul then stops at the first non-digit. 0 means
        // that the entry has no line mark.
        return at == std::string::npos ? 0 : static_cast<unsigned>(std::stoul(text.substr(at + 6)));
    }

    void OnError(const WString& entry)
    {
        errors.push_back(Message(entry));
        errorLines.push_back(Line(entry));
    }
    void OnDebug(const WString& entry)
    {
        debugs.push_back(Message(entry));
        debugLines.push_back(Line(entry));
    }
    void OnConsole(const WString& entry)
    {
        console.push_back(Message(entry));
        consoleLines.push_back(Line(entry));
    }

    TempFolder m_folder;
    bool m_debugFlag = false;
    bool m_consoleFlag = false;
};
