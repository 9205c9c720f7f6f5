/*
 * Fills a menu entry by moving the four by-value strings into their members, so temporaries passed
 * by a caller are not copied again; the initialisers follow the declaration order, which is the
 * order C++ runs them in.
 */
#include "tradescreens/buildmenu/BuildItemRecord.h"

#include <utility>

BuildItemRecord::BuildItemRecord(WString name_, WString iconName_, WString recordName_,
                                 WString folderName_, uint32_t objectId_, bool locked_,
                                 bool hasSubItems_, int32_t sex_, bool extraFlag_,
                                 uint32_t buildIndex_, float sortValue_)
    : name(std::move(name_)), iconName(std::move(iconName_)), recordName(std::move(recordName_)),
      folderName(std::move(folderName_)), objectId(objectId_), buildIndex(buildIndex_),
      sortValue(sortValue_), locked(locked_), hasSubItems(hasSubItems_), extraFlag(extraFlag_),
      sex(sex_)
{
}
