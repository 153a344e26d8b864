/*
 * Runs an editable list of a page's objects on private copies of the page and the selection, which
 * reach the document in commit. The order of use is load, then fill, which filters the objects and
 * builds the rows, then edits, then commit. An edit reads the row's object into a RowProp, changes
 * the record, shows it in the cells and writes the affected columns to the working page through
 * SetPropToData. The check boxes of columns 1 and 2 are special: commit takes them from the cells,
 * not from the page.
 */
#include "properties/grid/property_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "document/object_names.h"
#include "machines/crane_parts.h"
#include "plan/undo_steps.h"

namespace plenova::properties::grid {

using document::PageData;

namespace {

// Halves go away from zero: 1.5 gives 2 and -1.5 gives -2. The result has to fit 16 bits, since
// the cast does not clamp.
int16_t Round16(double v) {
    return static_cast<int16_t>(std::lround(v));
}

// A cell without a check box counts as unchecked, the same as an empty box.
bool Checked(const GridRow& r, int col) {
    return r.cells[col].check == CellView::Check::Checked;
}

void SetChecked(GridRow& r, int col, bool on) {
    r.cells[col].check = on ? CellView::Check::Checked : CellView::Check::Unchecked;
}

// Whether two columns take each other's copied values.
bool Matches(int copied, int col) {
    if (copied == col) return true;
    // Sizes, levels and offsets come in pairs of like values, so a first size can go into the
    // second size column and the other way round.
    auto pair = [&](int a, int b) {
        return (copied == a && col == b) || (copied == b && col == a);
    };
    return pair(ColSize1, ColSize2) || pair(ColKai1, ColKai2) || pair(ColLvl1, ColLvl2);
}

// The section, name and colours of a line or polyline row, handed to its dialog and taken back.
template <class Dialog>
void LineRowToDialog(const RowProp& p, Dialog& d) {
    // The line, polyline and whole-polyline dialogs share these member names, which lets one
    // template serve the three.
    d.Thick.set(p.Thick);
    d.Keijyo.set(p.Keijyo);
    d.Width.set(p.LineWidth);
    d.Identity.Name.set(p.DispName);
    d.Colours.LineCr.set(p.LineCr);
    d.Colours.PaintCr.set(p.PaintCr);
    d.Colours.PaintStyle.set(p.PaintStyle);
}
template <class Dialog>
void LineRowFromDialog(const Dialog& d, RowProp& p) {
    // The values are taken without a test for mixed ones, because the dialog was filled from a
    // single row.
    p.Thick = d.Thick.Value;
    p.Keijyo = d.Keijyo.Value;
    p.LineWidth = d.Width.Value;
    p.DispName = d.Identity.Name.Value;
    p.LineCr = d.Colours.LineCr.Value;
    p.PaintCr = d.Colours.PaintCr.Value;
    p.PaintStyle = d.Colours.PaintStyle.Value;
}

}  // namespace

// Reads the number at the start of a text and ignores what follows: " +12.5mm" gives 12.5, "3F"
// gives 3, "1.2.3" gives 1.2 and "1e3" gives 1. Text without a leading number gives 0, which
// callers cannot tell from a typed 0.
double LeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t j = i;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    bool digits = false, point = false;
    while (j < text.size()) {
        const char ch = text[j];
        if (ch >= '0' && ch <= '9') {
            digits = true;
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++j;
    }
    // A lone sign or point ends here, before the conversion.
    if (!digits) return 0;
    std::string s = text.substr(i, j - i);
    // from_chars accepts a minus sign but not a plus, so the plus is taken off first.
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// Copies what reading and writing rows need out of the environment. The selection of the write
// context is left for write to set, and the elevation mode is taken again in fill, as it may have
// changed by then.
PropertyGrid::PropertyGrid(Env env) : env_(std::move(env)) {
    ctx_.doc = env_.ws.doc;
    ctx_.RitsumenMode = env_.ws.RitsumenMode;
    ctx_.lineWidths = env_.lineWidths;
    ctx_.defaultFontName = env_.defaultFontName;
    write_.doc = env_.ws.doc;
    write_.textFrames = env_.textFrames;
    write_.planFontName = env_.planFontName;
    write_.planFontSize = env_.planFontSize;
}

// Starts the grid afresh on the document's current page, or on a default page when there is none.
// The rows stay empty until fill runs.
void PropertyGrid::load(const SearchConditions& handedIn, bool view3D) {
    document::Document& doc = env_.ws.document();
    work_ = doc.hasPage(doc.CurPageNo) ? doc.curPage() : PageData{};
    // The grid works on its own copy of the selection: a cancelled grid leaves the document's
    // selection as it was.
    sel_ = env_.ws.SelectObjects;
    search = handedIn;
    if (view3D) {
        // In the 3D view a list limited to the selected objects would have no rows when nothing is
        // selected, so the condition is dropped.
        if (sel_.empty()) {
            search.sitei = false;
            search.siteiOn = false;
        }
    } else {
        // The plan view lists the selected objects, shown ones, whatever was handed in; only
        // the chosen level and the chosen name of the filters' drop-downs are kept.
        search = SearchConditions{};
        search.levelKai = handedIn.levelKai;
        search.chosenName = handedIn.chosenName;
    }
    // Rows refer to objects by draw-order position, which says nothing about another page.
    rows_.clear();
    okEnabled_ = false;
}

// The number of steps fill takes: the selected objects when the list is limited to them, otherwise
// the whole draw order. Objects that fill then skips are counted too.
int PropertyGrid::candidateCount() const {
    if (work_.ObjCount <= 0) return 0;
    return search.sitei && search.siteiOn ? static_cast<int>(sel_.size()) : work_.ObjCount;
}

// Builds the rows from the working page under the search conditions. A stop keeps the rows made so
// far and returns Stopped; a page without objects returns Empty.
PropertyGrid::FillResult PropertyGrid::fill(const std::function<bool(int, int)>& progress) {
    rows_.clear();
    shown_ = {};
    // These columns are visible whatever the objects are. Others can turn visible as rows that
    // need them are read or drawn.
    for (int c : {ColNo, ColSel, ColShow, ColName, ColColor, ColShape}) shown_[c] = true;
    shown_[ColLayer] = env_.ws.RitsumenMode != 0;
    okEnabled_ = false;
    if (work_.ObjCount <= 0) return FillResult::Empty;

    // sitei turns the selection condition on, and siteiOn chooses between the selected objects and
    // the remaining ones.
    const bool fromSelection = search.sitei && search.siteiOn;
    const bool skipSelected = search.sitei && !search.siteiOn;
    const int n = candidateCount();
    std::vector<std::string> words;
    if (search.name) words = document::Split_Keywords(search.keywords);
    ctx_.RitsumenMode = env_.ws.RitsumenMode;
    const GridContext& ctx = ctx_;
    rows_.reserve(static_cast<std::size_t>(n));
    FillResult result = FillResult::Done;
    // The walk goes from the last candidate to the first, so the top row has the highest
    // draw-order position unless the rows come from the selection. commit walks the rows backwards
    // to undo this.
    for (int k = n; k >= 1; --k) {
        // d is a draw-order position, and 0 stands for a skipped object. When the list comes from
        // the selection, k is an index into the selection and the position is taken from its
        // entry.
        int d = k;
        if (fromSelection) {
            d = sel_[static_cast<std::size_t>(k - 1)].ObjNo;
        } else if (skipSelected && work_.ObjList.contains(k) && work_.ObjList(k).Kind &&
                   sel_.contains(
                       plan::SelectKey{static_cast<int16_t>(k), *work_.ObjList(k).Kind})) {
            d = 0;
        }
        if (d >= 1 && work_.ObjList.contains(d)) {
            // The category values are extended on this first read, so later reads pass false.
            // Columns are marked in shown_ before the conditions are tested, so an object that is
            // then filtered out can still make a column visible.
            RowProp p = GetRowProp(work_, d, ctx, true, &shown_);
            bool keep = true;
            if (search.view) keep = search.viewOn ? p.ShowChk == 1 : p.ShowChk == 0;
            if (keep && search.name) {
                // A text figure is searched by its text, other objects by the name they show.
                const std::string& target = p.isText() ? p.TextStr : p.DispName;
                keep =
                    document::Check_KeywordMatch(target, words, search.orMode ? "OR" : "AND") == -1;
            }
            // The condition looks at the bottom level, and a negative levelKai means that no level
            // is chosen.
            if (keep && search.level && search.levelKai >= 0) keep = p.Kai[1] == search.levelKai;
            if (keep) {
                GridRow row;
                row.drawNo = static_cast<int16_t>(d);
                rows_.push_back(std::move(row));
                drawRow(static_cast<int>(rows_.size()) - 1, p);
            }
        }
        // Skipped candidates are reported too, so the count runs evenly from 1 to n: three
        // candidates give (1, 3), (2, 3) and (3, 3).
        if (progress && !progress(n - k + 1, n)) {
            result = FillResult::Stopped;
            break;
        }
    }
    okEnabled_ = false;
    return result;
}

// Column 0 holds the row number, which is no part of the object, so the loop begins at 1 and the
// number is set afterwards: row 0 shows 1.
void PropertyGrid::drawRow(int row, const RowProp& p) {
    for (int c = 1; c < kColumnCount; ++c) show(row, c, p);
    rows_[row].cells[ColNo].text = std::to_string(row + 1);
    rows_[row].cells[ColNo].centred = true;
}

// Reads the object from the working page again, so an edit builds on the results of earlier edits
// and not on the cell texts.
RowProp PropertyGrid::read(int row) {
    return GetRowProp(work_, rows_.at(row).drawNo, gridContext(), false, &shown_);
}

// Redraws one cell from the record. A column that the cell makes visible stays visible until the
// next fill, even when the cell later turns grey.
void PropertyGrid::show(int row, int col, const RowProp& p) {
    CellView v = SetPropToFlexCell(p, col, gridContext());
    if (v.showsColumn) shown_[col] = true;
    rows_.at(row).cells[col] = std::move(v);
}

// The selection handed along is the grid's own copy, so a changed check in column 1 stays inside
// the grid until commit.
void PropertyGrid::write(int row, int col, const RowProp& p) {
    write_.selection = &sel_;
    SetPropToData(work_, rows_.at(row).drawNo, col, p, write_);
}

// Tells which editor a cell opens. Cells out of range, grey cells, and shape cells of objects
// other than boxes and cylinders get the default Editor.
PropertyGrid::Editor PropertyGrid::beforeEdit(int row, int col) {
    Editor e;
    if (row < 0 || row >= static_cast<int>(rows_.size()) || col < 1 || col >= kColumnCount)
        return e;
    const RowProp p = read(row);
    const CellView& cell = rows_[row].cells[col];
    if (cell.grey) return e;
    if (col == ColOther || col == ColKisyu || col == ColFont || col == ColColor ||
        (col == ColText && p.isBillboard())) {
        e.kind = EditorKind::Button;
        return e;
    }
    if (col == ColShape) {
        if (p.isBoxOrCylinder()) e.kind = EditorKind::Button;
        return e;
    }
    if (col == ColWidth) {
        // Lines and polylines have a section as well as a width, so their cell opens a dialog; the
        // other kinds pick a width from a list.
        if (p.isLine() || p.isPolyline()) {
            e.kind = EditorKind::Button;
            return e;
        }
        e.kind = EditorKind::DropDown;
        if (env_.lineWidths) {
            // At most five presets are offered, followed by the custom width. Presets 1 "A" and 3
            // "B" with a custom width of 5 give "#1;A|#3;B|#5;5㎜".
            for (std::size_t i = 0; i < env_.lineWidths->size() && i < 5; ++i) {
                const shell::NameValueData& w = (*env_.lineWidths)[i];
                if (!e.list.empty()) e.list += '|';
                e.list += "#" + NumText(w.Value) + ";" + w.Name;
            }
        }
        const std::string cw = NumText(env_.customWidth);
        if (!e.list.empty()) e.list += '|';
        e.list += "#" + cw + ";" + cw + "㎜";
        return e;
    }
    if (col == ColSel || col == ColShow) {
        e.kind = EditorKind::Check;
        return e;
    }
    if (col == ColKai1 || col == ColKai2 || col == ColLayer) {
        e.kind = EditorKind::DropDown;
        e.list = levelList();
        return e;
    }
    e.kind = EditorKind::Text;
    return e;
}

// Takes the text typed or chosen in a cell into the row's record, then shows and writes that
// column. Numbers go through LeadingNumber, so a level or offset without a number becomes 0.
void PropertyGrid::afterEdit(int row, int col, const std::string& text) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    RowProp p = read(row);
    const double x = LeadingNumber(text);
    switch (col) {
        case ColName:
            p.DispName = text;
            break;
        case ColText:
            p.TextStr = text;
            break;
        case ColKisyu:
            break;
        // These cells are edited through cellButton, so a text arriving for them is dropped.
        case ColFont:
        case ColColor:
        case ColShape:
        case ColOther:
            return;
        case ColSize1:
        case ColSize2:
            // A size has to be above 0. Input without a number reads as 0 and is refused as well.
            if (x <= 0) {
                show(row, col, p);  // the previous size comes back
                return;
            }
            p.Size[col == ColSize1 ? 1 : 2] = static_cast<float>(x);
            break;
        case ColKai1:
        case ColKai2:
            p.Kai[col == ColKai1 ? 1 : 2] = Round16(x);
            break;
        case ColLvl1:
        case ColLvl2:
            p.Lvl[col == ColLvl1 ? 1 : 2] = static_cast<float>(x);
            break;
        // The text can be a preset's name instead of a number. The first preset with exactly that
        // name supplies the width; otherwise the leading number counts. The width is then rounded
        // to a whole number, 2.5 to 3.
        case ColWidth: {
            double w = x;
            if (!p.isLine() && !p.isPolyline() && env_.lineWidths) {
                for (const shell::NameValueData& e : *env_.lineWidths) {
                    if (e.Name == text) {
                        w = e.Value;
                        break;
                    }
                }
            }
            p.LineWidth = static_cast<float>(std::lround(w));
            break;
        }
        case ColLayer:
            p.Levellayer = Round16(x);
            break;
        default:
            return;
    }
    show(row, col, p);
    write(row, col, p);
    enable();
}

// Sets one box and keeps a rule between the two: unless UnvisibleShowMode is -1, a selected object
// must also be shown. Unchecking the show box thus clears the selection check, and selecting a row
// that is not shown checks its show box.
void PropertyGrid::setCheck(int row, int col, bool on) {
    if (row < 0 || row >= static_cast<int>(rows_.size()) || (col != ColSel && col != ColShow))
        return;
    GridRow& r = rows_[row];
    SetChecked(r, col, on);
    const bool hiddenShown = env_.ws.UnvisibleShowMode == -1;
    if (col == ColShow && !on && !hiddenShown) SetChecked(r, ColSel, false);
    if (col == ColSel && on && !Checked(r, ColShow) && !hiddenShown) SetChecked(r, ColShow, true);
    RowProp p = read(row);
    // In the record 1 means on and 2 means off. WriteSelection removes an object on 2, while 0
    // would ask for nothing.
    p.SelChk = Checked(r, ColSel) ? 1 : 2;
    p.ShowChk = Checked(r, ColShow) ? 1 : 2;
    // The clicked column is written. The other box, if the rule changed it, lives in the cell,
    // where commit picks it up.
    write(row, col, p);
    enable();
}

// Changes the boxes of the visible rows in the cells alone. The working page gets the result in
// commit, which reads the cells.
void PropertyGrid::checkAll(int col, bool on) {
    if (col != ColSel && col != ColShow) return;
    for (GridRow& r : rows_)
        if (!r.hidden) SetChecked(r, col, on);
    enable();
}

// The first visible row decides: its box is inverted and the result goes to the visible rows, so a
// mixed column becomes uniform after one double click. Unlike checkAll, this also writes the
// objects of the working page.
void PropertyGrid::headerDoubleClick(int col) {
    if (col != ColSel && col != ColShow) return;
    auto first =
        std::find_if(rows_.begin(), rows_.end(), [](const GridRow& r) { return !r.hidden; });
    if (first == rows_.end()) return;
    const bool on = !Checked(*first, col);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].hidden) continue;
        SetChecked(rows_[i], col, on);
        RowProp p = read(static_cast<int>(i));
        if (col == ColSel)
            p.SelChk = on ? 1 : 2;
        else
            p.ShowChk = on ? 1 : 2;
        write(static_cast<int>(i), col, p);
    }
    enable();
}

// Tells whether a cell offers the copy and paste menu. The check columns do so in every row. The
// model, shape, further editor and layer columns do not, and the rest do when the value applies to
// the object. The column range is tested before the cell is indexed.
bool PropertyGrid::menuOffered(int row, int col) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
    if (col == ColSel || col == ColShow) return true;
    if (col == ColKisyu || col == ColShape || col == ColOther || col == ColLayer || col < 1 ||
        col >= kColumnCount)
        return false;
    return !rows_[row].cells[col].grey;
}

// Keeps the whole record of the row, because pasting a font, a colour set or a section needs
// several fields. The check comes from the cell, since checkAll changes boxes without touching the
// object.
void PropertyGrid::copyCell(int row, int col) {
    if (!menuOffered(row, col)) return;
    Copied c;
    c.p = read(row);
    c.col = col;
    c.kindName = c.p.KindName;
    c.check = Checked(rows_[row], col);
    c.text = rows_[row].cells[col].text;
    copied_ = std::move(c);
}

bool PropertyGrid::canRangePaste(int row, int col) {
    if (!copied_ || !Matches(copied_->col, col) || row < 0 || row >= static_cast<int>(rows_.size()))
        return false;
    const RowProp p = read(row);
    if (copied_->col == ColFont) {
        static const char* const kinds[] = {"文字",   "線分", "ペン",  "折れ線",
                                            "直方体", "円柱", "多角形"};
        // A font can go into the figure kinds listed above, which are told by their kind word.
        if (std::none_of(std::begin(kinds), std::end(kinds),
                         [&](const char* k) { return p.KindName == k; }))
            return false;
    }
    // WriteFigure ignores the colour column of a text figure, so the colours of other objects are
    // not offered to it.
    if (copied_->col == ColColor && copied_->kindName != "文字" && p.isText()) return false;
    return true;
}

// Pastes the copied value into one row and returns false, with the object unchanged, when the
// value does not fit. copied_ must be set and its column must match col, which rangePaste checks
// first.
bool PropertyGrid::pasteInto(int row, int col) {
    // One record serves every row of a paste.
    RowProp& p = pasteRow_;
    ReadRowProp(p, work_, rows_.at(row).drawNo, gridContext(), false, &shown_);
    const RowProp& s = copied_->p;
    switch (col) {
        case ColFont:
            if (!p.isFigure()) return false;
            p.FontCr = s.FontCr;
            p.TextWakuCr = s.TextWakuCr;
            p.TextWaku = s.TextWaku;
            p.FontBold = s.FontBold;
            p.FontItalic = s.FontItalic;
            p.FontSize = s.FontSize;
            p.FontName = s.FontName;
            break;
        case ColColor:
            if (s.isText()) return false;
            if (p.isText()) return false;
            // A colour or style is taken where it applies on both sides. Pasting the colours of a
            // box into an object without a fill changes the line colour and leaves the fill fields
            // at -999.
            if (p.LineCr != kNotApplicable && s.LineCr != kNotApplicable) p.LineCr = s.LineCr;
            if (p.PaintCr != kNotApplicable && s.PaintCr != kNotApplicable) p.PaintCr = s.PaintCr;
            if (p.PaintStyle != kNotApplicable && s.PaintStyle != kNotApplicable)
                p.PaintStyle = s.PaintStyle;
            break;
        case ColWidth:
            // An object that is neither line nor polyline has no section to give, so just its
            // width is pasted.
            if (!s.isLine() && !s.isPolyline()) {
                p.LineWidth = s.LineWidth;
            } else {
                if (!p.isLine() && !p.isPolyline()) return false;
                // An H-beam section has no polyline form.
                const bool hBeam = s.Keijyo == 2;
                if (hBeam && p.isPolyline()) return false;
                p.Keijyo = s.Keijyo;
                p.LineWidth = s.LineWidth;
                // The thickness goes along for sections 0 and 2; with other sections the target
                // keeps its own. tf and tw are copied for section 2 alone.
                if (s.Keijyo == 0 || hBeam) p.Thick = s.Thick;
                if (hBeam) {
                    p.SizeTf = s.SizeTf;
                    p.SizeTw = s.SizeTw;
                }
            }
            break;
        case ColSize1:
        case ColSize2:
            // The source index follows the copied column and the target index the pasted one, so a
            // first size of 400 pasted into the second size column lands in Size[2]. Levels and
            // offsets below work alike.
            p.Size[col == ColSize1 ? 1 : 2] = s.Size[copied_->col == ColSize1 ? 1 : 2];
            break;
        case ColKai1:
        case ColKai2:
            p.Kai[col == ColKai1 ? 1 : 2] = s.Kai[copied_->col == ColKai1 ? 1 : 2];
            break;
        case ColLvl1:
        case ColLvl2:
            p.Lvl[col == ColLvl1 ? 1 : 2] = s.Lvl[copied_->col == ColLvl1 ? 1 : 2];
            break;
        case ColSel:
            // The record carries the change to the page. The cell is set here as well, because the
            // check columns are not redrawn below.
            p.SelChk = copied_->check ? 1 : 2;
            SetChecked(rows_[row], ColSel, copied_->check);
            break;
        case ColShow:
            p.ShowChk = copied_->check ? 1 : 2;
            SetChecked(rows_[row], ColShow, copied_->check);
            break;
        case ColText:
            // The copied object decides what is pasted: a text figure gives its text, a billboard
            // its picture number.
            if (s.isText())
                p.TextStr = copied_->text;
            else if (s.isBillboard())
                p.GazouNo = s.GazouNo;
            else
                return false;
            break;
        case ColName:
            p.DispName = copied_->text;
            break;
        default:
            return false;
    }
    if (col != ColSel && col != ColShow) show(row, col, p);
    write(row, col, p);
    return true;
}

// Pastes into a span of rows given in either order and cut to the list: 5 and 2 cover rows 2 to 5.
// With an empty list r2 becomes -1 and the loop does not run. A row that the value does not fit is
// passed over.
void PropertyGrid::rangePaste(int col, int r1, int r2) {
    if (!copied_ || !Matches(copied_->col, col)) return;
    if (r2 < r1) std::swap(r1, r2);
    r1 = std::max(r1, 0);
    r2 = std::min(r2, static_cast<int>(rows_.size()) - 1);
    for (int r = r1; r <= r2; ++r)
        if (!rows_[r].hidden) pasteInto(r, col);
    enable();
}

// Makes the working page and the checks of the rows the document's state. With apply the grid can
// go on afterwards. Without it the grid is finished, because work_ then holds the page that was
// replaced, and load has to run before further use.
void PropertyGrid::commit(bool apply) {
    plan::Workspace& ws = env_.ws;
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    doc.markChanged();
    // The undo step has to be saved while the document still has its old page.
    if (env_.undo) plan::UndoData_Save(ws, *env_.undo, {"ALL_1"});
    plan::SelectCollection fresh;
    // Groups are kept in the document's page view and not in the working page. Without a view no
    // group members are pulled along.
    const document::PageViewData* view =
        doc.DocPageViews.contains(doc.CurPageNo) ? &doc.DocPageViews(doc.CurPageNo) : nullptr;
    // The selected and shown flags of the object at a draw-order position.
    struct Flags {
        int16_t* sel = nullptr;
        int16_t* show = nullptr;
    };
    // Finds the two flags of an object in the working page, so the loops below need not branch by
    // kind. Null pointers come back for a position outside the draw order, an entry without a
    // kind, or a number missing from its list.
    auto flagsOf = [&](int drawNo) -> Flags {
        if (!work_.ObjList.contains(drawNo)) return {};
        const document::DrawOrderItem& it = work_.ObjList(drawNo);
        const int n = it.No;
        // The lambda is generic because the lists of the kinds hold different types that share the
        // two flag names.
        auto of = [n](auto& list) {
            return list.contains(n) ? Flags{&list(n).SelFlg, &list(n).ShowFlg} : Flags{};
        };
        if (!it.Kind) return {};
        switch (*it.Kind) {
            case document::ObjectKind::Zukei:
                return of(work_.Zu);
            case document::ObjectKind::Machine:
                return of(work_.Mc);
            case document::ObjectKind::Ashiba:
                return of(work_.As);
            case document::ObjectKind::Karikakoi:
                return of(work_.Kk);
            case document::ObjectKind::Gate:
                return of(work_.Gt);
            case document::ObjectKind::Ritsumen:
                return of(work_.Rt);
        }
        return {};
    };
    auto flagOf = [&](int drawNo) { return flagsOf(drawNo).sel; };
    // Walking from the last row to the first undoes the backward walk of fill. The new selection
    // comes out in draw order, or in the order of the old selection when the rows were taken from
    // it.
    for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i) {
        const GridRow& r = rows_[i];
        const int d = r.drawNo;
        const Flags flags = flagsOf(d);
        int16_t* sel = flags.sel;
        if (!sel) continue;
        const bool s = Checked(r, ColSel), v = Checked(r, ColShow);
        const document::DrawOrderItem& it = work_.ObjList(d);
        // An object that is not shown does not become selected, whatever its selection box says.
        const int16_t value = s && v ? -1 : 0;
        if (value == -1) fresh.add(plan::SelectEntry{*it.Kind, static_cast<int16_t>(d), ""});
        *sel = value;
        if (it.GroupNum > 0 && view) {
            // The newest active group of the object pulls its other members along.
            for (int g = it.GroupNum; g >= 1; --g) {
                if (!it.GroupNo.contains(g)) continue;
                const int gn = it.GroupNo(g);
                if (!view->Group.contains(gn) || view->Group(gn).GroupFlg != 1) continue;
                const document::GroupData& grp = view->Group(gn);
                for (int m = 1; m <= grp.MemberNum && grp.Member.contains(m); ++m) {
                    const int md = grp.Member(m);
                    // The row's own object was handled above. Other members take this row's value
                    // whether or not they are listed, and one that also has a row of its own can
                    // be added again without effect.
                    if (md == d) continue;
                    int16_t* mf = flagOf(md);
                    if (!mf) continue;
                    *mf = value;
                    if (value == -1)
                        fresh.add(plan::SelectEntry{*work_.ObjList(md).Kind,
                                                    static_cast<int16_t>(md), ""});
                }
                // One active group is enough. Going on would pull in the members of the object's
                // older groups as well.
                break;
            }
        }
        *flags.show = v ? int16_t{-1} : int16_t{0};
    }
    // The marks follow the new selection: group members pulled in by one row and dropped by
    // another, and objects the list left out, are marked as the selection holds them.
    std::vector<uint8_t> selected(static_cast<std::size_t>(std::max<int>(work_.ObjCount, 0)) + 1,
                                  0);
    // The vector is indexed by draw-order position, with element 0 unused, so the marks below can
    // be set in a single pass over the page.
    for (const plan::SelectEntry& e : fresh)
        if (e.ObjNo >= 1 && e.ObjNo <= work_.ObjCount) selected[e.ObjNo] = 1;
    for (int d = 1; d <= work_.ObjCount; ++d) {
        if (int16_t* f = flagOf(d)) *f = selected[d] ? int16_t{-1} : int16_t{0};
    }
    if (apply) {
        // The page is copied and not moved, because the grid goes on editing work_. sel_ is
        // likewise a copy, made before fresh is moved into the workspace.
        doc.curPage() = work_;
        sel_ = fresh;
        ws.RefreshFlg = -1;
    } else {
        // OK closes the grid: its page becomes the document's (the page it replaces, like the
        // rows, goes with the grid).
        std::swap(doc.curPage(), work_);
    }
    ws.SelectObjects = std::move(fresh);
    okEnabled_ = false;
}

// Opens the level editor, which works on the document's page. Edits pending in the grid have to be
// applied first, as the working page is replaced by a fresh copy afterwards; declining the
// question returns Cancelled with nothing changed. Without a user interface the edits are applied
// unasked. After Changed the rows are gone and fill has to run again.
PropertyGrid::LevelListResult PropertyGrid::levelListButton(const std::function<void()>& applied) {
    if (okEnabled_) {
        if (env_.ui && env_.ui->message(kApplyFirstQuestion, "", platform::MsgButtons::OkCancel,
                                        platform::MsgIcon::Question) != platform::MsgAnswer::Ok)
            return LevelListResult::Cancelled;
        commit(true);
        if (applied) applied();
    }
    // A cancelled editor gives Unchanged even when pending edits were applied just before.
    if (!env_.editors || !env_.editors->editLevelList()) return LevelListResult::Unchanged;
    // The editor changed the document's page (with its own undo step); the grid goes on with a
    // copy of it.
    document::Document& doc = env_.ws.document();
    if (doc.hasPage(doc.CurPageNo)) work_ = doc.curPage();
    sel_ = env_.ws.SelectObjects;
    rows_.clear();
    okEnabled_ = false;
    return LevelListResult::Changed;
}

// The cells whose buttons open an editor of their own (machines, billboards, scaffolds, the
// font of a text figure, the line colour of pens, gates and enclosures) and the polyline's
// whole-figure dialog: -1 when the cell is not one of them, else 1 when confirmed, 0 when not.
int PropertyGrid::editorButton(int row, int col, RowProp& p, PropertyDialogs& dialogs,
                               std::vector<int>& shows, std::vector<int>& writes) {
    // Without editors (a grid with no window around it) no editor opens: as if cancelled.
    struct NoEditors final : GridEditors {
        bool editMachine(MachineDialogValues&) override { return false; }
        bool editBillboard(billboards::BillBordValues&) override { return false; }
        bool editScaffold(document::AshibaData&) override { return false; }
        bool chooseFont(FontSetChoice&) override { return false; }
        bool chooseLineColour(LineColourChoice&) override { return false; }
        bool editLevelList() override { return false; }
    } none;
    GridEditors& ed = env_.editors ? *env_.editors : none;
    if (col == ColKisyu) {
        if (p.Kind != document::KindMachine || p.Syubetsu == kNotApplicable) return -1;
        MachineDialogValues v;
        v.Syubetsu = p.Syubetsu;
        v.Kisyu = p.Kisyu;
        v.Length = static_cast<float>(p.Out);
        v.BoomLength = static_cast<float>(p.BoomLength);
        v.BoomAngle = p.BoomAngle;
        v.JibuLength = static_cast<float>(p.JibuLength);
        v.JibuAngle = p.JibuAngle;
        v.TowerKadai = static_cast<uint8_t>(p.TowerKadai);
        if (!ed.editMachine(v)) return 0;
        p.Syubetsu = v.Syubetsu;
        p.Kisyu = v.Kisyu;
        // The dialog's lengths are fractional numbers and the record's are whole, so they are
        // rounded, 41.6 to 42.
        p.Out = static_cast<int32_t>(std::lround(v.Length));
        p.BoomLength = static_cast<int32_t>(std::lround(v.BoomLength));
        p.BoomAngle = v.BoomAngle;
        p.JibuLength = static_cast<int32_t>(std::lround(v.JibuLength));
        p.JibuAngle = v.JibuAngle;
        p.TowerKadai = v.TowerKadai;
        // An unnamed machine shows the word of its new kind and model.
        const std::string kindName = MachineKindName(env_.ws.doc, p.Syubetsu, p.Kisyu);
        // The old kind word must still be in KindName for this test. If it were replaced first,
        // the old word would look like a name given by the user.
        if (p.DispName == p.KindName) p.DispName = kindName;
        p.KindName = kindName;
        // The name is redrawn but not written: a given name has not changed, and an unnamed
        // machine stores none.
        shows = {ColKisyu, ColName};
        writes = {ColKisyu};
        return 1;
    }
    if ((col == ColText || col == ColOther) && p.isBillboard()) {
        billboards::BillBordValues v;
        v.SelectGazouNo = p.GazouNo;
        v.SetKai = p.Kai[1];
        v.SetLev = p.Lvl[1];
        v.SetR = p.WW;
        v.SetH = p.HH;
        v.ViewStyle = p.TextureStyle;
        v.SetPCr = p.PaintCr;
        v.SetPStyle = p.PaintStyle;
        v.SetLCr = p.LineCr;
        v.sName = p.DispName;
        if (!ed.editBillboard(v) || v.Ok == 0) return 0;
        // The other rows' edits stay in the working page: only this billboard changes. Taking a
        // fresh copy of the document's page here would drop edits the grid still shows, which
        // OK would then report as saved; the billboard dialog changes nothing of the page that
        // such a copy could bring (its level list button is off, its pictures are the
        // document's).
        p.GazouNo = v.SelectGazouNo;
        p.Kai[1] = v.SetKai;
        p.Lvl[1] = v.SetLev;
        p.WW = v.SetR;
        p.HH = v.SetH;
        p.DispName = v.sName;
        p.TextureStyle = v.ViewStyle;
        p.PaintCr = v.SetPCr;
        p.PaintStyle = v.SetPStyle;
        p.LineCr = v.SetLCr;
        shows = {ColName, ColText, ColKai1, ColLvl1, ColOther, ColColor};
        // WriteFigure sets the complete billboard for the text column, so one write covers the
        // redrawn cells.
        writes = {ColText};
        return 1;
    }
    if (col == ColOther && p.Kind == document::KindAshiba) {
        if (!work_.As.contains(p.ObjNo)) return -1;
        // The editor gets a copy, so cancelling leaves the scaffold as it was. On confirmation the
        // object itself is replaced, which leaves no column to write, and the row is read again to
        // show the new values.
        document::AshibaData edit = work_.As(p.ObjNo);
        if (!ed.editScaffold(edit)) return 0;
        work_.As(p.ObjNo) = std::move(edit);
        p = read(row);
        // Its colours, name and base level may have changed.
        shows = {ColColor, ColName, ColKai1, ColLvl1};
        return 1;
    }
    if (col == ColOther && p.isPolyline()) {
        const int16_t no = work_.ObjList(rows_[row].drawNo).No;
        if (!work_.Zu.contains(no)) return -1;
        WholePolylineDialog d;
        d.Figure = work_.Zu(no);
        d.DefaultThick = env_.ws.input.InpSettei.Size2;
        LineRowToDialog(p, d);
        d.SizeTf.set(p.SizeTf);
        d.SizeTw.set(p.SizeTw);
        const DialogContext dc{env_.ws.doc, env_.ws.RitsumenMode == -1};
        if (!dialogs.show(d, dc)) return 0;
        // The points and their levels edited in the dialog come with the figure.
        work_.Zu(no) = std::move(d.Figure);
        // The edited figure is already in the page at this point. Name, colours and section come
        // back through the record and are written over it by cellButton, so the figure has to be
        // put in place first.
        LineRowFromDialog(d, p);
        shows = writes = {ColName, ColColor, ColWidth};
        return 1;
    }
    if (col == ColFont && p.isText()) {
        FontSetChoice f;
        f.Font_Name = p.FontName;
        f.Font_Size = p.FontSize;
        f.Font_Bold = p.FontBold;
        f.Font_Italic = p.FontItalic;
        f.Font_Cr = p.FontCr;
        f.WakuSetteiSw = -1;
        f.Font_Waku = p.TextWaku;
        f.WakuColor = p.TextWakuCr;
        if (!ed.chooseFont(f)) return 0;
        // Values the user left unchosen (-99) stay as they were.
        if (!f.Font_Name.empty()) p.FontName = f.Font_Name;
        if (f.Font_Size > 0) p.FontSize = f.Font_Size;
        if (f.Font_Bold != machines::kMixed) p.FontBold = f.Font_Bold;
        if (f.Font_Italic != machines::kMixed) p.FontItalic = f.Font_Italic;
        if (f.Font_Cr != machines::kMixed) p.FontCr = f.Font_Cr;
        if (f.Font_Waku >= 0) p.TextWaku = static_cast<uint8_t>(f.Font_Waku);
        p.TextWakuCr = f.WakuColor;
        shows = writes = {ColFont};
        return 1;
    }
    // Objects with a line colour and no fill get the plain line colour chooser; those with a fill
    // go on to the colour dialog in cellButton. An enclosure has a style besides its colour, which
    // is handed over and taken back too.
    if (col == ColColor && !p.isText() && p.LineCr != kNotApplicable &&
        p.PaintCr == kNotApplicable) {
        const bool enclosure = p.Kind == document::KindKarikakoi;
        LineColourChoice c;
        c.Caption = enclosure ? "仮囲い色設定" : "ライン色設定";
        c.ToumeiAri = false;
        c.SetPColor = p.LineCr;
        c.StyleNashi = !enclosure;
        if (enclosure) c.SetPStyle = p.PaintStyle;
        if (!ed.chooseLineColour(c)) return 0;
        p.LineCr = c.SetPColor;
        if (enclosure && c.SetPStyle != machines::kMixed) p.PaintStyle = c.SetPStyle;
        shows = writes = {ColColor};
        return 1;
    }
    return -1;
}

// Runs the editor or dialog behind a cell's button. editorButton is asked first; when it returns
// -1, a property dialog is chosen here by column and kind. The choices are collected in the record
// p, so a cancelled dialog leaves page and cells untouched.
bool PropertyGrid::cellButton(int row, int col, PropertyDialogs& dialogs) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
    RowProp p = read(row);
    const DialogContext dc{env_.ws.doc, env_.ws.RitsumenMode == -1};
    std::vector<int> shows, writes;
    bool ok = false;
    if (const int r = editorButton(row, col, p, dialogs, shows, writes); r >= 0) {
        if (r == 0) return false;
        for (int c : shows) show(row, c, p);
        for (int c : writes) write(row, c, p);
        enable();
        return true;
    }
    auto level = [](int16_t kai, float lvl) {
        LevelValue l;
        l.Kai.set(kai);
        l.Lvl.set(lvl);
        return l;
    };
    // A sloped row is recognised by the text its button cell carries.
    if (col == ColOther && p.OtherText == "勾配") {
        SlopeDialog d;
        d.Bottom = level(p.Kai[1], p.Lvl[1]);
        d.SlopeStart = level(p.Kai[3], p.Lvl[3]);
        d.SlopeEnd = level(p.Kai[4], p.Lvl[4]);
        // The dialog opens on what the figure has: the thickness box is checked when there is a
        // thickness, and tab 1 with the ratio comes up when a ratio is stored, else tab 0 with the
        // start and end levels.
        d.ThickCheck = p.Thick > 0 ? 1 : 0;
        d.Thick.set(p.Thick);
        d.Ratio.set(p.KoubaiR != 0 ? p.KoubaiR : p.KoubaiRatio);
        d.Tab = p.KoubaiR != 0 ? 1 : 0;
        if ((ok = dialogs.show(d, dc))) {
            // The ratio is cleared here and set again on tab 1 alone. For tab 0 it has to be 0,
            // because WriteSlope then takes the end height from the fourth level.
            p.KoubaiR = 0;
            if (d.RemoveSlope) {
                p.KoubaiFlg = 0;
                p.OtherText.clear();
            }
            const bool keep = p.KoubaiFlg == -1;
            // A ThickCheck of 2 on a kept slope leaves thickness and bottom level alone. Otherwise
            // a kept slope with a thickness keeps its bottom level, while without a thickness, or
            // when the slope is removed, the thickness becomes 0 and the bottom level comes from
            // the dialog.
            if (!(d.ThickCheck == 2 && keep)) {
                if (d.ThickCheck == 1) p.Thick = std::fabs(d.Thick.Value);
                if (p.Thick == 0 || d.ThickCheck == 0 || !keep) {
                    p.Thick = 0;
                    if (!d.Bottom.Kai.mixed()) p.Kai[1] = d.Bottom.Kai.Value;
                    if (!d.Bottom.Lvl.mixed()) p.Lvl[1] = d.Bottom.Lvl.Value;
                }
            }
            if (d.Tab != 0) {
                if (keep) {
                    if (!d.SlopeStart.Kai.mixed()) p.Kai[3] = d.SlopeStart.Kai.Value;
                    if (!d.SlopeStart.Lvl.mixed()) p.Lvl[3] = d.SlopeStart.Lvl.Value;
                } else {
                    // With the slope removed, the start level fills 2 to 4, and WriteSlope uses
                    // level 2 as the flat top: a start at level 3 with an offset of 200 puts the
                    // top there.
                    for (int i = 2; i <= 4; ++i) {
                        if (!d.SlopeStart.Kai.mixed()) p.Kai[i] = d.SlopeStart.Kai.Value;
                        if (!d.SlopeStart.Lvl.mixed()) p.Lvl[i] = d.SlopeStart.Lvl.Value;
                    }
                }
                if (!d.Ratio.mixed()) p.KoubaiR = d.Ratio.Value;
            } else if (keep) {
                if (!d.SlopeStart.Kai.mixed()) p.Kai[3] = d.SlopeStart.Kai.Value;
                if (!d.SlopeStart.Lvl.mixed()) p.Lvl[3] = d.SlopeStart.Lvl.Value;
                if (!d.SlopeEnd.Kai.mixed()) p.Kai[4] = d.SlopeEnd.Kai.Value;
                if (!d.SlopeEnd.Lvl.mixed()) p.Lvl[4] = d.SlopeEnd.Lvl.Value;
            } else {
                for (int i = 2; i <= 4; ++i) {
                    if (!d.SlopeStart.Kai.mixed()) p.Kai[i] = d.SlopeStart.Kai.Value;
                    if (!d.SlopeStart.Lvl.mixed()) p.Lvl[i] = d.SlopeStart.Lvl.Value;
                }
            }
            shows = {ColOther};
            writes = {ColOther};
        }
    } else if (col == ColOther && p.isText()) {
        TextDialog d;
        d.Tab = 1;
        d.Level = level(p.Kai[1], p.Lvl[1]);
        d.Text3D.set(p.Text3D);
        if ((ok = dialogs.show(d, dc))) {
            p.Kai[1] = d.Level.Kai.Value;
            p.Lvl[1] = d.Level.Lvl.Value;
            p.Text3D = static_cast<uint8_t>(d.Text3D.Value);
            // For a text figure this one column stores the level, the offset and Text3D together.
            shows = writes = {ColOther};
        }
    } else if (col == ColOther && p.Kind == document::KindKarikakoi) {
        EnclosureDialog d;
        d.Identity.Name.set(p.DispName);
        d.Color.set(p.LineCr);
        // Style 0 is handed over as 1, the value SetPropToData stores for it.
        d.PaintStyle.set(p.PaintStyle == 0 ? 1 : p.PaintStyle);
        d.Level = level(p.Kai[1], p.Lvl[1]);
        d.HH.set(p.HH);
        if ((ok = dialogs.show(d, dc))) {
            p.Kai[1] = d.Level.Kai.Value;
            p.Lvl[1] = d.Level.Lvl.Value;
            p.HH = d.HH.Value;
            p.DispName = d.Identity.Name.Value;
            p.LineCr = d.Color.Value;
            p.PaintStyle = d.PaintStyle.Value;
            shows = writes = {ColName, ColColor, ColKai1, ColLvl1, ColOther};
        }
    } else if (col == ColOther && p.Kind == document::KindGate) {
        GateDialog d;
        d.Identity.Name.set(p.DispName);
        d.LineCr.set(p.LineCr);
        d.Level = level(p.Kai[1], p.Lvl[1]);
        d.HH.set(p.HH);
        d.WW.set(p.WW);
        if ((ok = dialogs.show(d, dc))) {
            p.Kai[1] = d.Level.Kai.Value;
            p.Lvl[1] = d.Level.Lvl.Value;
            p.HH = d.HH.Value;
            p.WW = d.WW.Value;
            p.DispName = d.Identity.Name.Value;
            p.LineCr = d.LineCr.Value;
            shows = {ColColor, ColName, ColOther};
            // ColOther already stores the level, height, width and line colour of a gate; the name
            // needs a write of its own.
            writes = {ColOther, ColColor, ColName};
        }
    } else if (col == ColWidth && p.isLine()) {
        LineDialog d;
        d.GridLayout = true;
        d.Level1.Kai.Sw = d.Level1.Lvl.Sw = d.Level2.Kai.Sw = d.Level2.Lvl.Sw = -1;
        d.DefaultThick = env_.ws.input.InpSettei.Size2;
        LineRowToDialog(p, d);
        d.SizeTf.set(p.SizeTf);
        d.SizeTw.set(p.SizeTw);
        d.YaSize.set(Round16(p.YaSize));
        d.YaSyu.set(p.YaSyu);
        d.Sunpou.set(p.Sunpou);
        d.FontName.set(p.FontName);
        d.FontSize.set(p.FontSize);
        d.FontBold.set(p.FontBold);
        d.FontItalic.set(p.FontItalic);
        d.Nagasa.set(p.Size[1]);
        if ((ok = dialogs.show(d, dc))) {
            LineRowFromDialog(d, p);
            p.SizeTf = d.SizeTf.Value;
            p.SizeTw = d.SizeTw.Value;
            p.YaSize = d.YaSize.Value;
            p.YaSyu = d.YaSyu.Value;
            p.Sunpou = static_cast<uint8_t>(d.Sunpou.Value);
            p.FontName = d.FontName.Value;
            p.FontSize = d.FontSize.Value;
            p.FontBold = d.FontBold.Value;
            p.FontItalic = d.FontItalic.Value;
            p.Size[1] = d.Nagasa.Value;
            // The length travels in Size[1] and is written last, so it is applied to the line
            // after its section has been set.
            shows = writes = {ColWidth, ColColor, ColName, ColSize1};
        }
    } else if (col == ColWidth && p.isPolyline()) {
        // This dialog changes the name, colours and section of a polyline. Its points are edited
        // through the further editor column, which editorButton handles.
        PolylineDialog d;
        d.GridLayout = true;
        d.Level.Kai.Sw = d.Level.Lvl.Sw = -1;
        d.DefaultThick = env_.ws.input.InpSettei.Size2;
        LineRowToDialog(p, d);
        if ((ok = dialogs.show(d, dc))) {
            LineRowFromDialog(d, p);
            shows = writes = {ColName, ColColor, ColWidth};
        }
    } else if (col == ColShape && p.isBoxOrCylinder()) {
        FigureLevelDialog d;
        d.Tab = 0;
        d.SizeOnly = true;
        d.Identity.Name.set(p.DispName);
        d.SizeX.set(p.Size[1]);
        d.SizeY.set(p.Size[2]);
        d.SizeTf.set(p.SizeTf);
        d.SizeTw.set(p.SizeTw);
        d.CircleBoxFlg = p.CircleBoxFlg;
        ProposeHSection(d, env_.ws.input.InpSettei.Tf, env_.ws.input.InpSettei.Tw);
        if ((ok = dialogs.show(d, dc))) {
            p.DispName = d.Identity.Name.Value;
            p.Size[1] = d.SizeX.Value;
            p.Size[2] = d.SizeY.Value;
            p.SizeTf = d.SizeTf.Value;
            p.SizeTw = d.SizeTw.Value;
            shows = {ColName, ColSize1, ColSize2};
            writes = {ColName};
            // One write is enough for both sizes, as WriteFigure hands them over together. A shape
            // of 0 or the same shape goes through ColSize1, and a new shape goes through ColShape,
            // which passes the shape along with the sizes.
            if (d.CircleBoxFlg == 0 || d.CircleBoxFlg == p.CircleBoxFlg) {
                writes.push_back(ColSize1);
            } else {
                p.CircleBoxFlg = static_cast<uint8_t>(d.CircleBoxFlg);
                writes.push_back(ColShape);
            }
            shows.push_back(ColShape);
        }
    } else if (col == ColColor && !p.isText() && p.LineCr != kNotApplicable) {
        ColourWidthDialog d;
        d.Colours.LineCr.set(p.LineCr);
        d.ShowFill = p.PaintCr != kNotApplicable;
        if (d.ShowFill) {
            d.Colours.PaintCr.set(p.PaintCr);
            d.Colours.PaintStyle.set(p.PaintStyle);
        }
        d.ShowWidth = false;
        d.ShowWidthTab = false;  // the grid sets widths in its own column
        d.SetToumeiAri = p.Kind == document::KindAshiba ? 0 : 1;
        if ((ok = dialogs.show(d, dc))) {
            p.LineCr = d.Colours.LineCr.Value;
            if (d.ShowFill) {
                p.PaintCr = d.Colours.PaintCr.Value;
                p.PaintStyle = d.Colours.PaintStyle.Value;
            }
            shows = writes = {ColColor};
        }
    }
    // False stands for a cancelled dialog as well as for a cell that has none.
    if (!ok) return false;
    // Cells and page are filled from the same record. A changed column that is shown but carried
    // by none of the writes would display a value that the page does not have.
    for (int c : shows) show(row, c, p);
    for (int c : writes) write(row, c, p);
    enable();
    return true;
}

}  // namespace plenova::properties::grid
