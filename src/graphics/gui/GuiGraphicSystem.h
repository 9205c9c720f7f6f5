#pragma once
// The screen-space overlay drawn over the 3D scene and before the GUI: an
// engine screen-space camera whose scene holds flat elements (the lens flare's
// elements, the screen overlay, the screenshot notice).

#include "core/Singleton.h"
#include "engine/main/scene/NiScreenSpaceCamera.h"

class NiAVObject;
class NiScreenTexture;

class GuiGraphicSystem
{
public:
    GuiGraphicSystem() = default;
    ~GuiGraphicSystem() = default;
    GuiGraphicSystem(const GuiGraphicSystem&) = delete;
    GuiGraphicSystem& operator=(const GuiGraphicSystem&) = delete;

    // Makes the screen camera at the current renderer's size; always true.
    bool Initialize();
    // Draws the overlay inside the frame; nothing before Initialize.
    void Draw();
    // Adds the node to the overlay's scene; a null node is ignored.
    bool AttachNode(NiAVObject* node);
    // Takes the node out of the overlay's scene.
    void DetachNode(NiAVObject* node);
    // Puts the element in the first empty slot of the camera's screen
    // elements (or at the end) and sets bit 0 of its flags.
    void AddScreenElement(NiScreenTexture* element);
    void RemoveScreenElement(NiScreenTexture* element);

    NiScreenSpaceCamera* GetScreenCamera() const { return m_spScreenCamera; }
    bool IsInitialized() const { return m_bInitialized; }

private:
    NiRefPtr<NiScreenSpaceCamera> m_spScreenCamera;
    bool m_bInitialized = false;
};

inline GuiGraphicSystem& GUIGRAPHICSYSTEM()
{
    return Singleton<GuiGraphicSystem>::Instance();
}
