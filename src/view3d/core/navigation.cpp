/*
 * Turns pointer, wheel and key events into changes of the camera or of the section planes, and
 * reports in a NavResult what the view has to do next. A drag runs from GL_MouseDown, which
 * records the start point and the kind of drag, through GL_MouseMove to GL_MouseUp. Each move is
 * measured from the last recorded point, which advances once a step has been carried out. Camera,
 * section and drag state are references shared with the caller. Walk mode shifts eye and target,
 * while orbit mode changes distance, angles and pan.
 */
#include "view3d/core/navigation.h"

#include <cmath>

#include "view3d/core/angles.h"

namespace plenova::view3d::core {

namespace {
constexpr float kOneDegree = 0.017453292222222222f;
constexpr char kNoCloserMessage[] = "これ以上拡大できません。";
}  // namespace

HoldTest::Verdict HoldTest::sample(double now, int buttons, int x, int y) {
    const bool leftAlone = (buttons & 3) == 1;
    // Only a press of the left button alone is watched for the second: any other press is a
    // drag by buttons from the start, without keeping the user waiting.
    // A left press let go (or joined by the right button) ends the test as well.
    if (!leftAlone) return Verdict::NotHeld;
    seen_ = true;
    // 5 pixels on either axis still count as holding, 6 do not. This comes before the time test,
    // so a press that has moved away is refused even after the full wait.
    if (std::abs(x - x0_) > 5 || std::abs(y - y0_) > 5) return Verdict::NotHeld;
    // Strictly later: with a start at 10.0 and one second to wait, a sample at 11.0 is still
    // Pending.
    if (now > start_ + seconds_) return seen_ ? Verdict::Held : Verdict::NotHeld;
    return Verdict::Pending;
}

NavResult Navigator::GL_MouseDown(int, int, float x, float y, int startMode, bool held) {
    NavResult r;
    drag.GL_Dragging = true;
    drag.GL_DragX = x;
    drag.GL_DragY = y;
    drag.GL_DragButton = 0;
    if (startMode == 0) {
        // The drag is already armed here, so after a short press later moves still go by the
        // buttons, only without the size pointer.
        if (!held) return r;
        drag.GL_DragButton = 1;
    } else if (startMode == 1) {
        drag.GL_DragButton = 1;
    }
    r.sizeCursor = true;
    return r;
}

NavResult Navigator::sectionDrag(int shift, float x, float y, float dx, float dy) {
    NavResult r;
    // The drag point stays where it was, so sideways movement adds up until a move has a vertical
    // part.
    if (cam.GL_WalkMode == 1 || dy == 0) return r;
    GLClipSetRec& set = section.GL_ClipSet;
    if (section.GL_ClipDragMode == "UD") {
        auto move = [&](int i, float d) {
            if (set.ClipLevelFlg[i] == 0) return;
            const float h = set.ClipLevelH[i] + 30 * d;
            // One pixel is worth 30. A height at or below the lower limit is dropped, not clamped:
            // with a limit of -1000, a level at -950 moved by -2 pixels would come to -1010 and
            // therefore stays at -950.
            if (h > cam.GL_LimitMin[2]) set.ClipLevelH[i] = h;
        };
        move(1, dy);
        // With a modifier held, level 0 goes against level 1; otherwise both move the same way.
        if (shift != 0) dy = -dy;
        move(0, dy);
        r.render = true;
        drag.GL_DragY = y;
        return r;
    }
    if (section.GL_ClipDragMode != "FR") return r;
    const float rz = GL_DegToRad(static_cast<float>(cam.GL_RotZ));
    const float c = std::cos(rz), s = std::sin(rz);
    float a;
    // Only the sign of a matters, since the direction is scaled to length 1 below. It comes from
    // the stronger of cosine and sine of the azimuth, or from the main drag direction at an exact
    // tie.
    if (std::abs(c) > std::abs(s))
        a = -c;
    else if (std::abs(c) < std::abs(s))
        a = -s;
    else
        a = std::abs(dx) > std::abs(dy) ? -c : -s;
    GLClipPlaneRec& p1 = set.ClipPlane[1];
    const float X1 = p1.PlaneX[0], Y1 = p1.PlaneY[0], X2 = p1.PlaneX[1], Y2 = p1.PlaneY[1];
    float ux = a * (X2 - X1), uy = a * (Y2 - Y1);
    const float ul = std::hypot(ux, uy);
    if (!(ul > 0)) return r;
    ux /= ul, uy /= ul;
    // A longer plane moves further per pixel: one from (0, 0) to (10000, 0) has k = -5. At azimuth
    // 0, u is (-1, 0), and 4 pixels upwards give m = -20, which shifts both ends by +20 in Y.
    // Swapping the ends flips u and k together, so the shift stays the same.
    float k = std::abs(X2 - X1) > std::abs(Y2 - Y1) ? X1 - X2 : Y1 - Y2;
    k = std::nearbyint(k * 0.0005f);  // halves to the even neighbour
    float m = (std::abs(dx) > std::abs(dy) ? dx : dy) * k;
    for (int i = 0; i < 2; ++i) {
        p1.PlaneX[i] += -uy * m;
        p1.PlaneY[i] += ux * m;
    }
    GL_ClipPlaneUpdate(set, 1);
    GLClipPlaneRec& p2 = set.ClipPlane[2];
    if (p2.PlaneFlg != 0) {
        // The same shift as plane 1 keeps the spacing of the two; with a modifier plane 2 takes
        // the opposite shift.
        if (shift != 0) m = -m;
        for (int i = 0; i < 2; ++i) {
            p2.PlaneX[i] += -uy * m;
            p2.PlaneY[i] += ux * m;
        }
        GL_ClipPlaneUpdate(set, 2);
    }
    r.render = true;
    drag.GL_DragX = x, drag.GL_DragY = y;
    return r;
}

NavResult Navigator::GL_MouseMove(int button, int shift, float x, float y) {
    NavResult r;
    if (!drag.GL_Dragging) return r;
    // Old minus new, so dy is positive when the pointer goes up; DX and DY have the opposite sign.
    const float dx = drag.GL_DragX - x, dy = drag.GL_DragY - y;
    const float DX = -dx, DY = -dy;
    const float W = std::abs(surface.width), H = std::abs(surface.height);
    // While a section drag is armed, the left button alone belongs to it. A move with any other
    // mask disarms it and goes on as a camera drag.
    if (!section.GL_ClipDragMode.empty() && button == 1) return sectionDrag(shift, x, y, dx, dy);
    section.GL_ClipDragMode.clear();
    CameraState& c = cam;
    if (c.GL_WalkMode == 1) {
        if (drag.GL_DragButton == 1) {
            const float v = std::abs(dx) > std::abs(dy) ? dx : dy;
            // shift is the modifier mask itself, so Shift (1) doubles the 150 per pixel and Ctrl
            // (2) triples it. A positive p goes backwards, as b points from target to eye.
            const float p = v * (150 + 150 * shift);
            const float bx = c.GL_EyeX - c.GL_TargetX, by = c.GL_EyeY - c.GL_TargetY;
            const float L = std::hypot(bx, by);
            if (!(L > 0)) return r;
            drag.GL_ViewChanged = true;
            c.GL_EyeX += p * bx / L, c.GL_EyeY += p * by / L;
            c.GL_TargetX += p * bx / L, c.GL_TargetY += p * by / L;
        } else if (button == 3) {
            const float s = -30000 * DY / H;
            const float fx = c.GL_TargetX - c.GL_EyeX, fy = c.GL_TargetY - c.GL_EyeY,
                        fz = c.GL_TargetZ - c.GL_EyeZ;
            const float L = std::sqrt(fx * fx + fy * fy + fz * fz);
            if (L > 0) {
                drag.GL_ViewChanged = true;
                c.GL_EyeX += s * fx / L, c.GL_EyeY += s * fy / L, c.GL_EyeZ += s * fz / L;
                c.GL_TargetX += s * fx / L, c.GL_TargetY += s * fy / L, c.GL_TargetZ += s * fz / L;
            }
        } else if (button == 1) {
            drag.GL_ViewChanged = true;
            // A drag across the whole view turns by 100°, so 100 of 1000 pixels make 10°. The
            // target circles the eye at an unchanged horizontal distance, and the pitch alters
            // only its height.
            const float h = 100 * DX / W, v = 100 * DY / H;
            const float rr = std::hypot(c.GL_TargetX - c.GL_EyeX, c.GL_TargetY - c.GL_EyeY);
            const float t =
                GL_Angle2P(c.GL_EyeX, c.GL_EyeY, c.GL_TargetX, c.GL_TargetY) - h * 3.1415926f / 180;
            c.GL_TargetX = c.GL_EyeX + rr * std::cos(t);
            c.GL_TargetY = c.GL_EyeY + rr * std::sin(t);
            const float phi = GL_Angle2P(0, c.GL_EyeZ, rr, c.GL_TargetZ) - v * 3.1415926f / 180;
            c.GL_TargetZ = c.GL_EyeZ + rr * std::tan(phi);
        } else if (button == 2 || button == 4) {
            // Eye and target move together, which keeps the view direction. A drag to the right
            // shifts them left and one downwards lifts them, so the scene follows the pointer.
            const float h = 20000 * DX / W, v = 20000 * DY / H;
            const float bx = c.GL_EyeX - c.GL_TargetX, by = c.GL_EyeY - c.GL_TargetY;
            const float L = std::hypot(bx, by);
            if (L > 0) {
                drag.GL_ViewChanged = true;
                c.GL_EyeX += h * by / L, c.GL_TargetX += h * by / L;
                c.GL_EyeY -= h * bx / L, c.GL_TargetY -= h * bx / L;
                c.GL_EyeZ += v, c.GL_TargetZ += v;
            }
        } else {
            return r;
        }
    } else {
        if (drag.GL_DragButton == 1) {
            const float v = std::abs(dx) > std::abs(dy) ? dx : dy;
            // Refused before the distance changes and without ending the drag, so a later outward
            // move still works.
            if (v < 0 && c.GL_Distance < 100) {
                r.errorMessage = kNoCloserMessage;
                return r;
            }
            c.GL_Distance += v * (100 + 100 * shift);
        } else if (button == 1) {
            c.GL_RotZ += 120.0 * DX / W;
            c.GL_RotX += 120.0 * DY / H;
        } else if (button == 4 || button == 2) {
            c.GL_PanX += 20000 * DX / W;
            c.GL_PanY -= 20000 * DY / H;
        } else if (button == 3) {
            c.GL_Distance += 30000.0 * DY / H;
        } else {
            // Without a known button the orbit drag ends, whereas the walk drag above merely
            // ignores the move.
            drag.GL_DragX = x, drag.GL_DragY = y;
            drag.GL_Dragging = false;
            return r;
        }
    }
    r.render = true;
    drag.GL_DragX = x, drag.GL_DragY = y;
    return r;
}

NavResult Navigator::GL_MouseUp(int, int, float, float) {
    NavResult r;
    drag.GL_Dragging = false;
    section.GL_ClipDragMode.clear();
    drag.GL_DragButton = 0;
    r.defaultCursor = true;
    r.repaint = true;
    return r;
}

NavResult Navigator::GL_MouseWheel(int direction) {
    NavResult r;
    r.render = true;
    CameraState& c = cam;
    if (c.GL_WalkMode == 1) {
        const float bx = c.GL_EyeX - c.GL_TargetX, by = c.GL_EyeY - c.GL_TargetY;
        const float L = std::hypot(bx, by);
        if (L > 0) {
            // b points backwards, so a negative step goes forward; a direction of 0 counts as
            // backwards.
            const float s = direction > 0 ? -5000 : 5000;
            c.GL_EyeX += s * bx / L, c.GL_EyeY += s * by / L;
            c.GL_TargetX += s * bx / L, c.GL_TargetY += s * by / L;
        }
    } else {
        c.GL_Distance += direction > 0 ? -5000 : 5000;
    }
    return r;
}

NavResult Navigator::GL_KeyDown(int key, int shift) {
    NavResult r;
    CameraState& c = cam;
    if (c.GL_WalkMode != 1) {
        if (key == 33 || (key == 107 && shift == 2))
            c.GL_Distance -= 500;
        else if (key == 34 || (key == 109 && shift == 2))
            c.GL_Distance += 500;
        else if (key == 37 || key == 39) {
            const int sign = key == 37 ? -1 : 1;
            // Any modifier turns the arrow's 1° turn into a pan of 100.
            if (shift == 0)
                c.GL_RotZ += sign;
            else
                c.GL_PanX += 100 * sign;
        } else if (key == 38 || key == 40) {
            const int sign = key == 38 ? -1 : 1;
            if (shift == 0)
                c.GL_RotX += sign;
            else
                c.GL_PanY -= 100 * sign;
        } else if (key == 96 && shift == 2) {
            r.fit = true;
        } else {
            return r;
        }
        r.render = true;
        return r;
    }
    if (key == 33 || key == 34) {
        const float fx = c.GL_TargetX - c.GL_EyeX, fy = c.GL_TargetY - c.GL_EyeY;
        const float L = std::hypot(fx, fy);
        if (L > 0) {
            const float s = key == 33 ? 500 : -500;
            c.GL_EyeX += s * fx / L, c.GL_EyeY += s * fy / L;
            c.GL_TargetX += s * fx / L, c.GL_TargetY += s * fy / L;
        }
    } else if (key >= 37 && key <= 40) {
        const float bx = c.GL_EyeX - c.GL_TargetX, by = c.GL_EyeY - c.GL_TargetY;
        const float rr = std::hypot(bx, by);
        if (rr > 0) {
            if (shift == 0 && (key == 37 || key == 39)) {
                const float t = GL_Angle2P(c.GL_EyeX, c.GL_EyeY, c.GL_TargetX, c.GL_TargetY) +
                                (key == 37 ? kOneDegree : -kOneDegree);
                c.GL_TargetX = c.GL_EyeX + rr * std::cos(t);
                c.GL_TargetY = c.GL_EyeY + rr * std::sin(t);
            } else if (shift == 0) {
                // Up lowers the line of sight by 1° and Down raises it; the horizontal distance is
                // kept, so only GL_TargetZ changes.
                const float phi = GL_Angle2P(0, c.GL_EyeZ, rr, c.GL_TargetZ) +
                                  (key == 38 ? -kOneDegree : kOneDegree);
                c.GL_TargetZ = c.GL_EyeZ + rr * std::tan(phi);
            } else if (key == 37 || key == 39) {
                const float s = key == 37 ? 100 : -100;
                c.GL_EyeX += s * by / rr, c.GL_TargetX += s * by / rr;
                c.GL_EyeY -= s * bx / rr, c.GL_TargetY -= s * bx / rr;
            } else {
                const float s = key == 38 ? 100 : -100;
                c.GL_EyeZ += s, c.GL_TargetZ += s;
            }
        }
    } else {
        return r;
    }
    r.render = true;
    return r;
}

NavResult Navigator::ClipView(std::string_view flg, const document::PageData& page) {
    NavResult r;
    r.render = true;
    if (flg == "UP") {
        cam.GL_RotZ = 0, cam.GL_RotX = 0;
    } else if (flg == "FRONT") {
        cam.GL_RotZ = 0, cam.GL_RotX = -90;
    } else if (flg == "BACK" || flg == "LEFT" || flg == "RIGHT") {
        cam.GL_RotZ = 0, cam.GL_RotX = -45;
    } else if (flg == "MOTO") {
        // With a distance of 0 the angles stay as they are; a frame is asked for all the same, as
        // it is for an unknown name.
        if (cam.GL_Distance != 0) {
            cam.GL_RotZ = page.CamRotZ;
            cam.GL_RotX = page.CamRotX;
        }
    }
    return r;
}

}  // namespace plenova::view3d::core
