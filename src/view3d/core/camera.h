#pragma once
// The camera of the 3D view: orbit (azimuth, tilt, distance, pan) or walk (eye and target), the
// transforms every frame applies, the bounds of the current page's shown objects and the fit that
// places the camera so that the whole page is seen.

#include <array>
#include <cstdint>

#include "document/page_records.h"
#include "geometry/matrix4.h"
#include "geometry/vector.h"

namespace plenova::view3d::core {

struct CameraState {
    float GL_CenterX = 0, GL_CenterY = 0, GL_CenterZ = 0;  // rotation centre, page coordinates
    double GL_RotZ = 0;                                    // azimuth, degrees
    double GL_RotX = 0;                                    // tilt, degrees; 0 looks straight down
    double GL_Distance = 0;                                // eye to centre along the view axis
    float GL_PanX = 0, GL_PanY = 0;
    int16_t GL_WalkMode = 0;  // 1 walk camera, else orbit camera
    float GL_EyeX = 0, GL_EyeY = -50000, GL_EyeZ = 2000;
    float GL_TargetX = 0, GL_TargetY = -40000, GL_TargetZ = 2000;
    float GL_Fovy = 30;
    double GL_Aspect = 1;
    float GL_Near = 100;
    float GL_Far = 10000000;
    std::array<float, 3> GL_LimitMin{-1000, -1000, -1000};
    std::array<float, 3> GL_LimitMax{1000, 1000, 1000};
};

// A box of page coordinates.
struct Bounds {
    float XMin = 0, YMin = 0, ZMin = 0, XMax = 0, YMax = 0, ZMax = 0;
};

// Widens `b` to the shown objects of the page (figures, machines, scaffolds, enclosures, gates,
// elevations placed on the page). The first contributing point replaces the incoming values;
// when nothing contributes they stay as they came. `elevationMode`: the page is an elevation
// sheet being edited, whose figures stand upright (see GL_Fit).
void GL_GetRange(const document::PageData& page, Bounds& b, bool elevationMode = false);

// The entry of the 3D view: pans and angles to 0 and the field of view to 30°.
void ResetForEntry(CameraState& cam);

// GL_Fit: `full` false recomputes only the aspect of a width × height pixel surface; true fits
// the camera to the page and fills the page's stored centre while it is all zeros. On an edited
// elevation sheet (`elevationMode`) a figure's point counts as (X, depth, Y above the sheet's
// base line), its depth from its first two Lvl values (0 without them), and every fit stores
// its centre in the page.
void GL_Fit(CameraState& cam, document::PageData& page, int width, int height, bool full,
            bool elevationMode = false);

// Perspective projection of a frame (near plane 100 again each time).
geometry::Mat4 ProjectionMatrix(const CameraState& cam);
// Model-view of a frame: the orbit or walk camera, then the translation by minus the centre.
geometry::Mat4 ModelViewMatrix(const CameraState& cam);
// The camera part alone (without the centre translation); lights and clip planes are given in
// the frames the engine needs.
geometry::Mat4 CameraMatrix(const CameraState& cam);

// The tilt brought into [-360, 360] by one turn added or taken away (a frame that shows the
// ground does this to the camera itself before it decides how opaque the ground is).
void GL_WrapTilt(CameraState& cam);

// The camera kept per page: stored when the 3D view is left or another page is shown, loaded
// when a page is shown in 3D (a page without one only gets the tilt -90).
void StorePageCamera(const CameraState& cam, document::PageData& page);
void LoadPageCamera(CameraState& cam, const document::PageData& page);

}  // namespace plenova::view3d::core
