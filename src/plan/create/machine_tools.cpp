// Placing tower, crawler and rough-terrain cranes and catalogue machines by clicks: the first
// click is the slewing centre, the next ones the directions of the lower body and of the boom
// or arm. Boom, jib and outrigger values come from the crane band of the tool bar at every
// click; the machine is built in the template InpMachine, which the rubber band fills too.

#include <cmath>

#include "geometry/numeric.h"
#include "document/object_kinds.h"
#include "plan/create/create_common.h"
#include "plan/create/tool_set.h"
#include "plan/input/input_levels.h"
#include "plan/machine_painters.h"
#include "shapes/machine_geometry.h"

namespace plenova::plan::create {

using document::MachineData;
namespace FS = platform;

// Turns a run of clicks into one machine record and previews it between them. One tool class
// serves the four machine kinds: press branches on the kind and the click count, and feedback
// draws the same record with the cursor standing in for the next click. Both write to
// state.InpMachine, so a point or setting from an earlier click is still there at the last one.
// That click computes the angles from the stored points, copies the level settings and ends in
// Append, which resets the count and puts the machine on the page.
double BandLength(const std::string& text) {
    return 1000.0 * geometry::Val_NumText(text);
}

namespace {

// The direction of P1 → P as the machines store it: whole tenths of a degree, 0..3599.
float Direction(float x1, float y1, float x2, float y2) {
    // The modulo folds a full turn back to zero: 3600 gives 0.0, while 1234 gives 123.4. Dividing
    // by 10.0 and not by 10 keeps the tenth.
    const int16_t k = Get_Kakudo(x1, y1, x2, y2);
    return static_cast<float>((k % 3600) / 10.0);
}

// DirNum of the catalogue entry; 0 for an index outside the catalogue.
int DirNum(const document::Document& doc, int16_t kisyu) {
    const auto& c = doc.Catalogue;
    // Catalogue indices start at 1. The range and contains are tested before the access below. A
    // result of 0 makes press complete the machine on its first click and makes feedback draw
    // nothing.
    if (kisyu < 1 || kisyu > c.BuhinNum || !c.BuhinList.contains(kisyu)) return 0;
    return c.BuhinList(kisyu).DirNum;
}

// Fixed when a tool is built; it selects the branch in press and in feedback. The three cranes are
// stored as Syubetsu 1 to 3, a catalogue machine as 4 or more.
enum class Kind { Tower, Crawler, Rough, Buhin };

// The tool itself holds nothing but its kind. The progress of a placement is in the input state's
// ClickNum, and the half-built machine is in the shared template.
class MachineTool : public CreationTool {
  public:
    MachineTool(CreationState& st, CreationPorts& p, Kind k) : CreationTool(st, p), kind_(k) {}

    // A tower crane is complete after two clicks, the other cranes after three, a catalogue
    // machine after 1 + DirNum. Earlier clicks mostly store points; the completing one fills the
    // remaining fields and appends.
    void press(PlanInput& in, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        // Has to come before ClickNum is read: the branches below expect the current click to be
        // counted already, the first one as 1.
        in.recordClick();
        ReadBand(in);
        MachineData& m = state.InpMachine;
        input::InpSetteiData& d = s.InpSettei;
        const int n = s.ClickNum;
        const float X = s.NowX, Y = s.NowY;
        switch (kind_) {
            case Kind::Tower:
                if (n == 1) {
                    // Append writes the label into the template, so without this the new crane
                    // would start with the name of the one placed before it.
                    m.Name.clear();
                    m.Kisyu = d.Kisyu;
                    m.X1 = X;
                    m.Y1 = Y;
                } else if (n == 2) {
                    Common(in);
                    // A tower crane has a single direction, kept as the third point and Angle3.
                    // The second point and Angle2 are not written in this branch.
                    m.X3 = X;
                    m.Y3 = Y;
                    m.Angle3 = Direction(m.X1, m.Y1, m.X3, m.Y3);
                    // One level. Both height lists are made anew with bounds 1 to 1, so the writes
                    // to index 1 are in range and no entries of an earlier crane remain.
                    m.LevelNum = 1;
                    m.TakasaList1 = platform::BoundedArray<float>::withBounds(1, 1);
                    m.TakasaList2 = platform::BoundedArray<float>::withBounds(1, 1);
                    m.TakasaList1(1) = d.McTakasa1;
                    m.TakasaList2(1) = d.McTakasa2;
                    LevelPair(in);
                    m.Kai2 = d.McKai2;
                    m.Lvl2 = d.McLvl2;
                    m.TcDai = d.TcDai;
                    // Calls Append directly and not through Finish, because the heights are in the
                    // two lists here and not in Takasa.
                    Append(in);
                } else {
                    // A count past the last expected click drops the sequence, and the next press
                    // starts again at the centre.
                    s.ClickNum = 0;
                }
                break;
            case Kind::Crawler:
            case Kind::Rough:
                if (n == 1) {
                    m.Kisyu = d.Kisyu;
                    m.X1 = X;
                    m.Y1 = Y;
                } else if (n == 2) {
                    if (kind_ == Kind::Rough) {
                        // Common takes these two again on the third click, so the stored crane has
                        // the band's values of that moment.
                        m.BoomAngle = static_cast<int16_t>(std::lround(d.BoomAngle));
                        m.BoomLength = static_cast<int32_t>(std::lround(d.BoomLength));
                    }
                    m.X2 = X;
                    m.Y2 = Y;
                } else if (n == 3) {
                    Common(in);
                    if (kind_ == Kind::Crawler) {
                        m.JibuAngle = static_cast<int16_t>(std::lround(d.JibuAngle));
                        m.JibuLength = static_cast<int32_t>(std::lround(d.JibuLength));
                    } else {
                        m.TcDai = 1;
                        m.Out = d.Out;
                    }
                    m.X3 = X;
                    m.Y3 = Y;
                    // Both directions are measured from the slewing centre. The boom's angle does
                    // not start from the second click.
                    m.Angle2 = Direction(m.X1, m.Y1, m.X2, m.Y2);
                    m.Angle3 = Direction(m.X1, m.Y1, m.X3, m.Y3);
                    Finish(in);
                } else {
                    s.ClickNum = 0;
                }
                break;
            case Kind::Buhin: {
                m.Kisyu = d.Kisyu;
                // With DirNum 2, clicks 1 and 2 store points and click 3 completes the machine.
                // With DirNum 0, click 1 already does.
                const int dir = DirNum(in.ws.document(), d.Kisyu);
                if (n > 1 + dir) break;
                if (n < 1 + dir) {
                    if (n == 1) {
                        m.X1 = X;
                        m.Y1 = Y;
                    } else {
                        m.X2 = X;
                        m.Y2 = Y;
                    }
                    break;
                }
                m.SelFlg = 0;
                m.ShowFlg = -1;
                m.Yobi1 = 0;
                // A crane kind left in the defaults would turn the model into a crane.
                m.Syubetsu = d.Syubetsu >= 4 ? int16_t{d.Syubetsu} : int16_t{4};
                m.LineCr = s.Cur.CurLCr;
                m.Yobi2 = 0;
                m.PaintCr = s.Cur.CurPCr;
                m.PaintStyle = static_cast<uint8_t>(s.Cur.CurPStyle);
                if (n == 1) {
                    m.X1 = X;
                    m.Y1 = Y;
                    // No direction click follows here, so a second point 100 away on both axes
                    // gives Angle2 two distinct points to be computed from.
                    m.X2 = X + 100;
                    m.Y2 = Y + 100;
                } else if (n == 2) {
                    m.X2 = X;
                    m.Y2 = Y;
                } else {
                    // The arm's point is where the cursor is, not where it snapped.
                    m.X3 = static_cast<float>(e.x);
                    m.Y3 = static_cast<float>(e.y);
                }
                m.Angle2 = Direction(m.X1, m.Y1, m.X2, m.Y2);
                m.Angle3 = Direction(m.X1, m.Y1, m.X3, m.Y3);
                Finish(in);
                break;
            }
        }
    }

    // The cursor position goes into the template's point fields, which the next press overwrites
    // with the clicked point. Before the first click there is no centre to draw from, hence the
    // early return.
    void feedback(PlanInput& in, Canvas& c, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        if (s.ClickNum < 1) return;
        const input::InpSetteiData& d = s.InpSettei;
        MachineData& m = state.InpMachine;
        // These matter beyond the preview: the crane branches of press set no colours, so a placed
        // crane is handed on with the ones written here.
        m.LineCr = s.Cur.CurLCr;
        m.PaintCr = s.Cur.CurPCr;
        m.PaintStyle = static_cast<uint8_t>(s.Cur.CurPStyle);
        m.Syubetsu = kind_ == Kind::Buhin ? int16_t{4} : SyubetsuOf(kind_);
        m.Kisyu = d.Kisyu;
        m.MacYobi2 = 0;
        const document::Document& doc = in.ws.document();
        const MachinePaintView view = MachinePaintView::From(in.ws);
        PlanExtent extent;
        const double S = in.ws.SnapDist;
        const float X = static_cast<float>(e.x), Y = static_cast<float>(e.y);
        const Vec u = UnitVector(m.X1, m.Y1, X, Y, {1, 0});
        // Puts the third point at the given reach along the ray to the cursor, so the cursor sets
        // the direction and the settings the length. With centre (0, 0), direction (0.6, 0.8) and
        // reach 10000 the point is (6000, 8000).
        auto toward = [&](double reach) {
            m.X3 = static_cast<float>(m.X1 + reach * u.x);
            m.Y3 = static_cast<float>(m.Y1 + reach * u.y);
            m.Angle3 = Direction(m.X1, m.Y1, m.X3, m.Y3);
        };
        if (kind_ != Kind::Buhin) {
            m.BoomLength = static_cast<int32_t>(std::lround(d.BoomLength));
            m.BoomAngle = static_cast<int16_t>(std::lround(d.BoomAngle));
            c.setForeColor(s.Cur.CurLCr);
            c.setFillStyle(FS::FillStyle::Solid);
            c.setFillColor(in.ws.planBackColor());
        }
        // Horizontal reach of the inclined boom: a length of 30000 at 60 degrees gives 15000. For
        // cranes the length and angle must have been refreshed by the block above.
        const double boomReach = m.BoomLength * std::cos(Machine_Radians(m.BoomAngle));
        // A crane is drawn first and the line to the cursor over it; a catalogue machine is
        // drawn over its line. The badge names the direction the next click fixes.
        auto lineToCursor = [&] {
            c.setForeColor(s.Cur.CurLCr);
            c.drawLine(m.X1, m.Y1, X, Y, s.Cur.CurLCr);
        };
        switch (kind_) {
            case Kind::Tower:
                toward(boomReach);
                Draw_TCrane(c, m, doc.Catalogue, view, 0, 1, extent);
                lineToCursor();
                in.Draw_SnapMarkAll(1);
                Badge(c, X + 3 * S, Y + 4 * S, "ブームの方向");
                break;
            case Kind::Crawler:
            case Kind::Rough: {
                if (kind_ == Kind::Crawler) {
                    m.JibuLength = static_cast<int32_t>(std::lround(d.JibuLength));
                    m.JibuAngle = static_cast<int16_t>(std::lround(d.JibuAngle));
                } else {
                    m.TcDai = 1;
                    m.Out = d.Out;
                }
                // 1 while the lower body is being turned, 3 once the boom is; the badge text below
                // depends on it too.
                int16_t mode = 1;
                if (s.ClickNum == 1) {
                    m.X2 = X;
                    m.Y2 = Y;
                    m.Angle2 = Direction(m.X1, m.Y1, X, Y);
                } else {
                    // The crawler's jib adds its own horizontal part: 15000 from the boom plus a
                    // jib of 10000 at 60 degrees gives 20000.
                    double reach = boomReach;
                    if (kind_ == Kind::Crawler)
                        reach += m.JibuLength * std::cos(Machine_Radians(m.JibuAngle));
                    toward(reach);
                    mode = 3;
                }
                if (kind_ == Kind::Crawler)
                    Draw_KCrane(c, 3, m, doc.Catalogue, view, 0, mode, extent);
                else
                    Draw_RCrane(c, 3, m, doc.Catalogue, view, 0, mode, extent);
                lineToCursor();
                in.Draw_SnapMarkAll(1);
                Badge(c, X + 3 * S, Y + 4 * S, mode == 1 ? "車体の方向" : "ブームの方向");
                break;
            }
            case Kind::Buhin: {
                const int dir = DirNum(doc, d.Kisyu);
                // Without directions the first click has already placed the machine. The fill
                // style is still untouched here, so skipping the reset at the end of the method
                // changes nothing.
                if (dir <= 0) return;
                c.setFillStyle(FS::FillStyle::Transparent);
                lineToCursor();
                int16_t mode = 1;
                if (s.ClickNum == 1) {
                    m.X2 = X;
                    m.Y2 = Y;
                    m.Angle2 = Direction(m.X1, m.Y1, X, Y);
                    Badge(c, X + 3 * S, Y + 4 * S, dir > 1 ? "車体の方向" : "向き");
                } else {
                    m.X3 = X;
                    m.Y3 = Y;
                    m.Angle3 = Direction(m.X1, m.Y1, X, Y);
                    mode = 2;
                    Badge(c, X + 3 * S, Y + 4 * S, "アームの方向");
                }
                // Set again after the badge, so that the machine's look does not depend on what
                // drawing the badge left on the canvas.
                c.setForeColor(s.Cur.CurLCr);
                c.setFillStyle(FS::FillStyle::Transparent);
                Draw_Machine(c, 3, m, doc.Catalogue, view, mode, extent);
                in.Draw_SnapMarkAll(1);
                break;
            }
        }
        c.setFillStyle(FS::FillStyle::Transparent);
    }

  private:
    // Anything but tower and crawler gives 3, so feedback tests for the catalogue kind before
    // calling this.
    static int16_t SyubetsuOf(Kind k) { return k == Kind::Tower ? 1 : k == Kind::Crawler ? 2 : 3; }

    // The crane band's texts into the input defaults.
    void ReadBand(PlanInput& in) {
        if (kind_ == Kind::Buhin) return;
        // Without a tool model the input defaults stay as they are and are used for the click.
        platform::ToolModel* tm = in.ports.tools();
        if (!tm) return;
        input::InpSetteiData& d = in.ws.input.InpSettei;
        const platform::BandRef band = tm->band("bandMac");
        // Looks in the crane band first and then in the whole model, so a field is also found when
        // the band is absent or lacks it.
        auto text = [&](const char* name) -> std::string {
            if (band) {
                if (auto t = band.tool(name)) return t.text();
            }
            if (auto t = tm->tool(name)) return t.text();
            return {};
        };
        d.BoomAngle = geometry::Val_NumText(text("BoomAngle"));
        // BandLength multiplies by 1000: 30 in the band becomes 30000, the scale in which the
        // template keeps lengths. Angles are taken without scaling.
        d.BoomLength = static_cast<float>(BandLength(text("BoomLength")));
        if (kind_ == Kind::Crawler) {
            d.JibuAngle = geometry::Val_NumText(text("JibuAngle"));
            d.JibuLength = static_cast<float>(BandLength(text("JibuLength")));
        }
        if (kind_ == Kind::Rough) d.Out = static_cast<float>(BandLength(text("OutLiger")));
    }

    // The fields the last click of every crane sets alike.
    void Common(PlanInput& in) {
        const input::InpSetteiData& d = in.ws.input.InpSettei;
        MachineData& m = state.InpMachine;
        m.SelFlg = 0;
        m.Yobi1 = 0;
        m.ShowFlg = -1;
        m.Syubetsu = SyubetsuOf(kind_);
        m.Kisyu = d.Kisyu;
        // lround rounds halves away from zero, so 62.5 becomes 63. The length needs the wider
        // type: 40000 would not fit in 16 bits.
        m.BoomAngle = static_cast<int16_t>(std::lround(d.BoomAngle));
        m.BoomLength = static_cast<int32_t>(std::lround(d.BoomLength));
    }

    // The template is filled after Reset_Menudata_Kai has been called, so it gets the level
    // settings as that call leaves them. Without a current page the call is skipped and the
    // settings are copied as they stand.
    void LevelPair(PlanInput& in) {
        input::InpSetteiData& d = in.ws.input.InpSettei;
        MachineData& m = state.InpMachine;
        if (document::PageData* page = CurrentPage(in))
            input::Reset_Menudata_Kai(*page, d.McKai1, d.McKai2);
        m.Kai1 = d.McKai1;
        m.Lvl1 = d.McLvl1;
    }

    // Last step for machines with a single height; the angles and points must be in the template
    // before it is called.
    void Finish(PlanInput& in) {
        state.InpMachine.Takasa = in.ws.input.InpSettei.McTakasa1;
        LevelPair(in);
        Append(in);
    }

    void Append(PlanInput& in) {
        InputState& s = in.ws.input;
        // Reset before the checks, so that a machine refused for lack of a page or of room also
        // ends its click sequence.
        s.ClickNum = 0;
        document::PageData* page = CurrentPage(in);
        if (!page || !document::RoomForOneMore(*page, document::ObjectKind::Machine)) return;
        // Comes after the room check, so a refusal leaves no undo step, and before AppendMachine,
        // so the saved state is the page without the new machine.
        in.ports.saveUndo({"Machine_2"});
        MachineData& m = state.InpMachine;
        // The label is derived from the machine's own fields and the catalogue, which is why it is
        // made after the other fields are final.
        m.Name = Machine_DefaultLabel(m, in.ws.document().Catalogue);
        AppendMachine(in, m);
        in.requestRepaint();
    }

    Kind kind_;
};

}  // namespace

// The four tools get the same creation state and so share one template. Points left by an
// unfinished placement stay in it until later clicks or previews overwrite them.
void InstallMachineTools(PlanInput& in, CreationState& st, CreationPorts& p) {
    in.setTool("T_Crane", std::make_unique<MachineTool>(st, p, Kind::Tower));
    in.setTool("K_Crane", std::make_unique<MachineTool>(st, p, Kind::Crawler));
    in.setTool("R_Crane", std::make_unique<MachineTool>(st, p, Kind::Rough));
    in.setTool("Machine", std::make_unique<MachineTool>(st, p, Kind::Buhin));
}

}  // namespace plenova::plan::create
