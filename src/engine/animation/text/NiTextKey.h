#pragma once
// A moment of an animation labelled with a text.

#include <memory>

class NiSceneStream;

class NiTextKey
{
public:
    NiTextKey() = default;
    NiTextKey(float time, const char* text) : m_fTime(time) { SetText(text); }
    NiTextKey(const NiTextKey& other) : NiTextKey(other.m_fTime, other.GetText()) {}
    NiTextKey& operator=(const NiTextKey& other);
    NiTextKey(NiTextKey&&) noexcept = default;
    NiTextKey& operator=(NiTextKey&&) noexcept = default;

    float GetTime() const { return m_fTime; }
    void SetTime(float time) { m_fTime = time; }
    // Null when the key has no text.
    const char* GetText() const { return m_pcText.get(); }
    // Keeps a copy; null and empty texts leave the key without text.
    void SetText(const char* text);
    void SetText(std::unique_ptr<char[]> text) { m_pcText = std::move(text); }

    // The time, then the text as a counted string.
    void LoadBinary(NiSceneStream& stream);
    void SaveBinary(NiSceneStream& stream) const;
    // The same time and the same text, or both without text.
    bool operator==(const NiTextKey& other) const;

private:
    float m_fTime = 0.0f;
    std::unique_ptr<char[]> m_pcText;
};
