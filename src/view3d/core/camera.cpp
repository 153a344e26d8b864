/*
 * Measures the box around a page's shown objects, places the camera to fit it, and builds the
 * projection and view matrices from the camera state. GL_GetRange gathers points through
 * BoxBuilder, and GL_Fit turns the box into limits, centre and distance, plus eye and target in
 * walk mode. The matrix functions only read that state. Eye and target are offsets from the
 * centre, because ModelViewMatrix moves the centre to the origin before the camera matrix applies.
 * StorePageCamera and LoadPageCamera carry the orbit values between camera and page.
 */
#include "view3d/core/camera.h"

#include <algorithm>
#include <cmath>

namespace plenova::view3d::core {

using document::PageData;
using geometry::Mat4;
using geometry::Vec3;

namespace {

// Accumulates points into a box; the first point sets it.
struct BoxBuilder {
    // Written in place: if no point is ever added, the caller's values stay as they were.
    Bounds& b;
    bool started = false;

    void addXY(float x, float y) {
        if (!started) {
            b.XMin = b.XMax = x;
            b.YMin = b.YMax = y;
            // The height of a first plan-only point comes from what follows.
            b.ZMin = b.ZMax = 0;
            started = true;
            zPending = true;
            return;
        }
        b.XMin = std::min(b.XMin, x);
        b.XMax = std::max(b.XMax, x);
        b.YMin = std::min(b.YMin, y);
        b.YMax = std::max(b.YMax, y);
    }
    void addZ(float z) {
        // The first real height replaces the placeholder 0 instead of widening it, so heights 3000
        // and 5000 give 3000 to 5000, not 0 to 5000.
        if (zPending) {
            b.ZMin = b.ZMax = z;
            zPending = false;
            return;
        }
        b.ZMin = std::min(b.ZMin, z);
        b.ZMax = std::max(b.ZMax, z);
    }
    void add(float x, float y, float z) {
        addXY(x, y);
        addZ(z);
    }
    bool zPending = false;
};

void AddFigure(const document::ZukeiData& z, BoxBuilder& box) {
    // Lines and dimensions count their first two points, whatever PointNum says.
    const int32_t n =
        (z.Syu == document::ZukeiData::SyuLine || z.Syu == document::ZukeiData::SyuDimension)
            ? 2
            : z.PointNum;
    for (int32_t i = 1; i <= n; ++i) {
        if (!z.X.contains(i) || !z.Y.contains(i)) continue;
        // A point without a height lies at 0, while one without X or Y is skipped.
        const float h = z.Takasa.contains(i) ? z.Takasa(i) : 0.0f;
        box.add(z.X(i), z.Y(i), h);
    }
}

// A figure of an edited elevation sheet: X along the sheet, height above its base line, depth
// from the figure's first two Lvl values.
void AddSheetFigure(const document::ZukeiData& z, float baseY, BoxBuilder& box) {
    for (int32_t i = 1; i <= z.PointNum; ++i) {
        if (!z.X.contains(i) || !z.Y.contains(i)) continue;
        bool any = false;
        for (int32_t j = 1; j <= 2; ++j) {
            if (!z.Lvl.contains(j)) continue;
            // The sheet is stood upright: its Y becomes height and Lvl becomes depth. With baseY
            // 2000, a sheet Y of 5000 gives height 3000.
            box.add(z.X(i), z.Lvl(j), z.Y(i) - baseY);
            any = true;
        }
        // With neither Lvl value present, the point still counts, at depth 0.
        if (!any) box.add(z.X(i), 0, z.Y(i) - baseY);
    }
}

}  // namespace

void GL_GetRange(const PageData& page, Bounds& b, bool elevationMode) {
    BoxBuilder box{b};
    // Only the elevation mode uses this base line; without a first Rt entry it is 0.
    const float baseY = page.Rt.contains(1) ? page.Rt(1).Y1 : 0.0f;
    for (int32_t pos = 1; pos <= page.ObjCount; ++pos) {
        if (!page.ObjList.contains(pos)) continue;
        const document::DrawOrderItem& item = page.ObjList(pos);
        const int32_t no = item.No;
        if (item.Kind == document::ObjectKind::Zukei) {
            if (!page.Zu.contains(no) || page.Zu(no).ShowFlg == 0) continue;
            if (elevationMode)
                AddSheetFigure(page.Zu(no), baseY, box);
            else
                AddFigure(page.Zu(no), box);
        } else if (item.Kind == document::ObjectKind::Ritsumen) {
            if (!page.Rt.contains(no) || page.Rt(no).ShowFlg == 0) continue;
            const document::RitsumenData& rt = page.Rt(no);
            if (rt.Zu.empty()) continue;
            for (int32_t f = rt.Zu.lbound(); f <= rt.Zu.ubound(); ++f) {
                if (!rt.Zu.contains(f)) continue;
                const document::ZukeiData& z = rt.Zu(f);
                const int32_t n = z.PointNum;
                for (int32_t i = 1; i <= n; ++i) {
                    if (!z.X.contains(i) || !z.Y.contains(i)) continue;
                    // Unlike in AddSheetFigure, a figure without Lvl values adds nothing here.
                    if (z.Lvl.empty()) continue;
                    for (int32_t j = z.Lvl.lbound(); j <= z.Lvl.ubound(); ++j) {
                        if (!z.Lvl.contains(j)) continue;
                        // Each point is added once per Lvl value, so 4 points with 2 values give 8
                        // box points, offset by the position of the Rt entry.
                        box.add(rt.X1 + z.X(i), rt.Y1 + z.Lvl(j), rt.Lvl + z.Y(i));
                    }
                }
            }
        } else if (item.Kind == document::ObjectKind::Machine) {
            if (!page.Mc.contains(no) || page.Mc(no).ShowFlg == 0) continue;
            const document::MachineData& m = page.Mc(no);
            // The box takes in 10000 above the machine's base height; a tower uses the first
            // entries of its two height lists instead, and is skipped if either is missing.
            float z0 = m.Takasa, z1 = m.Takasa + 10000;
            if (m.Syubetsu == document::MachineData::SyubetsuTower) {
                if (!m.TakasaList1.contains(1) || !m.TakasaList2.contains(1)) continue;
                z0 = m.TakasaList1(1);
                z1 = m.TakasaList2(1) + 10000;
            }
            box.add(m.X1, m.Y1, z0);
            box.addZ(z1);
        } else if (item.Kind == document::ObjectKind::Ashiba) {
            if (!page.As.contains(no) || page.As(no).ShowFlg == 0) continue;
            const document::AshibaData& a = page.As(no);
            bool any = false;
            // Indices start at 0 here, not 1, and a point counts only when its inner and outer
            // coordinates are all present.
            for (int32_t i = 0; i <= a.PointNum; ++i) {
                if (!a.X.contains(i) || !a.Y.contains(i) || !a.OutX.contains(i) ||
                    !a.OutY.contains(i))
                    continue;
                box.addXY(a.X(i), a.Y(i));
                box.addXY(a.OutX(i), a.OutY(i));
                any = true;
            }
            // The height is added only when some plan point was, so an entry without points cannot
            // affect the vertical range.
            if (any && a.DanH.contains(a.Dansu)) box.addZ(a.DanH(a.Dansu));
        } else if (item.Kind == document::ObjectKind::Karikakoi) {
            if (!page.Kk.contains(no) || page.Kk(no).ShowFlg == 0) continue;
            const document::KarikakoiData& k = page.Kk(no);
            for (int i = 0; i < 2; ++i) box.add(k.X[i], k.Y[i], k.H[i]);
        } else if (item.Kind == document::ObjectKind::Gate) {
            if (!page.Gt.contains(no) || page.Gt(no).ShowFlg == 0) continue;
            const document::GateData& g = page.Gt(no);
            for (int i = 0; i < 2; ++i) box.add(g.X[i], g.Y[i], g.H[i]);
        }
    }
}

// Distance, centre, eye and target are left alone; GL_Fit or LoadPageCamera supplies the distance
// and centre.
void ResetForEntry(CameraState& cam) {
    cam.GL_Fovy = 30;
    cam.GL_PanX = cam.GL_PanY = 0;
    cam.GL_RotZ = cam.GL_RotX = 0;
}

void GL_Fit(CameraState& cam, PageData& page, int width, int height, bool full,
            bool elevationMode) {
    // A window of zero height gets aspect 1, which avoids a division by zero.
    cam.GL_Aspect = height > 0 ? static_cast<double>(width) / height : 1.0;
    // Without full, only the aspect changes, so a resize can keep the user's view.
    if (!full) return;
    Bounds b;
    GL_GetRange(page, b, elevationMode);
    // The ground picture widens the box in plan only; its heights stay those of the objects.
    if (page.Pic.contains(1) && page.Pic(1).ExistFlg != 0) {
        const document::GroundTexData& t = page.GroundTex;
        b.XMin = std::min(b.XMin, t.TexX);
        b.YMin = std::min(b.YMin, t.TexY);
        b.XMax = std::max(b.XMax, t.TexX + t.TexW);
        b.YMax = std::max(b.YMax, t.TexY + t.TexH);
    }
    cam.GL_LimitMin = {b.XMin - 1000, b.YMin - 1000, b.ZMin - 1000};
    cam.GL_LimitMax = {b.XMax + 1000, b.YMax + 1000, b.ZMax + 1000};
    cam.GL_CenterX = (b.XMin + b.XMax) / 2;
    cam.GL_CenterY = (b.YMin + b.YMax) / 2;
    cam.GL_CenterZ = (b.ZMin + b.ZMax) / 2;
    // Elevation mode always overwrites the page's stored centre. Otherwise it is filled only while
    // all three values are 0, so a centre saved earlier survives a new fit.
    if (elevationMode || (page.CamCenterX == 0 && page.CamCenterY == 0 && page.CamCenterZ == 0)) {
        page.CamCenterX = cam.GL_CenterX;
        page.CamCenterY = cam.GL_CenterY;
        page.CamCenterZ = cam.GL_CenterZ;
    }
    const double W = b.XMax - b.XMin, H = b.YMax - b.YMin;
    double V = b.ZMax - b.ZMin;
    // Flat content gets a nominal height, so the ratio below never divides by zero.
    if (V <= 0) V = 10000;
    // Content too wide for the window raises V until the width fits: W 40000 and V 10000 at aspect
    // 2 give V 20000.
    if (W / V > cam.GL_Aspect) V = W / cam.GL_Aspect;
    const double t = std::tan(cam.GL_Fovy / 2 * 3.1415926 / 180);
    cam.GL_Near = 100;
    const double diag = std::sqrt(W * W + H * H);
    // Here t is the tangent of half the view angle. With 30 degrees, H 10000 and V 20000, the
    // first case gives 5000 + 12000 / 0.268, about 49800.
    const double D = V > H ? 0.5 * H + 0.6 * V / t : 0.9 * H + 0.7 * V / t;
    cam.GL_Far = static_cast<float>(D + 5 * diag + 10000000);
    cam.GL_PanX = cam.GL_PanY = 0;
    cam.GL_Distance = D;

    if (cam.GL_WalkMode != 1) return;
    // The centre was just set to the same midpoint, so the target comes to 0 in both directions.
    cam.GL_TargetX = (b.XMin + b.XMax) / 2 - cam.GL_CenterX;
    cam.GL_TargetY = (b.YMin + b.YMax) / 2 - cam.GL_CenterY;
    double ux = cam.GL_EyeX - cam.GL_TargetX, uy = cam.GL_EyeY - cam.GL_TargetY;
    const double len = std::hypot(ux, uy);
    // An eye straight above or below the target gives no horizontal direction to back away along,
    // so it stays where it is.
    if (len == 0) return;
    ux /= len;
    uy /= len;
    // Corners projected onto the line through the eye square to u: distances from the eye.
    auto along = [&](float x, float y) {
        const double rx = x - cam.GL_CenterX - cam.GL_EyeX, ry = y - cam.GL_CenterY - cam.GL_EyeY;
        return std::abs(-uy * rx + ux * ry);
    };
    // Each sum spans one diagonal of the plan across the line of sight, and the larger is the
    // width to fit. Looking along x, both sums equal the box's y extent.
    const double S1 = along(b.XMin, b.YMin) + along(b.XMax, b.YMax);
    const double S2 = along(b.XMin, b.YMax) + along(b.XMax, b.YMin);
    const double S = std::max(S1, S2);
    const double T = std::tan(cam.GL_Fovy * 3.1415926 / 180);
    // Half the diagonal reaches the edge of a circle around the plan; the second term is the
    // distance kept beyond it.
    const double E = V < S ? diag / 2 + S / (cam.GL_Aspect * T) : diag / 2 + V / T;
    // The eye moves along its existing direction from the target, so only its distance changes.
    cam.GL_EyeX = static_cast<float>(cam.GL_TargetX + E * ux);
    cam.GL_EyeY = static_cast<float>(cam.GL_TargetY + E * uy);
    // Eye and target share one height, so the fitted walk view looks level.
    cam.GL_EyeZ = cam.GL_TargetZ = (b.ZMin + b.ZMax) / 2 - cam.GL_CenterZ;
}

Mat4 ProjectionMatrix(const CameraState& cam) {
    // Dividing by 360 instead of 180 takes half the view angle; 30 degrees gives f of about 3.73.
    const double f = 1.0 / std::tan(cam.GL_Fovy * 3.14159265358979 / 360.0);
    const double n = 100, fa = cam.GL_Far;
    Mat4 p;
    // Clears every element first, since those not set below, including (3, 3), must be 0 in a
    // perspective matrix.
    p.m = {};
    p(0, 0) = static_cast<float>(f / cam.GL_Aspect);
    p(1, 1) = static_cast<float>(f);
    p(2, 2) = static_cast<float>((fa + n) / (n - fa));
    p(2, 3) = static_cast<float>(2 * fa * n / (n - fa));
    // This makes w the distance in front of the eye, which the perspective division uses.
    p(3, 2) = -1;
    return p;
}

namespace {

Mat4 LookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
    Vec3 f = target - eye;
    const float fl = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);
    // An eye placed on the target leaves f at zero length instead of dividing by zero.
    if (fl > 0) f = f * (1 / fl);
    Vec3 s{f.y * up.z - f.z * up.y, f.z * up.x - f.x * up.z, f.x * up.y - f.y * up.x};
    const float sl = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
    // Looking straight along up makes the cross product zero, so the same guard is needed here.
    if (sl > 0) s = s * (1 / sl);
    const Vec3 u{s.y * f.z - s.z * f.y, s.z * f.x - s.x * f.z, s.x * f.y - s.y * f.x};
    Mat4 m;
    m(0, 0) = s.x, m(0, 1) = s.y, m(0, 2) = s.z;
    m(1, 0) = u.x, m(1, 1) = u.y, m(1, 2) = u.z;
    // The third row is the reversed view direction, because OpenGL's camera looks along -z.
    m(2, 0) = -f.x, m(2, 1) = -f.y, m(2, 2) = -f.z;
    return m * Mat4::Translation(Vec3{-eye.x, -eye.y, -eye.z});
}

}  // namespace

Mat4 CameraMatrix(const CameraState& cam) {
    if (cam.GL_WalkMode == 1)
        return LookAt({cam.GL_EyeX, cam.GL_EyeY, cam.GL_EyeZ},
                      {cam.GL_TargetX, cam.GL_TargetY, cam.GL_TargetZ}, {0, 0, 1});
    // The rightmost factor acts first: the scene turns about z, then tilts about x, and is then
    // panned and pushed away from the eye.
    return Mat4::Translation({cam.GL_PanX, cam.GL_PanY, static_cast<float>(-cam.GL_Distance)}) *
           Mat4::Rotation(static_cast<float>(cam.GL_RotX), {1, 0, 0}) *
           Mat4::Rotation(static_cast<float>(cam.GL_RotZ), {0, 0, 1});
}

Mat4 ModelViewMatrix(const CameraState& cam) {
    return CameraMatrix(cam) *
           Mat4::Translation({-cam.GL_CenterX, -cam.GL_CenterY, -cam.GL_CenterZ});
}

void GL_WrapTilt(CameraState& cam) {
    // One turn is taken off per call, so 370 becomes 10 while exactly 360 stays.
    if (cam.GL_RotX > 360) cam.GL_RotX -= 360;
    if (cam.GL_RotX < -360) cam.GL_RotX += 360;
}

void StorePageCamera(const CameraState& cam, PageData& page) {
    // A non-zero flag makes LoadPageCamera use these values even when the distance is 0. The walk
    // view's eye and target are not stored.
    page.CamFlg = -1;
    page.CamPanX = cam.GL_PanX;
    page.CamPanY = cam.GL_PanY;
    page.CamDistance = static_cast<float>(cam.GL_Distance);
    page.CamRotX = static_cast<float>(cam.GL_RotX);
    page.CamRotZ = static_cast<float>(cam.GL_RotZ);
    page.CamCenterX = cam.GL_CenterX;
    page.CamCenterY = cam.GL_CenterY;
    page.CamCenterZ = cam.GL_CenterZ;
}

void LoadPageCamera(CameraState& cam, const PageData& page) {
    if (page.CamFlg == 0 && page.CamDistance == 0) {
        // With nothing stored, only the tilt is set, and the other values stay as they are. At -90
        // degrees the model's z axis points up the screen.
        cam.GL_RotX = -90;
        return;
    }
    cam.GL_PanX = page.CamPanX;
    cam.GL_PanY = page.CamPanY;
    cam.GL_Distance = page.CamDistance;
    cam.GL_RotX = page.CamRotX;
    cam.GL_RotZ = page.CamRotZ;
    cam.GL_CenterX = page.CamCenterX;
    cam.GL_CenterY = page.CamCenterY;
    cam.GL_CenterZ = page.CamCenterZ;
}

}  // namespace plenova::view3d::core
