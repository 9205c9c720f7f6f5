#pragma once
// The log service. Console entries (progress), debug entries (diagnostics) and
// error entries are appended, one line each, to "console.log", "debug.log" and
// "error.log" in the logging folder:
//
//   FILE: "<file>", LINE: <line>, COMMENT: "<message>"
//
// The caller sets the source position first, then logs; parameters replace the
// "#" signs of the message in order:
//
//   ERRORLOG().At(u"Source\\IniFile.cpp", __LINE__).Debug(false, u"Cannot read # (#)", name, n);
//
// Debug and error messages are looked up in the text database before they are
// written, so a message may be the label of a localised text. Each finished
// entry is handed to the installed listener of its kind.

#include "core/Callback1Param.h"
#include "core/Singleton.h"
#include "core/Strings.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

// Text the log takes as a message: wide text, or narrow text in the ANSI code page.
template <typename T>
concept LogText = std::is_convertible_v<const T&, std::u16string_view> ||
    std::is_convertible_v<const T&, std::string_view>;

class ErrorImpl
{
public:
    // Receives the text of a finished entry, without its line end.
    using Listener = Callback1Param<const WString&>;

    static constexpr char16_t kConsoleLogName[] = u"console.log";
    static constexpr char16_t kDebugLogName[] = u"debug.log";
    static constexpr char16_t kErrorLogName[] = u"error.log";
    static constexpr char16_t kProfileLogName[] = u"profile.log";
    // How many earlier runs keep their logs: "console.1.log" is the last run's
    // console log, "console.3.log" the oldest kept.
    static constexpr int kKeptRuns = 3;

    ErrorImpl();
    virtual ~ErrorImpl();
    ErrorImpl(const ErrorImpl&) = delete;
    ErrorImpl& operator=(const ErrorImpl&) = delete;

    // The source position of the next entries; it stays until set again.
    uint32_t m_currentLine = 0;
    WString m_currentFile;

    ErrorImpl& At(std::u16string_view file, uint32_t line);
    ErrorImpl& At(std::string_view file, uint32_t line);

    // A console entry, when the console flag is set. Never translated.
    template <LogText M, typename... P>
    requires(sizeof...(P) <= 5) void Console(M message, P... params)
    {
        // Formatting costs more than the flag test, so test first.
        if (!m_consoleFlag)
        {
            return;
        }
        WString text = MessageText(message);
        (Substitute(text, ParameterText(params)), ...);
        WriteConsoleEntry(std::move(text));
    }

    template <std::same_as<bool> B, LogText M, typename... P>
    requires(sizeof...(P) <= 5) void Console(B condition, M message, P... params)
    {
        if (!condition)
        {
            Console(std::move(message), std::move(params)...);
        }
    }

    // A debug entry unless the condition is true; written only when the debug flag is set.
    template <LogText M, typename... P>
    requires(sizeof...(P) <= 5) void Debug(M message, P... params)
    {
        // As with the console: the message is only formatted when it will be written.
        if (!m_debugFlag)
        {
            return;
        }
        WriteDebugEntry(Prepare(MessageText(message), params...));
    }

    template <std::same_as<bool> B, LogText M, typename... P>
    requires(sizeof...(P) <= 5) void Debug(B condition, M message, P... params)
    {
        if (!condition)
        {
            Debug(std::move(message), std::move(params)...);
        }
    }

    // An error entry unless the condition is true; always written.
    template <LogText M, typename... P>
    requires(sizeof...(P) <= 5) void Error(M message, P... params)
    {
        WriteErrorEntry(Prepare(MessageText(message), params...));
    }

    template <std::same_as<bool> B, LogText M, typename... P>
    requires(sizeof...(P) <= 5) void Error(B condition, M message, P... params)
    {
        if (!condition)
        {
            Error(std::move(message), std::move(params)...);
        }
    }

    // Accepts a message after the position was set and writes nothing.
    template <LogText M> void Discard(M) {}

    // The writers every operation ends in.
    void WriteConsoleEntry(WString message);
    void WriteDebugEntry(WString message);
    void WriteErrorEntry(WString message);

    // Replaces text by its text in the selected folder of the text database, when it has one.
    static void TranslateText(WString& text);

    bool GetConsoleFlag() const { return m_consoleFlag; }
    void SetConsoleFlag(bool on) { m_consoleFlag = on; }
    bool GetDebugFlag() const { return m_debugFlag; }
    void SetDebugFlag(bool on) { m_debugFlag = on; }

    // Installing a listener hands it to the service; null removes it.
    void SetErrorListener(std::unique_ptr<Listener> listener)
    {
        m_errorListener = std::move(listener);
    }
    void SetDebugListener(std::unique_ptr<Listener> listener)
    {
        m_debugListener = std::move(listener);
    }
    void SetConsoleListener(std::unique_ptr<Listener> listener)
    {
        m_consoleListener = std::move(listener);
    }

    // The folder of the log files, with its trailing backslash. It outlives the
    // service. Moving it to another folder starts empty log files there; the
    // ones they replace are kept as the logs of the earlier runs.
    static void SetLogFolder(WString path);
    static const WString& GetLogFolder();

    // Appends text and a CR LF line end to the file; false when it cannot be written.
    static bool AppendLogLine(std::u16string_view text, std::u16string_view path);

    // The message with each parameter put, in order, in place of the first "#"
    // from the start of the text; a parameter without a "#" left is dropped.
    static void Substitute(WString& text, std::u16string_view parameter);

    // A parameter as text: wide text as it is, a narrow string through the ANSI
    // code page, a zero-terminated narrow text byte by byte, integers in decimal,
    // floating point with six significant digits.
    template <typename T> static WString ParameterText(const T& value)
    {
        if constexpr (std::is_convertible_v<const T&, std::u16string_view>)
        {
            if constexpr (std::is_pointer_v<T>)
            {
                return value ? WString(value) : WString();
            }
            else
            {
                return WString(std::u16string_view(value));
            }
        }
        else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
        {
            return WidenBytes(value ? std::string_view(value) : std::string_view());
        }
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        {
            return AnsiText(std::string_view(value));
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            return FloatText(static_cast<double>(value));
        }
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        {
            return SignedText(static_cast<int64_t>(value));
        }
        else
        {
            static_assert(std::is_integral_v<T>, "a log parameter is text or a number");
            return UnsignedText(static_cast<uint64_t>(value));
        }
    }

private:
    template <typename M> static WString MessageText(const M& message)
    {
        if constexpr (std::is_convertible_v<const M&, std::u16string_view>)
        {
            return ParameterText(message);
        }
        else if constexpr (std::is_pointer_v<M>)
        {
            return AnsiText(message ? std::string_view(message) : std::string_view());
        }
        else
        {
            return AnsiText(std::string_view(message));
        }
    }

    // A message without parameters goes to its writer as it is; with parameters
    // it is translated first and the parameters go into the translated text.
    template <typename... P> static WString Prepare(WString text, const P&... params)
    {
        if constexpr (sizeof...(P) > 0)
        {
            TranslateText(text);
            (Substitute(text, ParameterText(params)), ...);
        }
        return text;
    }

    static WString WidenBytes(std::string_view bytes);
    static WString AnsiText(std::string_view text);
    static WString FloatText(double value);
    static WString SignedText(int64_t value);
    static WString UnsignedText(uint64_t value);

    static WString& LogFolder();
    static void StartLogFiles(const WString& folder);

    WString EntryText(const WString& message) const;
    void Write(const WString& message, const char16_t* fileName, Listener* listener);

    bool m_consoleFlag = true;
    bool m_debugFlag = false;
    std::unique_ptr<Listener> m_errorListener;
    std::unique_ptr<Listener> m_debugListener;
    std::unique_ptr<Listener> m_consoleListener;
};

inline ErrorImpl& ERRORLOG()
{
    return Singleton<ErrorImpl>::Instance();
}
