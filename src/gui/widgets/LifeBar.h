#pragma once
// A horizontal value bar of two pictures: a fill whose width is a fraction of
// the full width, over a frame that gives the full size. It can show its
// value as a percentage in its tooltip.

#include "gui/Container.h"

namespace gui {

class Picture;

class LifeBar : public Container
{
public:
    LifeBar(Container* parent, bool showValueTooltip);

    void SetFill(Picture* picture);
    void SetFrame(Picture* picture);
    void SetFrameVisible(bool visible);
    void SetValue(float value, bool refreshTooltip);
    // Resizes both pictures from the ratios.
    void UpdateBars();
    void UpdateTooltip();
    // Loads again the textures of the fill and the frame that are gone (lost
    // with the device, or never loaded); the others are left alone.
    void LoadTextures();
    virtual LifeBar* Clone() const;

    float GetFillRatio() const { return m_fillRatio; }
    Picture* GetFill() const { return m_fill; }
    Picture* GetFrame() const { return m_frame; }
    float frameRatio = 1.0f;

protected:
    void ChildRemoved(const Component* child) override;

private:
    void Adopt(Picture*& slot, Picture* picture);
    void ResizePicture(Picture* picture, float ratio) const;

    float m_fillRatio = 1.0f;
    Picture* m_fill = nullptr;
    Picture* m_frame = nullptr;
    bool m_showValueTooltip;
    int32_t m_fullWidth = 0;
    int32_t m_fullHeight = 0;
    int32_t m_textureTop = 0;
    int32_t m_textureBottom = 0;
    int32_t m_fullTextureWidth = 0;
};

} // namespace gui
