#pragma once
// A picture that steps through frame textures loaded from numbered files
// ("walk_0001.png", "walk_0002.tga", ...), one step every ticksPerFrame updates
// while playing. Owners set playing and looping directly.

#include "gui/widgets/Picture.h"

#include <vector>

namespace gui {

class Animation : public Picture
{
public:
    Animation();
    explicit Animation(Container* parent);
    ~Animation() override;

    // Loads frames 1, 2, ... until a number has neither a ".png" nor a ".tga" file.
    void LoadFrames(std::u16string_view folder, std::u16string_view baseName);
    static bool HasFrames(std::u16string_view folder, std::u16string_view baseName);
    void AddFrame(std::u16string_view path);

    Component* FindComponent(std::u16string_view name, int32_t kind, bool create,
                             bool report) override;
    void Update() override;
    void Draw() override;

    int32_t GetFrameCount() const { return m_frameCount; }
    int32_t GetCurrentFrame() const { return m_currentFrame; }
    const std::vector<GuiTexture*>& GetFrames() const { return m_frames; }

    int32_t ticksPerFrame = 4;
    bool playing = false;
    bool looping = true;

private:
    void ReleaseFrames();

    std::vector<GuiTexture*> m_frames;
    int32_t m_currentFrame = 0;
    int32_t m_tickCounter = 0;
    int32_t m_frameCount = 0;
};

} // namespace gui
