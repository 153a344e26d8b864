#pragma once
// Where an import puts what it has read: a new document, and the objects the member builder
// makes of the hand-off tables on its page. The structural-calculation import and the
// ST-Bridge import hand their tables to the same target.

#include "import/members/member_records.h"

namespace plenova::import::members {

class ImportTarget {
  public:
    virtual ~ImportTarget() = default;
    // The program's "New": closes the document (after its save prompt) and starts an empty
    // one. False when the user cancelled, saving failed or "New" was refused.
    virtual bool newDocument() = 0;
    // Builds the grid lines, floors and members of the hand-off tables on the current page.
    virtual void buildObjects(const MemTables& tables) = 0;
    // The busy pointer: on while a file is read and converted, off while a message of the
    // conversion is up and when the conversion is done.
    virtual void busyPointer(bool on) = 0;
};

}  // namespace plenova::import::members
