#pragma once
// The GUI application hooks of the screen benchmarks: a 1024 x 768 screen whose
// layout index is the shipped data/init/menu folder (TOLVENAR_SOURCE_DIR).

#include "core/files/FileIndex.h"
#include "gui/IGuiApplication.h"
#include "platform/win32/FileSystem.h"

#include <filesystem>

class ShippedMenuLayouts final : public gui::IGuiApplication
{
public:
    ShippedMenuLayouts()
    {
        const std::filesystem::path menu =
            std::filesystem::path(TOLVENAR_SOURCE_DIR) / "data" / "init" / "menu";
        m_index.m_roots = {WString(platform::FromHostPath(menu.string()))};
        m_index.Rebuild();
        Install(this);
    }
    ~ShippedMenuLayouts() override { Install(nullptr); }
    int32_t GetScreenWidth() const override { return 1024; }
    int32_t GetScreenHeight() const override { return 768; }
    const FileIndex& GetFileIndex() const override { return m_index; }
    const WStringList& GetCastFolders() const override { return m_cast; }

private:
    FileIndex m_index;
    WStringList m_cast;
};
