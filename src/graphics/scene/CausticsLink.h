/*
 * Gives callers the current caustics texture without tying them to its implementation.
 */
#pragma once
// The caustics flip-book.

class NiTexture;

class CausticsLink
{
public:
    virtual ~CausticsLink() = default;
    virtual NiTexture* GetCurrentTexture() const = 0;
    virtual void ReleaseTextures() = 0;
};
