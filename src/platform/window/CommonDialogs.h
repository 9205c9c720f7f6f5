#pragma once
// The common file and colour choosers. They are answered by the answers
// pushed here, in order, as a user would answer them; a chooser without a
// waiting answer is cancelled.

#include "platform/window/WinUser.h"

#include <optional>
#include <string>
#include <vector>

using COLORREF = DWORD;

constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct OPENFILENAMEW
{
    DWORD lStructSize = sizeof(OPENFILENAMEW);
    HWND hwndOwner = nullptr;
    HINSTANCE hInstance = nullptr;
    // Pairs of description and pattern, each closed by a terminator, the list by a second one.
    LPCWSTR lpstrFilter = nullptr;
    LPWSTR lpstrCustomFilter = nullptr;
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 0;
    // In: the starting name; out: the chosen full path.
    LPWSTR lpstrFile = nullptr;
    DWORD nMaxFile = 0;
    LPWSTR lpstrFileTitle = nullptr;
    DWORD nMaxFileTitle = 0;
    LPCWSTR lpstrInitialDir = nullptr;
    LPCWSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    WORD nFileOffset = 0;
    WORD nFileExtension = 0;
    LPCWSTR lpstrDefExt = nullptr;
};

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;

struct CHOOSECOLORW
{
    DWORD lStructSize = sizeof(CHOOSECOLORW);
    HWND hwndOwner = nullptr;
    HWND hInstance = nullptr;
    COLORREF rgbResult = 0;
    // 16 custom colours the chooser shows and may change.
    COLORREF* lpCustColors = nullptr;
    DWORD Flags = 0;
};

// TRUE with the chosen path in lpstrFile (the default extension added when
// the answer has none); FALSE when cancelled or the path does not fit.
BOOL GetOpenFileNameW(OPENFILENAMEW* request);
BOOL GetSaveFileNameW(OPENFILENAMEW* request);
// TRUE with the chosen colour in rgbResult; FALSE when cancelled.
BOOL ChooseColorW(CHOOSECOLORW* request);

namespace platform {
struct ChooserAnswer
{
    std::u16string path;
    COLORREF colour = 0;
};
void PushChooserAnswer(ChooserAnswer answer);
// What a chooser was asked: its title (empty for colours), its filter and flags.
struct ChooserRun
{
    std::u16string title;
    std::u16string filter;
    std::u16string initialFolder;
    DWORD flags = 0;
    bool answered = false;
};
const std::vector<ChooserRun>& ChooserRuns();
// Drops waiting answers and the record.
void ResetChoosers();
} // namespace platform
