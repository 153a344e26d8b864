/*
 * Serialises in-memory test documents into the binary file layout, one field at a time through a
 * ByteBuilder. Build turns a Doc into Sections, where ToSections encodes pages, settings and
 * catalogues as separate byte blocks, and Assemble joins the blocks behind a directory of
 * positions. The record writers append to the builder they are given and keep no state, so the
 * order of their calls is the file layout. Pages nest most other records and hand the version
 * down, because it decides which fields exist.
 */
#include "document/doc_bytes.h"

namespace plenova::testing::docbytes {

namespace {

// Writes the array alone; a record that has a count field writes it itself. An unsized array and a
// sized one without elements come out differently: the first as emptyArray(), the second as a
// header with count 0 and its lower bound.
template <class T, class F>
void PutArr(ByteBuilder& b, const Arr<T>& a, F put) {
    if (!a.sized) {
        b.emptyArray();
        return;
    }
    b.arrayHeader({{static_cast<int32_t>(a.v.size()), a.lower}});
    for (const auto& e : a.v) put(e);
}

// A 1-based list of records with its count.
template <class T, class F>
void PutList(ByteBuilder& b, const std::vector<T>& items, F put,
             std::optional<int16_t> count = std::nullopt) {
    // A given count replaces only this field, while the header and records still follow items.
    // Three items with a count of 5 give 5 here, then a header for 3 and three records. An empty
    // list likewise keeps the given count in front of its empty array.
    b.i16(count ? *count : static_cast<int16_t>(items.size()));
    if (items.empty()) {
        b.emptyArray();
        return;
    }
    b.arrayHeader({{static_cast<int32_t>(items.size()), 1}});
    for (const auto& e : items) put(e);
}

// A 0-based list whose count field is its upper bound.
template <class T, class F>
void PutList0(ByteBuilder& b, const std::vector<T>& items, F put) {
    // Handled apart because size() - 1 would wrap on an empty list. Empty and one-item lists both
    // get 0 in the count field, so only the array that follows tells them apart.
    if (items.empty()) {
        b.i16(0).emptyArray();
        return;
    }
    b.i16(static_cast<int16_t>(items.size() - 1));
    b.arrayHeader({{static_cast<int32_t>(items.size()), 0}});
    for (const auto& e : items) put(e);
}

// Common start of the drawn records: four 16-bit fields, of which only the first two can be set.
// Record types without a show flag of their own pass -1 for it.
void Head(ByteBuilder& b, int16_t sel, int16_t show) {
    b.i16(sel).i16(show).i16(0).i16(0);
}

}  // namespace

void PutF32s(ByteBuilder& b, const Arr<float>& a) {
    PutArr(b, a, [&](float f) { b.f32(f); });
}
void PutI16s(ByteBuilder& b, const Arr<int16_t>& a) {
    PutArr(b, a, [&](int16_t v) { b.i16(v); });
}
void PutI32s(ByteBuilder& b, const Arr<int32_t>& a) {
    PutArr(b, a, [&](int32_t v) { b.i32(v); });
}
void PutU8s(ByteBuilder& b, const Arr<uint8_t>& a) {
    PutArr(b, a, [&](uint8_t v) { b.u8(v); });
}
void PutStrs(ByteBuilder& b, const Arr<std::string>& a) {
    PutArr(b, a, [&](const std::string& s) { b.str(s); });
}

void PutPicture(ByteBuilder& b, const Picture& p) {
    b.i16(p.ExistFlg).i16(p.PicYobi);
    // The lower bound goes out as the array holds it. Arr defaults to 1, so image bytes that are
    // to start at 0 need an explicit 0 as the second constructor argument.
    PutU8s(b, p.GazouData);
    b.str(p.GazouName).f32(p.X).f32(p.Y).f32(p.W).f32(p.H);
}

void PutItem(ByteBuilder& b, const Item& it, int version) {
    // The group count is taken from the vector, so it matches the array below; an unsized GroupNo
    // gives 0.
    b.str(it.Kind).i16(it.No).i16(static_cast<int16_t>(it.GroupNo.v.size()));
    PutI16s(b, it.GroupNo);
    if (version >= 3) PutI16s(b, it.Bui);
}

void PutLevel(ByteBuilder& b, const Level& l) {
    b.i16(l.ShowFlg).str(l.KaiName).i32(0).f32(l.Takasa);
}

void PutZukei(ByteBuilder& b, const Zukei& z, int version) {
    Head(b, z.SelFlg, z.ShowFlg);
    // PointNum, like OutNum, TopNum, SizeNum and TopOffNum further down, is written as set and not
    // derived from its arrays. A test that fills X and Y with four points must also set PointNum
    // to 4, unless it wants a mismatch.
    b.u8(z.Syu).u8(0).i16(z.PaintStyle).i32(z.PaintCr).i32(z.PointNum);
    PutF32s(b, z.X);
    PutF32s(b, z.Y);
    PutF32s(b, z.Takasa);
    PutI16s(b, z.Kai);
    PutF32s(b, z.Lvl);
    b.i16(z.OutNum);
    PutF32s(b, z.OutX);
    PutF32s(b, z.OutY);
    b.i16(z.TopNum);
    PutF32s(b, z.TopTakasa);
    PutI16s(b, z.TopKai);
    PutF32s(b, z.TopLvl);
    b.i16(z.SizeNum);
    PutF32s(b, z.Size3D);
    b.str(z.Name).i32(z.FontCr).i16(0).str(z.FontName).f32(z.FontSize);
    b.i16(0).i16(0).i16(0);  // FontItalic, FontBold, FontYobi
    b.i16(z.GazouNo).u8(0);  // GazouNo, TextWaku
    b.i16(z.YaSyu).f32(z.YaSize).i32(z.LineCr).f32(z.LineWidth).f32(z.Size2);
    b.i32(0).zeros(4);             // TextWakuCr, ZuYobi1
    b.f32(0).u8(0).f32(0).f32(0);  // TextBaseW, Text3D, TextW, TextH
    b.u8(0).i32(0);                // TextureStyle, ToukaColor
    b.u8(0).u8(0).u8(z.Keijo3D).u8(z.TopOffNum);
    // TopOffNum has already been written here, so older layouts carry that count without the two
    // arrays. A field added below this return exists from version 11 on; one added above it shifts
    // the older layouts as well.
    if (version < 11) return;
    PutF32s(b, z.TopOffX);
    PutF32s(b, z.TopOffY);
    b.u8(z.Koubai).f32(0).f32(0).i16(z.Levellayer).zeros(10);
}

void PutMachine(ByteBuilder& b, const Machine& m, int version) {
    Head(b, m.SelFlg, m.ShowFlg);
    b.i32(0).i32(0).u8(0);  // LineCr, PaintCr, PaintStyle
    b.i16(m.Syubetsu).i16(m.Kisyu).i16(0).i16(0).str(m.Name);
    b.f32(m.X1).f32(m.Y1).f32(0).f32(0).f32(0);  // X1, Y1, X2, Y2, Angle2
    b.f32(0).f32(0).f32(0);                      // X3, Y3, Angle3
    b.i16(0).i32(0).i16(0).i32(0);               // BoomAngle, BoomLength, JibuAngle, JibuLength
    b.i16(0).f32(0);                             // TcDai, Out
    b.i16(m.Kai1).f32(m.Lvl1).i16(m.Kai2).f32(m.Lvl2).f32(m.Takasa).u8(m.LevelNum);
    PutI16s(b, m.KaiList1);
    PutF32s(b, m.TakasaList1);
    PutI16s(b, m.KaiList2);
    PutF32s(b, m.TakasaList2);
    // As the last field of the record it can be dropped without moving any other machine field; an
    // older machine is just 2 bytes shorter.
    if (version >= 12) b.i16(m.MacCtlNo);
}

void PutAshiba(ByteBuilder& b, const Ashiba& a) {
    Head(b, a.SelFlg, -1);
    b.i16(a.Kai).f32(a.Lvl).f32(1800).f32(600).f32(1700).i32(0).i32(0);
    b.str(a.Name).str("").i16(a.JackTakasa).i16(0).i16(a.Dansu).i16(a.PointNum);
    PutF32s(b, a.X);
    PutF32s(b, a.Y);
    b.emptyArray().emptyArray();  // OutX, OutY
    PutF32s(b, a.DanH);
    b.emptyArray().emptyArray().emptyArray();                      // Waku, SpanSyu, DanSyu
    // A zero count does not remove the arrays that go with it. The four empty ones still take
    // their places, and leaving one out would shift everything after them.
    b.i16(0).emptyArray().emptyArray().emptyArray().emptyArray();  // stairs
    b.i16(0).emptyArray().emptyArray().emptyArray();               // set-backs
    b.i16(0).emptyArray();                                         // AsList
    b.i32(0).i16(1).i32(a.SheetCr).u8(a.SheetStyle).u8(a.JackFlg);
}

void PutKarikakoi(ByteBuilder& b, const Karikakoi& k) {
    Head(b, k.SelFlg, -1);
    b.i16(50).str(k.Name).i32(0).u8(k.PaintStyle);
    b.f32(k.X0).f32(k.X1).f32(k.Y0).f32(k.Y1).f32(k.H0).f32(k.H1).i16(k.Kai).f32(k.Lvl);
}

void PutGate(ByteBuilder& b, const Gate& g) {
    Head(b, g.SelFlg, -1);
    b.str(g.Name).str("").i32(0).u8(0).i16(1);
    b.f32(g.X0).f32(g.X1).f32(g.Y0).f32(g.Y1).f32(g.H0).f32(g.H1).i16(g.Kai).f32(g.Lvl);
    b.i16(g.GateTakasa).i16(g.LeafWidth);
    for (int i = 0; i < 6; ++i) b.f32(0);
}

void PutGroup(ByteBuilder& b, const Group& g) {
    b.u8(g.GroupFlg).i16(g.MemberNum ? *g.MemberNum : static_cast<int16_t>(g.Member.v.size()));
    PutI16s(b, g.Member);
}

void PutRitsumen(ByteBuilder& b, const Ritsumen& r, int version) {
    Head(b, r.SelFlg, -1);
    b.str(r.Name);
    // The old record ends inside this branch, so pictures, items, figures, groups and PageNo set
    // on r are left out without notice. Its array has bounds 0..2 and holds the bytes 1, 2, 3.
    if (version < 3) {
        b.arrayHeader({{3, 0}}).u8(1).u8(2).u8(3).zeros(16);
        return;
    }
    b.f32(0).f32(0).f32(1000).f32(0);
    // Pictures are counted by upper bound and the lists below by size: one picture writes 0, one
    // item writes 1.
    PutList0(b, r.Pic, [&](const Picture& p) { PutPicture(b, p); });
    b.f32(0).f32(0).f32(0).f32(0).i16(0).f32(0).u8(0).u8(0).i16(r.PageNo);
    PutList(b, r.ObjList, [&](const Item& it) { PutItem(b, it, version); });
    PutList(b, r.Zu, [&](const Zukei& z) { PutZukei(b, z, version); });
    for (int i = 0; i < 5; ++i) b.f32(0);
    PutList(b, r.Groups, [&](const Group& g) { PutGroup(b, g); });
}

void PutPage(ByteBuilder& b, const Page& p, int version) {
    b.str(p.PageName).i32(0).i32(0);
    PutList0(b, p.Pic, [&](const Picture& x) { PutPicture(b, x); });
    PutList(b, p.ObjList, [&](const Item& it) { PutItem(b, it, version); });
    PutList(b, p.Zu, [&](const Zukei& z) { PutZukei(b, z, version); });
    PutList(b, p.Rt, [&](const Ritsumen& r) { PutRitsumen(b, r, version); });
    // The machine list is the one PutList call here that hands on a count, which lets a test store
    // a McCount that differs from the records present.
    PutList(
        b, p.Mc, [&](const Machine& m) { PutMachine(b, m, version); }, p.McCount);
    PutList(b, p.As, [&](const Ashiba& a) { PutAshiba(b, a); });
    PutList(b, p.Kk, [&](const Karikakoi& k) { PutKarikakoi(b, k); });
    PutList(b, p.Gt, [&](const Gate& g) { PutGate(b, g); });
    // Level list 0..KaiCount.
    b.i16(p.KaiCount ? *p.KaiCount : static_cast<int16_t>(p.Kai.size() - 1));
    // Unlike PutList0, an empty level list without a given KaiCount has -1 in its count field,
    // since the size less one is narrowed to 16 bits. A given KaiCount changes that field only,
    // not the array bounds.
    if (p.Kai.empty()) {
        b.emptyArray();
    } else {
        b.arrayHeader({{static_cast<int32_t>(p.Kai.size()), 0}});
        for (const auto& l : p.Kai) PutLevel(b, l);
    }
    b.i16(p.GroundTexFlg);
    // GroundTexData.
    b.i16(0).i16(0).str("").str("").f32(0).f32(0).f32(0).f32(0).f32(0);
    b.i16(p.TileNumX).i16(p.TileNumY);
    // Independent of TileNumX and TileNumY, which are written as set. Tile has a single element,
    // so that element's own array follows its header directly: 1 x 1 x 3 = 3 bytes (10, 20, 30),
    // then 12 zero bytes.
    if (p.withTile) {
        b.arrayHeader({{2, 0}}).i32(64).i32(64);
        b.arrayHeader({{2, 0}}).i32(64).i32(64);
        b.arrayHeader({{1, 1}, {1, 1}});  // Tile(1..1, 1..1)
        b.arrayHeader({{1, 0}, {1, 0}, {3, 0}}).u8(10).u8(20).u8(30).zeros(12);
    } else {
        b.emptyArray().emptyArray().emptyArray();
    }
    b.i16(p.CamFlg).f32(0).f32(0).f32(p.CamDistance).f32(0).f32(0);
    b.f32(0).f32(0).f32(0).f32(0).f32(0).f32(0);  // CamYobi1..3, CamCenterX..Z
    // Both forms take 4 bytes, so the fields after them keep their positions; only the meaning of
    // the bits changes. The cast to int32_t keeps the bit pattern of the unsigned colour.
    if (version >= 11) {
        b.i32(static_cast<int32_t>(p.CamColorSave));
    } else {
        b.f32(p.CamColorSaveFloat);
    }
    b.i16(0).emptyArray();  // PageExtraNum, PageExtra
}

void PutPageView(ByteBuilder& b, const PageView& v) {
    PutList(b, v.Groups, [&](const Group& g) { PutGroup(b, g); });
    b.i16(0);  // ViewYobi1
    // This upper bound is 32 bits wide, so PutList0 with its 16-bit count does not fit. No
    // viewpoints and one viewpoint both write 0, and the array tells them apart.
    if (v.Vp.empty()) {
        b.i32(0).emptyArray();
    } else {
        b.i32(static_cast<int32_t>(v.Vp.size() - 1));
        b.arrayHeader({{static_cast<int32_t>(v.Vp.size()), 0}});
        for (const auto& p : v.Vp) {
            b.str(p.VpName).i16(0).f32(p.EyeX).f32(p.EyeY).f32(p.EyeZ);
            b.f32(p.TgtX).f32(p.TgtY).f32(p.TgtZ).zeros(14);
        }
    }
    b.i32(v.VpNo).i32(0).emptyArray().zeros(14);
}

void PutMacControl(ByteBuilder& b, const MacControl& m) {
    b.i16(m.MacNum);
    // Zero and negative values of MacNum both lead to an empty array, though the field above keeps
    // the value as set.
    if (m.MacNum > 0) {
        b.arrayHeader({{m.MacNum, 1}});
        for (int i = 0; i < m.MacNum; ++i) b.i16(0).i16(0).emptyArray();
    } else {
        b.emptyArray();
    }
    if (m.Scenes.empty()) {
        b.i16(0).emptyArray();
        return;
    }
    // Scenes are counted by upper bound, machine entries above by size: three scenes write 2,
    // three machine entries write 3.
    b.i16(static_cast<int16_t>(m.Scenes.size() - 1));
    b.arrayHeader({{static_cast<int32_t>(m.Scenes.size()), 0}});
    for (const auto& s : m.Scenes) {
        b.i16(0).i16(s.TourokuFlg).str(s.SceneName);
        for (int i = 0; i < 6; ++i) b.str("");
        b.zeros(44);
    }
}

void PutPrintSettings(ByteBuilder& b, const PrintSettings& p) {
    b.i16(p.PrintPaperSize).u8(p.PrintPaperHoko).i16(p.Top).i16(p.Left).i16(p.Bottom).i16(p.Right);
    for (const HeadFoot* h : {&p.Header, &p.Footer}) {
        // All three texts come first, then three font blocks that repeat the same name and size,
        // then one offset. The header is written whole before the footer.
        for (const auto& t : h->Text) b.str(t);
        for (int i = 0; i < 3; ++i) b.str(h->FontName).f32(h->FontSize).i32(0).i16(0).i16(0);
        b.i16(h->Offset);
    }
    b.u8(p.PrintSotoWaku);
}

void PutBuhin(ByteBuilder& b, const std::string& syuName, const std::string& kisyuName) {
    b.str(syuName).str(kisyuName).i16(0);
    for (int i = 0; i < 7; ++i) b.i16(0).emptyArray();  // seven part lists
}

namespace {
// Shared by PutKCrane and PutRCrane, so a change to this layout alters both crane records.
void PutEmptyCranePart(ByteBuilder& b) {
    b.i16(0).i16(0).emptyArray().emptyArray().emptyArray().zeros(4).i32(0).f32(0).i16(0);
}
}  // namespace

void PutTCrane(ByteBuilder& b, const std::string& kisyuName) {
    b.str(kisyuName).i16(0).emptyArray();       // RowNum, Row
    for (int i = 0; i < 6; ++i) b.f32(0);       // JibuX, JibuWidth, TcSize1..4
    b.i16(0).emptyArray().emptyArray();         // Base
    for (int i = 0; i < 12; ++i) b.f32(0);      // BodyX .. TcSize10
    b.i16(0).emptyArray().i16(0).emptyArray();  // Pipe, Wire
    b.i16(0).f32(0).i16(0).f32(0).f32(0);
}

void PutKCrane(ByteBuilder& b, const std::string& kisyuName) {
    b.str(kisyuName);
    PutEmptyCranePart(b);
    for (int i = 0; i < 6; ++i) b.f32(0);
    b.zeros(10);
    b.i16(0).emptyArray().i16(0).emptyArray();  // Lower, Upper
    b.f32(0).f32(0);
    b.i16(0).emptyArray();  // KcExtra
    for (int i = 0; i < 6; ++i) b.f32(0);
}

void PutRCrane(ByteBuilder& b, const std::string& kisyuName) {
    b.str(kisyuName).f32(0).f32(0).i16(0).emptyArray();
    PutEmptyCranePart(b);
    b.i16(0).emptyArray().i16(0).emptyArray();
    for (int i = 0; i < 8 + 8 + 1; ++i) b.f32(0);
}

void PutCatalogue(ByteBuilder& b, const Catalogue& c) {
    // The first count is 32 bits wide and the three crane counts are 16. Each count stands
    // directly before its own records, even when it is 0.
    b.i32(static_cast<int32_t>(c.Buhin.size()));
    for (const auto& [syu, kisyu] : c.Buhin) PutBuhin(b, syu, kisyu);
    b.i16(static_cast<int16_t>(c.TCrane.size()));
    for (const auto& n : c.TCrane) PutTCrane(b, n);
    b.i16(static_cast<int16_t>(c.KCrane.size()));
    for (const auto& n : c.KCrane) PutKCrane(b, n);
    b.i16(static_cast<int16_t>(c.RCrane.size()));
    for (const auto& n : c.RCrane) PutRCrane(b, n);
}

void PutCategory(ByteBuilder& b, const Category& c) {
    auto n = static_cast<int16_t>(c.Names.size());
    b.str(c.BunruiName).i16(n);
    if (n == 0) {
        b.emptyArray();
    } else {
        b.arrayHeader({{n, 1}});
        for (const auto& s : c.Names) b.str(s);
    }
    // The value arrays run 0..n beside names that run 1..n, so they hold one element more. With
    // two names the first three get 3 bytes each and the fourth 3 x 4 = 12. With no names they
    // still have one element.
    b.arrayHeader({{n + 1, 0}}).zeros(n + 1);        // ValHide
    b.arrayHeader({{n + 1, 0}}).zeros(n + 1);        // ValYobi1
    b.arrayHeader({{n + 1, 0}}).zeros(n + 1);        // ValYobi2
    b.arrayHeader({{n + 1, 0}}).zeros(4 * (n + 1));  // ValYobi3
    for (int i = 0; i < 5; ++i) b.emptyArray();
}

void PutTexture(ByteBuilder& b, const Texture& t) {
    b.str(t.GazouName).str(t.FilePath);
    PutU8s(b, t.GazouData);
    b.f32(t.Haba).f32(t.Takasa).u8(t.Style).i32(t.ToukaColor).zeros(5);
}

void PutDocExtra(ByteBuilder& b, int16_t marker) {
    // The marker is written twice, as the leading field and as the element of the first array. The
    // last two arrays also have one element each, of 36 and 20 zero bytes.
    b.i16(marker);
    b.arrayHeader({{1, 1}}).i16(marker);
    b.arrayHeader({{1, 1}}).u8(1);
    b.arrayHeader({{1, 1}}).i32(2);
    b.arrayHeader({{1, 1}}).u8(3);
    b.arrayHeader({{1, 1}}).u8(4);
    b.arrayHeader({{1, 1}}).zeros(36);
    b.arrayHeader({{1, 1}}).zeros(20);
}

std::vector<uint8_t> Assemble(const Sections& s) {
    ByteBuilder out;
    // Room for 101 directory entries of 4 bytes, numbered 0 to 100. They start as 0, and an entry
    // whose section is absent stays that way.
    out.zeros(404);
    auto place = [&](int entry, const ByteBuilder& block) {
        // Positions are 1-based, hence the + 1: the header block starts at offset 404 and entry 1
        // holds 405. The entry must be patched before the block is appended, while size() is still
        // the block's start.
        out.patchI32(4 * entry, static_cast<int32_t>(out.size() + 1));
        out.bytes(block.data());
    };
    ByteBuilder header;
    header.i16(s.Version).str(s.Tag).i32(0);
    place(1, header);
    if (s.Pages) {
        place(2, *s.Pages);
        // Entry 9 gets the same position as entry 2, because the page section directly follows the
        // header. If the header takes 30 bytes, both hold 435. Placing another block between the
        // two would break this sum.
        if (s.ViewsAfterPages) out.patchI32(4 * 9, static_cast<int32_t>(405 + header.size()));
    }
    if (s.CurPage) place(3, *s.CurPage);
    if (s.Print) place(4, *s.Print);
    if (s.BackColor) place(6, *s.BackColor);
    if (s.Catalogues) place(8, *s.Catalogues);
    if (s.Extra) place(10, *s.Extra);
    if (s.GripSize) place(11, *s.GripSize);
    if (s.Categories) place(12, *s.Categories);
    if (s.Textures) place(13, *s.Textures);
    if (s.ShowBack) place(14, *s.ShowBack);
    if (s.Scenes) place(15, *s.Scenes);
    return out.data();
}

Sections ToSections(const Doc& d) {
    Sections s;
    // The records below are encoded for d.version at once. Changing Version in the returned
    // Sections alters only the number in the file header, not the layout of the pages.
    s.Version = static_cast<int16_t>(d.version);
    ByteBuilder pages;
    pages.i16(static_cast<int16_t>(d.Pages.size()));
    for (std::size_t i = 0; i < d.Pages.size(); ++i) {
        PutPage(pages, d.Pages[i], d.version);
        // When views are given there must be at least one per page; at() throws std::out_of_range
        // if they run short. Surplus views are ignored.
        if (!d.Views.empty()) PutPageView(pages, d.Views.at(i));
    }
    s.Pages = pages;
    s.ViewsAfterPages = !d.Views.empty();
    s.CurPage = ByteBuilder().i16(d.CurPageNo);
    if (d.Print) {
        ByteBuilder p;
        PutPrintSettings(p, *d.Print);
        s.Print = p;
    }
    if (d.BackColor) s.BackColor = ByteBuilder().i32(*d.BackColor);
    if (d.Catalogues) {
        ByteBuilder c;
        PutCatalogue(c, *d.Catalogues);
        s.Catalogues = c;
    }
    // With a count of 0 or less the section is absent, rather than present with a zero count. The
    // markers run from 1, so two records carry 1 and 2.
    if (d.extraCount > 0) {
        ByteBuilder e;
        e.i16(static_cast<int16_t>(d.extraCount));
        for (int i = 0; i < d.extraCount; ++i) PutDocExtra(e, static_cast<int16_t>(i + 1));
        s.Extra = e;
    }
    if (d.GripSize) s.GripSize = ByteBuilder().f32(*d.GripSize);
    if (d.Categories) {
        ByteBuilder c;
        c.i16(static_cast<int16_t>(d.Categories->size()));
        for (const auto& cat : *d.Categories) PutCategory(c, cat);
        s.Categories = c;
    }
    if (d.Textures) {
        ByteBuilder t;
        t.i16(static_cast<int16_t>(d.Textures->size()));
        for (const auto& tex : *d.Textures) PutTexture(t, tex);
        s.Textures = t;
    }
    if (d.ShowBack) s.ShowBack = ByteBuilder().i16(*d.ShowBack);
    if (d.Scenes) {
        ByteBuilder m;
        for (std::size_t i = 0; i < d.Pages.size(); ++i) {
            // The section has no count of its own and holds one record per page. Pages beyond the
            // given scenes get a default record, and scenes beyond the last page are dropped.
            PutMacControl(m, i < d.Scenes->size() ? (*d.Scenes)[i] : MacControl{});
        }
        s.Scenes = m;
    }
    return s;
}

// A test that needs to drop or replace a section can call the two steps itself and edit the
// Sections in between.
std::vector<uint8_t> Build(const Doc& d) {
    return Assemble(ToSections(d));
}

Page NewPage(const std::string& name, float w, float h) {
    Page p;
    p.PageName = name;
    Picture extent;
    extent.W = w;
    extent.H = h;
    // Two pictures make PutList0 write 1 as the picture count. The page size sits in picture 0, so
    // a test that adds pictures must keep it first.
    p.Pic = {extent, Picture{}};
    // One level gives a level count of 0, not the -1 of an empty list.
    p.Kai = {Level{-1, "", 0}};
    return p;
}

}  // namespace plenova::testing::docbytes
