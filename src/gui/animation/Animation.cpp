/*
 * Builds a list of textures from numbered files and draws the one at an index that Update moves.
 * LoadFrames finds the file names and hands each path to AddFrame, which gets the texture from the
 * texture manager and gives the first one to the base picture as well. Draw needs both that base
 * texture and a valid index. The listed textures belong to the manager and go back to it when the
 * list is reloaded or the animation destroyed.
 */
#include "gui/animation/Animation.h"

#include "core/ErrorImpl.h"
#include "core/files/FileExists.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/textures/TextureManager.h"
#include "gui/GuiKinds.h"

#include <string>

namespace gui {
namespace {

constexpr int32_t kMaxFrameNumber = 9999;

WString FrameFileName(std::u16string_view baseName, int32_t number, const char16_t* extension)
{
    // Pads to at least four digits: number 7 with base name "walk" and ".png" gives
    // "walk_0007.png".
    std::string digits = std::to_string(number);
    digits.insert(0, digits.size() < 4 ? 4 - digits.size() : 0, '0');
    WString name(baseName);
    name += u'_';
    name.append(digits.begin(), digits.end());
    name += extension;
    return name;
}

// The frame's file name with the extension that exists, or empty.
WString FindFrame(std::u16string_view folder, std::u16string_view baseName, int32_t number)
{
    // The order matters where a number has both files: the PNG wins. Each number is tried afresh,
    // so one animation may mix the two formats.
    for (const char16_t* extension : {u".png", u".tga"})
    {
        WString name = FrameFileName(baseName, number, extension);
        if (FileExists(WString(folder), name))
        {
            return name;
        }
    }
    return WString();
}

} // namespace

Animation::Animation() : Animation(nullptr) {}

Animation::Animation(Container* parent) : Picture(KindOf(WidgetKind::Animation), parent)
{
    SetAlphaHitTest(false);
}

Animation::~Animation()
{
    ReleaseFrames();
}

void Animation::ReleaseFrames()
{
    if (TextureManager* textures = GUIGRAPHICS().textures)
    {
        for (GuiTexture* frame : m_frames)
        {
            textures->ReleaseTexture(frame);
        }
    }
    m_frames.clear();
}

void Animation::LoadFrames(std::u16string_view folder, std::u16string_view baseName)
{
    // The frames of an earlier list go back to the texture manager.
    ReleaseFrames();
    m_currentFrame = 0;
    m_frameCount = 0;
    // The base picture was given the first frame, which has just been released, so it must let go
    // of it here. AddFrame sets it again from the first texture that loads.
    SetTextureMember(nullptr);
    for (int32_t number = 1; number <= kMaxFrameNumber; ++number)
    {
        const WString name = FindFrame(folder, baseName, number);
        if (name.empty())
        {
            break;
        }
        WString path(folder);
        if (path.empty() || path.back() != u'\\')
        {
            path += u'\\';
        }
        AddFrame(path + name);
    }
}

bool Animation::HasFrames(std::u16string_view folder, std::u16string_view baseName)
{
    return !FindFrame(folder, baseName, 1).empty();
}

void Animation::AddFrame(std::u16string_view path)
{
    TextureManager* textures = GUIGRAPHICS().textures;
    GuiTexture* texture = textures ? textures->FindOrLoadTexture(path) : nullptr;
    // A file that yields no texture is skipped while LoadFrames goes on to the next number, so a
    // position in the list need not match the file number.
    if (!texture)
    {
        return;
    }
    if (m_frames.empty())
    {
        SetTexture(texture, 1.0f, 1.0f);
    }
    m_frames.push_back(texture);
    ++m_frameCount;
}

Component* Animation::FindComponent(std::u16string_view name, int32_t kind, bool create,
                                    bool report)
{
    // An animation also answers a search for a plain picture, since it is one.
    if (kind != GetKind() && kind != KindOf(WidgetKind::Picture))
    {
        return nullptr;
    }
    if (name == GetName())
    {
        return this;
    }
    if (create)
    {
        ERRORLOG()
            .At(report ? u"Source\\Animation" : u"", 198)
            .Debug(u"Gui problem. Could not get #", WString(name));
    }
    return nullptr;
}

void Animation::Update()
{
    Picture::Update();
    if (!playing)
    {
        return;
    }
    if (++m_tickCounter >= ticksPerFrame)
    {
        ++m_currentFrame;
        m_tickCounter = 0;
    }
    // With three frames, index 3 goes back to 0, so a run without looping ends on the first frame,
    // not the last. An empty list comes here on its first playing update.
    if (m_currentFrame >= m_frameCount)
    {
        m_currentFrame = 0;
        if (!looping)
        {
            playing = false;
        }
    }
}

void Animation::Draw()
{
    if (m_visible && m_frameCount > 0 && GetTexture() && m_currentFrame >= 0 &&
        static_cast<size_t>(m_currentFrame) < m_frames.size())
    {
        DrawTexture(m_frames[static_cast<size_t>(m_currentFrame)]);
    }
}

} // namespace gui
