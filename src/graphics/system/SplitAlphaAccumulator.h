#pragma once
// The sorter of the main scene: keeps the blended objects below the water
// surface apart from those above it, each half sorted back to front, so the
// scene can draw the underwater alpha objects, then the water, then the alpha
// objects above it. It reports the engine's NiAccumulator class record.

#include "engine/main/render/NiAccumulator.h"
#include "engine/main/render/NiAlphaAccumulator.h"

class SplitAlphaAccumulator : public NiAccumulator
{
public:
    enum Half
    {
        BELOW = 0,
        ABOVE = 1
    };

    SplitAlphaAccumulator();
    ~SplitAlphaAccumulator() override;

    // Starts the above half, then the below half; the AND of both. Finishing
    // the split draws nothing: the main scene finishes each half in its turn.
    bool StartAccumulating(const NiCamera* camera) override;
    // By the height of the object's parent (or its own without one) against
    // the split height; false while the split is off or the half refuses it.
    bool RegisterObject(NiGeometry* geometry) override;

    NiAlphaAccumulator& GetHalf(Half half) { return *m_aspHalves[half]; }
    // Drops what a half gathered without drawing it (the shadow and depth
    // passes draw no alpha objects).
    void DiscardHalf(Half half);
    // A half registers objects only while it accepts.
    bool IsAccepting(Half half) const { return m_abAccepting[half]; }
    void SetAccepting(Half half, bool accept) { m_abAccepting[half] = accept; }

    bool IsSplitOn() const { return m_bSplitOn; }
    void SetSplitOn(bool on) { m_bSplitOn = on; }
    float GetSplitHeight() const { return m_fSplitHeight; }
    void SetSplitHeight(float height) { m_fSplitHeight = height; }

private:
    NiRefPtr<NiAlphaAccumulator> m_aspHalves[2];
    bool m_abAccepting[2] = {true, true};
    bool m_bSplitOn = true;
    float m_fSplitHeight = 0.0f;
};

using SplitAlphaAccumulatorPtr = NiRefPtr<SplitAlphaAccumulator>;
