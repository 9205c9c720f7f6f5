#pragma once
// Every setting a player can change, as named text values. Which options
// exist and how the settings screen shows them comes from "options.ini" in
// the init folders; the player's values live in "config.ini" in the user's
// Settings folder, or come from a quality preset the first time.

#include "app/options/OptionTargets.h"
#include "app/window/AppConfig.h"
#include "core/Singleton.h"
#include "core/Strings.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct Option
{
    String name;
    String folder;
    String value;
    String storedValue;
    StringList values;
    String guiElement;
    int32_t rangeMinimum = 0;
    int32_t rangeMaximum = 0;
    int32_t sortIndex = 0;
    const DisplayMode* selectedDisplayMode = nullptr;
    bool needsRestart = false;
    bool needsShaderUpdate = false;
};

class Options
{
public:
    Options() = default;
    virtual ~Options() = default;

    Option* FindOption(std::string_view name);
    const String& GetValue(std::string_view name);
    WString GetValueW(std::string_view name);
    // Sets the value of an existing option; false when there is none.
    bool SetValue(std::string_view name, std::string_view value);
    void Apply(std::string_view name);

    void ReadDescription(const WStringList& initFolders);
    bool Initialize(const WStringList& initFolders);
    bool LoadValues(std::u16string_view folder, std::u16string_view file);
    bool SaveValues(std::u16string_view file);
    bool Load();
    bool Save();
    void Commit();
    void Revert();
    void ApplyAll();

    void FillScreenResolutionValues();
    void FillAnisotropicFilterValues();
    void FillAntialiasingValues();

    bool IsRestartPending() const { return m_restartPending; }
    bool IsShaderUpdatePending() const { return m_shaderUpdatePending; }
    // Forgets that an applied option asked for a restart or a shader update.
    void ClearPending()
    {
        m_restartPending = false;
        m_shaderUpdatePending = false;
    }
    const std::vector<Option>& GetOptions() const { return m_options; }

    // The services options act on; none when not installed.
    void SetTargets(OptionTargets* targets) { m_targets = targets; }
    // The device's maximum anisotropy, measured by the system check.
    void SetMaxAnisotropy(int32_t maximum) { m_maxAnisotropy = maximum; }
    // The display modes the resolution options choose from.
    void SetAppConfig(AppConfig* config) { m_appConfig = config; }

    static constexpr char16_t kUserFileName[] = u"config.ini";

private:
    void ApplyVolume(const Option& option, OptionTarget target);
    void ApplyShadowDetail(const Option& option);
    void ApplyWaterReflection(Option& option);
    void ApplyPostEffect(const Option& option, uint32_t bit, OptionTarget target);
    void UpdateDepthMap();
    bool ApplyGraphicsOption(Option& option);
    void Set(OptionTarget target, double value);
    void SetFeature(uint32_t bit, bool on);
    static WString SettingsFolder();

    std::vector<Option> m_options;
    WString m_userFileName = kUserFileName;
    bool m_restartPending = false;
    bool m_shaderUpdatePending = false;
    OptionTargets* m_targets = nullptr;
    AppConfig* m_appConfig = nullptr;
    int32_t m_maxAnisotropy = 0;
};

inline Options& OPTIONS()
{
    return Singleton<Options>::Instance();
}
