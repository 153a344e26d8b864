#pragma once
// The object hit test: whether one object of a page is hit by a click or lies in a dragged box.
// Click and box selection walks the draw order and asks here object by object. Besides the
// answer it tells which machine part was clicked ("Boom" near a crane's boom point P3) and
// whether a click lies on an editable vertex or edge of a figure. Nothing is changed.
//
// A pick is two plan points; it is a box when they lie more than SnapDist apart in x or in y,
// otherwise a click at the first point. Tolerances are the view's: SnapDist; for figures the
// wider of SnapDist and half the line width; one screen millimetre for a crane's boom point.

#include <cstdint>
#include <string>
#include <string_view>

#include "document/catalogue.h"
#include "document/page_records.h"
#include "plan/hit_view.h"

namespace plenova::plan {

// True when the two corners make a box pick rather than a click.
bool IsBoxPick(const HitView& view, double X, double Y, double X2, double Y2);

// Tests object `no` of kind `kind` of the page against the pick (X, Y)–(X2, Y2). -1 when it
// is hit, 0 otherwise (also for an entry without a kind or an index outside its list). MacM is
// set to "" and EditPointNo to 0 first.
int16_t ClickObjectCheck_SUB(const document::PageData& page, const document::Catalogues& catalogue,
                             const HitView& view, int no, document::EntryKind kind, double X,
                             double Y, double X2, double Y2, std::string& MacM,
                             int16_t& EditPointNo);

// The same on the current page of the workspace's document.
int16_t ClickObjectCheck_SUB(const Workspace& ws, const HitView& view, int no,
                             document::EntryKind kind, double X, double Y, double X2, double Y2,
                             std::string& MacM, int16_t& EditPointNo);

}  // namespace plenova::plan
