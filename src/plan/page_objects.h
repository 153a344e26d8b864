#pragma once
// The plan reaches object records through the document's kind table and visitor.

#include "document/object_kinds.h"

namespace plenova::plan {

using document::DrawOrderEntry;
using document::IsObjectKind;
using document::ListItem;
using document::VisitObject;
using document::VisitObjectAt;

}  // namespace plenova::plan
