#pragma once
// What images and textures ask of the renderer: making its device objects for
// textures, palettes and blit sources. The renderer implements it and
// becomes the current one when it is created; every caller skips the call
// when no current renderer exists.

class NiBltSource;
class NiPalette;
class NiRenderedCubeMap;
class NiRenderedTexture;
class NiSourceCubeMap;
class NiSourceTexture;

class NiTextureRenderer
{
public:
    virtual ~NiTextureRenderer();

    // Each Create step makes the object's renderer data when it has none
    // and answers whether it has some now.
    virtual bool CreateSourceTextureData(NiSourceTexture* texture) = 0;
    virtual bool CreateRenderedTextureData(NiRenderedTexture* texture) = 0;
    virtual bool CreateSourceCubeMapData(NiSourceCubeMap* cubeMap) = 0;
    // A renderer without cube render targets refuses.
    virtual bool CreateRenderedCubeMapData(NiRenderedCubeMap* /*cubeMap*/) { return false; }
    virtual void PreparePalette(NiPalette* palette) = 0;
    virtual bool CreateBltSourceData(NiBltSource* source) = 0;

    // Deletes the renderer data of every live texture (the device went away).
    static void PurgeAllTextureData();

    static NiTextureRenderer* GetCurrent() { return ms_pkCurrent; }
    // The renderer calls it with itself on creation and with null on
    // destruction; a plain pointer, the renderer owns itself.
    static void SetCurrent(NiTextureRenderer* renderer) { ms_pkCurrent = renderer; }

private:
    static NiTextureRenderer* ms_pkCurrent;
};
