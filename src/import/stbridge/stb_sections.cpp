// The section readers: column and beam sections, then every other section kind and the steel
// shape catalogue.

#include "import/stbridge/stb_read_util.h"
#include "import/stbridge/stb_reader.h"

namespace plenova::import::stbridge {

using namespace detail;

namespace {

const std::initializer_list<std::string_view> kColumnPositions = {"ALL", "BOTTOM", "CENTER", "TOP"};
const std::initializer_list<std::string_view> kBeamPositions = {"ALL", "START",    "CENTER",
                                                                "END", "HAUNCH_S", "HAUNCH_E"};

// The position named by the first "pos" of `e` among `words` (`fallback` without one).
uint8_t FirstPos(StbXmlNode e, std::initializer_list<std::string_view> words,
                 uint8_t fallback = 0) {
    uint8_t pos = fallback;
    SetCode(FirstAttr(e, "pos"), pos, words);
    return pos;
}

// A steel shape element: "shape" stored at the position of "pos" (found first, so the order of
// the attributes does not matter; a later "pos" moves the position for what follows).
template <std::size_t N>
void ReadSteelShape(StbXmlNode e, std::array<std::string, N>& shapes,
                    std::initializer_list<std::string_view> words, bool trim) {
    uint8_t pos = FirstPos(e, words);
    Attrs(e, [&](std::string_view n, std::string_view v) {
        if (NameIs(n, "pos"))
            SetCode(v, pos, words);
        else if (NameIs(n, "shape") && pos < N)
            shapes[pos] = trim ? std::string(StbValue::Trim(v)) : std::string(v);
    });
}

void ReadColumnConcreteAttrs(StbXmlNode e, StbSecColumnRcRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(floor)
        STB_FIELD(D_reinforcement_main)
        STB_FIELD(D_reinforcement_band)
        STB_FIELD(D_bar_spacing)
        STB_FIELD(strength_concrete)
        STB_FIELD(strength_reinforcement_main)
        STB_FIELD(strength_reinforcement_band)
        STB_FIELD(strength_bar_spacing)
        STB_FIELD(depth_cover_start_X)
        STB_FIELD(depth_cover_end_X)
        STB_FIELD(depth_cover_start_Y)
        STB_FIELD(depth_cover_end_Y)
        STB_FIELD(interval_reinforcement)
    });
}

// Stores one column bar value at `pos` (0 BASE, 1 TOP).
void StoreColumnBar(StbColumnBars& b, std::string_view n, std::string_view v, int pos) {
    auto count = [&](std::array<int16_t, 2>& a) { SetCount(v, a[pos]); };
    auto real = [&](std::array<float, 2>& a) { Set(v, a[pos]); };
    if (NameIs(n, "count_main_X_1st"))
        count(b.count_main_X_1st);
    else if (NameIs(n, "count_main_X_2nd"))
        count(b.count_main_X_2nd);
    else if (NameIs(n, "count_main_Y_1st"))
        count(b.count_main_Y_1st);
    else if (NameIs(n, "count_main_Y_2nd"))
        count(b.count_main_Y_2nd);
    else if (NameIs(n, "count_total_main"))
        count(b.count_total_main);
    else if (NameIs(n, "count_band_dir_X"))
        count(b.count_band_dir_X);
    else if (NameIs(n, "count_band_dir_Y"))
        count(b.count_band_dir_Y);
    else if (NameIs(n, "pitch_band"))
        real(b.pitch_band);
    else if (NameIs(n, "pitch_bar_spacing"))
        real(b.pitch_bar_spacing);
    else if (NameIs(n, "count_main"))
        count(b.count_main);
    else if (NameIs(n, "count_band"))
        count(b.count_band);
}

// Figure and bar arrangement children of an RC or SRC column section.
void ReadColumnConcreteChild(StbXmlNode c, StbSecColumnRcRec& r) {
    if (c.nodeName() == "StbSecFigure") {
        for (StbXmlNode f : c.childNodes()) {
            if (f.nodeName() == "StbSecRect") {
                r.FigureKind = 1;
                Attrs(f, [&](std::string_view n, std::string_view v) {
                    STB_FIELD(DX)
                    STB_FIELD(DY)
                });
            } else if (f.nodeName() == "StbSecCircle") {
                r.FigureKind = 2;
                Attrs(f, [&](std::string_view n, std::string_view v) { STB_FIELD(D) });
            }
        }
    } else if (c.nodeName() == "StbSecBar_Arrangement") {
        for (StbXmlNode a : c.childNodes()) {
            const std::string_view name = a.nodeName();
            const bool same =
                name == "StbSecRect_Column_Same" || name == "StbSecCircle_Column_Same";
            const bool notSame =
                name == "StbSecRect_Column_Not_Same" || name == "StbSecCircle_Column_Not_Same";
            if (!same && !notSame) continue;
            uint8_t pos = 0;
            if (notSame) SetCode(FirstAttr(a, "pos"), pos, {"BASE", "TOP"});
            Attrs(a, [&](std::string_view n, std::string_view v) {
                if (NameIs(n, "pos")) {
                    if (notSame) SetCode(v, pos, {"BASE", "TOP"});
                } else if (same) {
                    StoreColumnBar(r.Bars, n, v, 0);
                    StoreColumnBar(r.Bars, n, v, 1);
                } else {
                    StoreColumnBar(r.Bars, n, v, pos);
                }
            });
        }
    }
}

void ReadSrcSteel(StbXmlNode e, StbSecColumnSrcRec& r) {
    r.SteelPos = FirstPos(e, kColumnPositions);
    Attrs(e, [&](std::string_view n, std::string_view v) {
        if (NameIs(n, "pos"))
            SetCode(v, r.SteelPos, kColumnPositions);
        else if (NameIs(n, "build_up_shape"))
            SetCode(v, r.Steel[r.SteelPos].BuildUpKind, {"H", "BOX", "PIPE", "CROSS", "T"}, 1);
    });
    StbSrcSteelRec& s = r.Steel[r.SteelPos];
    for (StbXmlNode c : e.childNodes()) {
        Attrs(c, [&, &r = s](std::string_view n, std::string_view v) {
            STB_FIELD(direction_type)
            STB_FIELD(shape)
            STB_FIELD(shape_X)
            STB_FIELD(shape_Y)
            STB_FIELD(shape_H)
            STB_FIELD(shape_T)
            STB_FIELD(offset_X)
            STB_FIELD(offset_Y)
            STB_FIELD(offset_XX)
            STB_FIELD(offset_XY)
            STB_FIELD(offset_YX)
            STB_FIELD(offset_YY)
            STB_FIELD(offset_HX)
            STB_FIELD(offset_HY)
            STB_FIELD(offset_T)
        });
    }
}

// Beam sections ------------------------------------------------------------------------------

template <class R>
void ReadBeamConcreteAttrs(StbXmlNode e, R& r, bool src) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(floor)
        if (NameIs(n, "kind_beam")) {
            SetCode(v, r.kind_beam, {"GIRDER", "BEAM"});
            return;
        }
        STB_FIELD(D_reinforcement_main)
        STB_FIELD(D_stirrup)
        STB_FIELD(D_reinforcement_web)
        STB_FIELD(D_bar_spacing)
        STB_FIELD(strength_concrete)
        if (n == (src ? "strength_reinforcement_Main" : "strength_reinforcement_main")) {
            Set(v, r.strength_reinforcement_main);
            return;
        }
        STB_FIELD(strength_stirrup)
        STB_FIELD(strength_reinforcement_web)
        if (NameIs(n, "Strength_bar_Spacing")) {
            Set(v, r.strength_bar_spacing);
            return;
        }
        STB_FIELD(depth_cover_left)
        STB_FIELD(depth_cover_right)
        STB_FIELD(depth_cover_top)
        STB_FIELD(depth_cover_bottom)
        STB_FIELD(interval_reinforcement)
        if (src) {
            STB_FIELD(offset)
            STB_FIELD(level)
        }
    });
}

void ReadBeamFigure(StbXmlNode c, StbSecBeamRcRec& r) {
    for (StbXmlNode f : c.childNodes()) {
        const std::string_view name = f.nodeName();
        if (name == "StbSecStraight") {
            r.FigureKind = 1;
            Attrs(f, [&](std::string_view n, std::string_view v) {
                STB_FIELD(width)
                STB_FIELD(depth)
            });
        } else if (name == "StbSecTaper" || name == "StbSecHaunch") {
            const bool haunch = name == "StbSecHaunch";
            r.FigureKind = haunch ? 3 : 2;
            Attrs(f, [&](std::string_view n, std::string_view v) {
                STB_FIELD(width_start)
                STB_FIELD(depth_start)
                STB_FIELD(width_end)
                STB_FIELD(depth_end)
                if (haunch) {
                    STB_FIELD(width_center)
                    STB_FIELD(depth_center)
                }
            });
        }
    }
}

// One bar value of a beam at position `pos` (1 START, 2 CENTER, 3 END). False with `why` set
// when it cannot be stored.
bool StoreBeamBar(StbBeamBars& b, std::string_view n, std::string_view v, int pos,
                  std::string& why) {
    std::array<int16_t, 3>* count = nullptr;
    std::array<float, 3>* real = nullptr;
    if (NameIs(n, "count_main_top_1st"))
        count = &b.count_main_top_1st;
    else if (NameIs(n, "count_main_top_2nd"))
        count = &b.count_main_top_2nd;
    else if (NameIs(n, "count_main_top_3rd"))
        count = &b.count_main_top_3rd;
    else if (NameIs(n, "count_main_bottom_1st"))
        count = &b.count_main_bottom_1st;
    else if (NameIs(n, "count_main_bottom_2nd"))
        count = &b.count_main_bottom_2nd;
    else if (NameIs(n, "count_main_bottom_3rd"))
        count = &b.count_main_bottom_3rd;
    else if (NameIs(n, "count_stirrup"))
        count = &b.count_stirrup;
    else if (NameIs(n, "count_web"))
        count = &b.count_web;
    else if (NameIs(n, "count_bar_spacing"))
        count = &b.count_bar_spacing;
    else if (NameIs(n, "pitch_stirrup"))
        real = &b.pitch_stirrup;
    else if (NameIs(n, "pitch_bar_spacing"))
        real = &b.pitch_bar_spacing;
    else
        return true;
    const std::string desc = std::string(n) + "=" + std::string(v);
    if (pos < 1 || pos > 3) {
        why = desc + " : 位置がありません。";
        return false;
    }
    const bool ok =
        count ? StbValue::Int16(v, (*count)[pos - 1]) : StbValue::Real(v, (*real)[pos - 1]);
    if (!ok) why = desc + " : 変換できません。";
    return ok;
}

// The bar arrangement of an RC or SRC beam section; values that cannot be stored are reported
// in a box naming the section and skipped.
void ReadBeamBars(StbXmlNode c, StbSecBeamRcRec& r, const StbReadContext& ctx) {
    for (StbXmlNode a : c.childNodes()) {
        const std::string_view name = a.nodeName();
        if (name == "StbSecBeam_Same_Section")
            r.ArrangementKind = 1;
        else if (name == "StbSecBeam_Start_Center_End_Section")
            r.ArrangementKind = 2;
        else if (name == "StbSecBeam_Start_End_Section")
            r.ArrangementKind = 3;
        else
            continue;
        uint8_t pos = 2;  // CENTER unless "pos" says otherwise
        auto setPos = [&](std::string_view v) {
            if (!SetCode(v, pos, {"START", "CENTER", "END"}, 1)) pos = 0;
        };
        if (const std::string_view p = FirstAttr(a, "pos"); !p.empty()) setPos(p);
        Attrs(a, [&](std::string_view n, std::string_view v) {
            if (NameIs(n, "pos")) {
                setPos(v);
                return;
            }
            std::string why;
            if (!StoreBeamBar(r.Bars, n, v, pos, why) && ctx.ui)
                ctx.ui->message(r.name + "\r" + why + "\rSub STBridgeSekectionsGet", kStbErrorTitle,
                                platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        });
    }
}

void ReadBeamS(StbXmlNode e, StbSecBeamSRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(floor)
        if (NameIs(n, "kind_beam")) SetCode(v, r.kind_beam, {"GIRDER", "BEAM"});
    });
    Children(e, "StbSecSteelBeam",
             [&](StbXmlNode s) { ReadSteelShape(s, r.Shape, kBeamPositions, false); });
}

}  // namespace

void STBridgeSekectionsGet(StbModel& m, const StbReadContext& ctx, StbXmlNode sections) {
    for (StbXmlNode e : sections.childNodes()) {
        const std::string_view name = e.nodeName();
        if (name == "StbSecColumn_RC") {
            StbSecColumnRcRec& r = m.StbSecColumnRcList.emplace_back();
            ReadColumnConcreteAttrs(e, r);
            for (StbXmlNode c : e.childNodes()) ReadColumnConcreteChild(c, r);
        } else if (name == "StbSecColumn_SRC") {
            StbSecColumnSrcRec& r = m.StbSecColumnSrcList.emplace_back();
            ReadColumnConcreteAttrs(e, r);
            for (StbXmlNode c : e.childNodes()) {
                if (c.nodeName() == "StbSecSteelColumn_SRC")
                    ReadSrcSteel(c, r);
                else
                    ReadColumnConcreteChild(c, r);
            }
        } else if (name == "StbSecColumn_S") {
            StbSecColumnSRec& r = m.StbSecColumnSList.emplace_back();
            Attrs(e, [&](std::string_view n, std::string_view v) {
                STB_FIELD(id)
                STB_FIELD(name)
                STB_FIELD(floor)
                STB_FIELD(kind_column)
                STB_FIELD(base_type)
                if (NameIs(n, "direction")) SetFlag(v, r.direction);
            });
            Children(e, "StbSecSteelColumn",
                     [&](StbXmlNode s) { ReadSteelShape(s, r.Shape, kColumnPositions, true); });
        } else if (name == "StbSecColumn_CFT") {
            StbSecColumnCftRec& r = m.StbSecColumnCftList.emplace_back();
            Attrs(e, [&](std::string_view n, std::string_view v) {
                STB_FIELD(id)
                STB_FIELD(name)
                STB_FIELD(floor)
                STB_FIELD(strength_concrete)
                if (NameIs(n, "direction")) SetFlag(v, r.direction);
            });
            Children(e, "StbSecSteelColumn_CFT",
                     [&](StbXmlNode s) { ReadSteelShape(s, r.Shape, kColumnPositions, false); });
        } else if (name == "StbSecBeam_RC" || name == "StbSecBeam_SRC") {
            const bool src = name == "StbSecBeam_SRC";
            StbSecBeamRcRec& r =
                src ? m.StbSecBeamSrcList.emplace_back() : m.StbSecBeamRcList.emplace_back();
            ReadBeamConcreteAttrs(e, r, src);
            for (StbXmlNode c : e.childNodes()) {
                if (c.nodeName() == "StbSecFigure")
                    ReadBeamFigure(c, r);
                else if (c.nodeName() == "StbSecBar_Arrangement")
                    ReadBeamBars(c, r, ctx);
                else if (src && c.nodeName() == "StbSecSteelBeam")
                    ReadSteelShape(c, m.StbSecBeamSrcList.back().Shape, kBeamPositions, false);
            }
        } else if (name == "StbSecBeam_S") {
            ReadBeamS(e, m.StbSecBeamSList.emplace_back());
        }
        Stb_ReadSections2(m, e);
    }
}

// The other section kinds ---------------------------------------------------------------------

namespace {

void ReadBraceS(StbXmlNode e, StbSecBraceSRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(floor)
        if (NameIs(n, "kind_brace")) SetCode(v, r.kind_brace, {"VERTICAL", "HORIZONTAL"});
    });
    // Attributes in document order: a shape written before "pos" goes to ALL.
    Children(e, "StbSecSteelBrace", [&](StbXmlNode s) {
        uint8_t pos = 0;
        Attrs(s, [&](std::string_view n, std::string_view v) {
            if (NameIs(n, "pos"))
                SetCode(v, pos, kColumnPositions);
            else if (NameIs(n, "shape"))
                r.Shape[pos].assign(v);
            else if (NameIs(n, "strength_main"))
                r.strength_main[pos].assign(v);
        });
    });
}

template <class R, class F>
void ForFigures(StbXmlNode e, R& r, F f) {
    Children(e, "StbSecFigure", [&](StbXmlNode fig) {
        for (StbXmlNode c : fig.childNodes()) f(c.nodeName(), c, r);
    });
}

void ReadSlabRc(StbXmlNode e, StbSecSlabRcRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(strength_concrete)
        STB_FIELD(depth_cover_top)
        STB_FIELD(depth_cover_bottom)
        if (NameIs(n, "isFoundation"))
            SetFlag(v, r.isFoundation);
        else if (NameIs(n, "isCanti"))
            SetFlag(v, r.isCanti);
    });
    ForFigures(e, r, [](std::string_view name, StbXmlNode c, StbSecSlabRcRec& r) {
        if (name == "StbSecStraight")
            r.FigureKind = 1;
        else if (name == "StbSecTaper")
            r.FigureKind = 2;
        else if (name == "StbSecHaunch")
            r.FigureKind = 3;
        else
            return;
        const uint8_t k = r.FigureKind;
        Attrs(c, [&](std::string_view n, std::string_view v) {
            if (k == 1) {
                STB_FIELD(depth)
            }
            STB_FIELD(depth_base)
            if (k == 2) {
                STB_FIELD(depth_tip)
            }
            if (k == 3) {
                STB_FIELD(depth_center)
                STB_FIELD(depth_haunch)
            }
        });
    });
}

void ReadFoundation(StbXmlNode e, StbSecFoundationRcRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(strength_concrete)
        STB_FIELD(depth_cover_top)
        STB_FIELD(depth_cover_bottom)
        STB_FIELD(depth_cover_side)
    });
    ForFigures(e, r, [](std::string_view name, StbXmlNode c, StbSecFoundationRcRec& r) {
        if (!SetCode(name, r.FigureKind,
                     {"StbSecRect", "StbSecTapered_Rect", "StbSecTriangle", "StbSecContinuous"}, 1))
            return;
        const bool continuous = r.FigureKind == 4;
        const bool tapered = r.FigureKind == 2 || continuous;
        Attrs(c, [&](std::string_view n, std::string_view v) {
            if (!continuous) {
                STB_FIELD(DX)
                STB_FIELD(DY)
            }
            if (tapered) {
                STB_FIELD(depth_base)
                STB_FIELD(depth_tip)
            } else {
                STB_FIELD(depth)
            }
            if (continuous) {
                STB_FIELD(B)
                STB_FIELD(depth_type)
            }
        });
    });
}

void ReadPileRc(StbXmlNode e, StbSecPileRcRec& r) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        STB_FIELD(id)
        STB_FIELD(name)
        STB_FIELD(strength_concrete)
        STB_FIELD(depth_cover)
        STB_FIELD(depth_cover_top)
    });
    ForFigures(e, r, [](std::string_view name, StbXmlNode c, StbSecPileRcRec& r) {
        if (!SetCode(name, r.FigureKind,
                     {"StbSecStraight", "StbSecExtended_Foot", "StbSecExtended_Top",
                      "StbSecExtended_Top_Foot"},
                     1))
            return;
        const uint8_t k = r.FigureKind;
        Attrs(c, [&](std::string_view n, std::string_view v) {
            if (k == 1) {
                STB_FIELD(D)
            }
            if (k >= 2) {
                STB_FIELD(D_axial)
            }
            if (k == 2 || k == 4) {
                STB_FIELD(D_extended_foot)
            }
            if (k >= 3) {
                STB_FIELD(D_extended_top)
            }
        });
    });
}

void ReadSteelCatalogue(StbModel& m, StbXmlNode e) {
    for (StbXmlNode c : e.childNodes()) {
        StbSteelShapeRec& r = m.StbSteelShapeList.emplace_back();
        SetCode(c.nodeName(), r.kind,
                {"StbSecRoll-H", "StbSecBuild-H", "StbSecRoll-BOX", "StbSecBuild-BOX", "StbSecPipe",
                 "StbSecRoll-T", "StbSecRoll-C", "StbSecRoll-L", "StbSecRoll-LipC", "StbSecRoll-FB",
                 "StbSecRoll-Bar"});
        Attrs(c, [&](std::string_view n, std::string_view v) {
            STB_FIELD(name)
            STB_FIELD(type)
            STB_FIELD(A)
            STB_FIELD(B)
            STB_FIELD(t1)
            STB_FIELD(t2)
            STB_FIELD(t)
            STB_FIELD(D)
            STB_FIELD(r1)
            STB_FIELD(r2)
            STB_FIELD(C)
            if (NameIs(n, "r") || NameIs(n, "R"))
                Set(v, r.r);
            else if (NameIs(n, "side"))
                SetFlag(v, r.side);
        });
    }
}

}  // namespace

void Stb_ReadSections2(StbModel& m, StbXmlNode e) {
    const std::string_view name = e.nodeName();
    if (name == "StbSecSteel") {
        ReadSteelCatalogue(m, e);
    } else if (name == "StbSecBrace_S") {
        ReadBraceS(e, m.StbSecBraceSList.emplace_back());
    } else if (name == "StbSecSlab_RC") {
        ReadSlabRc(e, m.StbSecSlabRcList.emplace_back());
    } else if (name == "StbSecSlab_Deck") {
        StbSecSlabDeckRec& r = m.StbSecSlabDeckList.emplace_back();
        Attrs(e, [&](std::string_view n, std::string_view v) {
            STB_FIELD(id)
            STB_FIELD(name)
            STB_FIELD(strength_concrete)
            STB_FIELD(depth)
            STB_FIELD(depth_cover_top)
            STB_FIELD(depth_cover_bottom)
            if (NameIs(n, "product_type")) SetCode(v, r.product_type, {"FLAT", "COMPOSITE"});
        });
    } else if (name == "StbSecWall_RC") {
        StbSecWallRcRec& r = m.StbSecWallRcList.emplace_back();
        Attrs(e, [&](std::string_view n, std::string_view v) {
            STB_FIELD(id)
            STB_FIELD(name)
            STB_FIELD(depth)
            STB_FIELD(strength_concrete)
            STB_FIELD(depth_cover_outside)
            STB_FIELD(depth_cover_inside)
        });
    } else if (name == "StbSecFoundation_RC") {
        ReadFoundation(e, m.StbSecFoundationRcList.emplace_back());
    } else if (name == "StbSecPile_RC") {
        ReadPileRc(e, m.StbSecPileRcList.emplace_back());
    } else if (name == "StbSecOpen_RC") {
        StbSecOpenRcRec& r = m.StbSecOpenRcList.emplace_back();
        Attrs(e, [&](std::string_view n, std::string_view v) {
            STB_FIELD(id)
            STB_FIELD(name)
        });
    } else if (name == "StbSecParapet_RC") {
        StbSecParapetRcRec& r = m.StbSecParapetRcList.emplace_back();
        Attrs(e, [&](std::string_view n, std::string_view v) {
            STB_FIELD(id)
            STB_FIELD(name)
            STB_FIELD(kind_form)
            STB_FIELD(depth_T)
            STB_FIELD(depth_H)
            STB_FIELD(depth_T1)
            STB_FIELD(depth_H1)
            STB_FIELD(depth_H2)
            STB_FIELD(depth_H3)
            STB_FIELD(strength_concrete)
            STB_FIELD(depth_cover_outside)
            STB_FIELD(depth_cover_inside)
            if (NameIs(n, "isTip_line")) SetFlag(v, r.isTip_line);
        });
    }
}

}  // namespace plenova::import::stbridge
