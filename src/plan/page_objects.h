#pragma once
// The plan reaches object records through the document's kind table and visitor, and names
// the page's records as the document does.

#include "document/object_kinds.h"

namespace plenova::plan {

using document::AshibaData;
using document::DrawOrderItem;
using document::GateData;
using document::KarikakoiData;
using document::MachineData;
using document::PageData;
using document::RitsumenData;
using document::ZukeiData;

using document::DrawOrderEntry;
using document::ListItem;
using document::VisitObject;
using document::VisitObjectAt;

}  // namespace plenova::plan
