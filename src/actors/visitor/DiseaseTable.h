#pragma once
// The cure class and the rest-need scale of each disease, read once from the
// data folder "disease". Only records with the narrow-string setting
// "diseasecure" get a row, keyed by the record name narrowed; the cure names
// the class of the disease ("lightdisease", "severedisease").

#include "actors/TextKeyHash.h"
#include "core/Singleton.h"
#include "core/Strings.h"

#include <unordered_map>

class DiseaseTable
{
public:
    // Reads the folder "disease"; a missing folder adds nothing.
    void Fill();
    void Clear() { m_rows.clear(); }
    size_t GetRowCount() const { return m_rows.size(); }

    // cure is emptied first; false when the disease has no row.
    bool GetDiseaseCure(const String& disease, String& cure) const;
    // scale is set to 0 first; false when the disease has no row.
    bool GetDiseaseScaleNeedRest(const String& disease, float& scale) const;

private:
    struct Row
    {
        String cure;
        float scaleNeedRest = 0.0f;
    };
    std::unordered_map<String, Row, TextKeyHash, std::equal_to<>> m_rows;
};

inline DiseaseTable& DISEASETABLE()
{
    return Singleton<DiseaseTable>::Instance();
}
