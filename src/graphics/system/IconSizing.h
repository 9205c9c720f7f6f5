#pragma once
// How big the icons over objects are drawn: they grow with the distance
// (distance / inverse distance scale) from a smallest size, up to a largest
// one when that is positive. The record "billboard" of the root data folder
// may change each of the three.

class IconSizing
{
public:
    // Reads the keys the record holds; the others keep their values.
    void Read();
    float SizeAt(float distance) const;

private:
    float m_fInverseDistanceScale = 22.5f;
    float m_fMaxSize = -1.0f;
    float m_fMinSize = 25.0f;
};
