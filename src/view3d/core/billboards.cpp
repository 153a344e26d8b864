#include "view3d/core/billboards.h"

#include <algorithm>
#include <cmath>

#include "document/levels.h"
#include "view3d/core/angles.h"

namespace plenova::view3d::core {

std::vector<BillboardPlacement> GL_Billboards(const document::Document& doc,
                                              const document::PageData& page,
                                              const CameraState& cam) {
    std::vector<BillboardPlacement> out;
    for (int32_t pos = 1; pos <= page.ObjCount; ++pos) {
        if (!page.ObjList.contains(pos) || page.ObjList(pos).Kind != document::ObjectKind::Zukei)
            continue;
        const int32_t no = page.ObjList(pos).No;
        if (!page.Zu.contains(no)) continue;
        const document::ZukeiData& z = page.Zu(no);
        if (z.Syu != 10 || z.ShowFlg == 0 || z.GazouNo < 1 || z.GazouNo > doc.TextureNum) continue;
        if (document::Check_ObjVisibleAt(page, pos) == 0) continue;
        if (!z.X.contains(1) || !z.Y.contains(1)) continue;
        const auto at = [&](const auto& a, int i) { return a.contains(i) ? a(i) : 0.0f; };
        BillboardPlacement b;
        b.figure = no;
        b.GazouNo = z.GazouNo;
        b.ToukaColor = z.ToukaColor;
        const float x1 = z.X(1), y1 = z.Y(1), h1 = at(z.Takasa, 1);
        // Sort key from the first point.
        if (cam.GL_WalkMode == 1) {
            const double dx = x1 - cam.GL_EyeX, dy = y1 - cam.GL_EyeY, dz = h1 - cam.GL_EyeZ;
            b.key = std::sqrt(dx * dx + dy * dy + dz * dz);
        } else {
            float px = x1, py = y1, pz = h1;
            GL_RotatePoint(px, py, cam.GL_CenterX, cam.GL_CenterY, static_cast<float>(cam.GL_RotZ));
            GL_RotatePoint(py, pz, cam.GL_CenterY, cam.GL_CenterZ, static_cast<float>(cam.GL_RotX));
            const double a = double(px) + cam.GL_PanX, c = double(py) + cam.GL_PanY,
                         d = double(pz) - cam.GL_Distance;
            b.key = std::sqrt(a * a + c * c + d * d);
        }
        // A picture turned to the viewer faces the eye: its quad's face (normal -x) turned to
        // the line of sight, eye to target. The orbit camera looks along 90 - GL_RotZ; in the
        // walk view the direction from the target to the eye would turn the quad's back to the
        // eye and show the picture mirrored.
        if (z.TextureStyle == 1)
            b.angle = cam.GL_WalkMode == 1
                          ? GL_AngleDeg(cam.GL_EyeX, cam.GL_EyeY, cam.GL_TargetX, cam.GL_TargetY)
                          : static_cast<float>(90 - cam.GL_RotZ);
        else
            b.angle = GL_AngleDeg(x1, y1, at(z.X, 2), at(z.Y, 2)) + 90;
        const int e = z.PointNum / 2 + 1;
        const float xe = at(z.X, e), ye = at(z.Y, e);
        b.base = {(x1 + xe) / 2, (y1 + ye) / 2, h1};
        b.width = std::sqrt((xe - x1) * (xe - x1) + (ye - y1) * (ye - y1));
        b.height = std::fabs(at(z.Takasa, 2) - h1);
        out.push_back(b);
    }
    std::stable_sort(
        out.begin(), out.end(),
        [](const BillboardPlacement& a, const BillboardPlacement& b) { return a.key > b.key; });
    return out;
}

}  // namespace plenova::view3d::core
