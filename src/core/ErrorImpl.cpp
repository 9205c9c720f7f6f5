#include "core/ErrorImpl.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "core/files/UserFolders.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/FileMove.h"
#include "platform/win32/FileSystem.h"

#include <cinttypes>
#include <cstdio>

ErrorImpl::ErrorImpl()
{
    WString folder = GetFolderPath(kFolderLog, true);
    // Only a folder meant for logs is used; anything else (such as the lone
    // backslash before the folder tree exists) falls back beside the executable.
    if (folder.find(u"log") == WString::npos)
    {
        folder = GetModuleFolder() + u"\\logging\\";
    }
    LogFolder() = folder;
    StartLogFiles(folder);
}

ErrorImpl::~ErrorImpl() = default;

ErrorImpl& ErrorImpl::At(std::u16string_view file, uint32_t line)
{
    m_currentFile = file;
    m_currentLine = line;
    return *this;
}

ErrorImpl& ErrorImpl::At(std::string_view file, uint32_t line)
{
    return At(std::u16string_view(ToWideString(file)), line);
}

void ErrorImpl::WriteConsoleEntry(WString message)
{
    if (m_consoleFlag)
    {
        Write(message, kConsoleLogName, m_consoleListener.get());
    }
}

void ErrorImpl::WriteDebugEntry(WString message)
{
    if (m_debugFlag)
    {
        TranslateText(message);
        Write(message, kDebugLogName, m_debugListener.get());
    }
}

void ErrorImpl::WriteErrorEntry(WString message)
{
    TranslateText(message);
    Write(message, kErrorLogName, m_errorListener.get());
}

void ErrorImpl::TranslateText(WString& text)
{
    // Without a text database there is nothing to translate with; asking the
    // accessor would create one, even while the services are being destroyed.
    if (!Singleton<LanguageImpl>::Exists())
    {
        return;
    }
    LanguageImpl& language = LANGUAGE();
    if (!language.IsLoaded())
    {
        return;
    }
    const WString& translated = language.GetText(text.c_str());
    if (!translated.empty())
    {
        text = translated;
    }
}

void ErrorImpl::SetLogFolder(WString path)
{
    if (path == LogFolder())
    {
        return;
    }
    LogFolder() = std::move(path);
    StartLogFiles(LogFolder());
}

const WString& ErrorImpl::GetLogFolder()
{
    return LogFolder();
}

bool ErrorImpl::AppendLogLine(std::u16string_view text, std::u16string_view path)
{
    const WString zeroTerminated(path);
    FILE* file = _wfopen(zeroTerminated.c_str(), u"ab");
    if (!file)
    {
        return false;
    }
    // One byte per character: Windows-1252 where the character has a byte,
    // "?" where it has none, so that no character turns into another.
    String bytes;
    bytes.reserve(text.size() + 2);
    for (const char16_t c : text)
    {
        const String narrow = WideToNarrow(std::u16string_view(&c, 1));
        bytes += NarrowToWide(narrow)[0] == c ? narrow[0] : '?';
    }
    bytes += "\r\n";
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool flushed = std::fflush(file) == 0;
    return (std::fclose(file) == 0) && written && flushed;
}

void ErrorImpl::Substitute(WString& text, std::u16string_view parameter)
{
    const size_t at = text.find(u'#');
    if (at != WString::npos)
    {
        text.replace(at, 1, parameter);
    }
}

WString ErrorImpl::WidenBytes(std::string_view bytes)
{
    WString wide;
    wide.reserve(bytes.size());
    for (const char byte : bytes)
    {
        wide += static_cast<char16_t>(static_cast<unsigned char>(byte));
    }
    return wide;
}

WString ErrorImpl::AnsiText(std::string_view text)
{
    return ToWideString(text);
}

WString ErrorImpl::FloatText(double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return NarrowToWide(text);
}

WString ErrorImpl::SignedText(int64_t value)
{
    char text[24];
    std::snprintf(text, sizeof(text), "%" PRId64, value);
    return NarrowToWide(text);
}

WString ErrorImpl::UnsignedText(uint64_t value)
{
    char text[24];
    std::snprintf(text, sizeof(text), "%" PRIu64, value);
    return NarrowToWide(text);
}

WString& ErrorImpl::LogFolder()
{
    // Outlives every instance of the service, as the folder must.
    static WString folder;
    return folder;
}

void ErrorImpl::StartLogFiles(const WString& folder)
{
    // Each log moves one run back ("console.log" becomes "console.1.log", and so on) and
    // the oldest kept run's is dropped, so a run starts with empty logs and the runs
    // before it can still be read.
    for (const char16_t* name : {kConsoleLogName, kDebugLogName, kErrorLogName, kProfileLogName})
    {
        const std::u16string_view file(name);
        const size_t dot = file.rfind(u'.');
        const WString stem = folder + WString(file.substr(0, dot));
        const WString extension(file.substr(dot));
        const auto kept = [&](int run) {
            return stem + u"." + UnsignedText(static_cast<uint64_t>(run)) + extension;
        };
        DeleteFileW(kept(kKeptRuns).c_str());
        for (int run = kKeptRuns - 1; run >= 1; --run)
        {
            MoveFileW(kept(run).c_str(), kept(run + 1).c_str());
        }
        const WString current = folder + name;
        // A log that cannot be moved aside is emptied all the same: the run must not
        // append to the one before it.
        if (!MoveFileW(current.c_str(), kept(1).c_str()))
        {
            DeleteFileW(current.c_str());
        }
    }
}

WString ErrorImpl::EntryText(const WString& message) const
{
    WString entry = u"FILE: \"";
    entry += m_currentFile;
    entry += u"\", LINE: ";
    entry += UnsignedText(m_currentLine);
    entry += u", COMMENT: \"";
    entry += message;
    entry += u'"';
    return entry;
}

void ErrorImpl::Write(const WString& message, const char16_t* fileName, Listener* listener)
{
    const WString entry = EntryText(message);
    if (!AppendLogLine(entry, LogFolder() + fileName))
    {
        // The entry would otherwise be lost without a trace.
        const String report = "Cannot write the log file " + WideToNarrow(LogFolder() + fileName) +
                              ": " + WideToNarrow(entry) + "\n";
        OutputDebugStringA(report.c_str());
    }
    if (listener)
    {
        listener->Invoke(entry);
    }
}
