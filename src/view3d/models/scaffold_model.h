#pragma once
// Scaffolds in 3D: the frame-scaffold module of one bay of one lift, the deck and the
// stair-opening guard rail at the foot of a bay, the sheets hung on the outer line, and the walks
// over one scaffold record that feed them (frames, decks and rails into the opaque list, sheets
// into the translucent pass).
//
// A bay is built in its own frame: origin at its start point S at the lift's foot height z0,
// v along the bay from 0 to its plan length L (at E), u horizontal and positive to the right of
// S→E, z up. With t = frame width / 2 the inner line lies at u = +t and the outer line at u = −t.
// Bars are pipes without caps: radius 25 for standards, transoms and ledgers, 20 for frame
// members, jacks and rails, 5 for cross braces.
//
// The builders read the record and never write it: the highest framed lift of a span and the
// sheet look of a scaffold without sheet settings are computed here.

#include <cstdint>
#include <optional>

#include "document/object_records.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d::models {

// End types of a bay: which ends carry their frame.
enum AshibaEndType : int32_t {
    AshibaBothEnds = 0,  // frames at v = 0 and v = L
    AshibaStartEnd = 1,  // frame at v = 0 only (2 draws the same)
    AshibaFarEnd = 3,    // frame at v = L, standards at all four corners
    AshibaTopsOnly = 4,  // transom at v = 0 and the ledgers, nothing else
};

// One module: end type, jack flag and jack height (the standards start this high and jacks fill
// the gap), frame width, lift height h, start point S, the lift's foot height z0, end point E.
// A bay of no plan length draws nothing.
void GL_DrawAshiba(MeshSink& sink, int32_t endType, bool jack, float jackHeight, float frameWidth,
                   float h, float sx, float sy, float z0, float ex, float ey);

// The deck of a bay at `deckHeight` above z0: full width for code 0, the outer half otherwise.
void GL_AshibaLanding(MeshSink& sink, int32_t code, float frameWidth, float deckHeight, float sx,
                      float sy, float z0, float ex, float ey);
// The guard rail round the stair opening of a bay (code 1: the flight climbs towards E, −1
// towards S); nothing for code 0.
void GL_AshibaStair(MeshSink& sink, int32_t code, float frameWidth, float deckHeight, float sx,
                    float sy, float z0, float ex, float ey);
// One sheet of height h standing on the plan segment P→Q at height z0, facing left of P→Q.
void GL_AshibaSheet(MeshSink& sink, float h, float px, float py, float z0, float qx, float qy);

// The highest lift of span `span` that holds a frame: the stored `SpanSyu` when it is set, else
// found from the bay table (0 when the span has no frame).
int32_t Ashiba_SpanSyu(const document::AshibaData& a, int32_t span);
// The end type the walk gives the framed bay of span `span` in lift `lift`.
int32_t Ashiba_EndType(const document::AshibaData& a, int32_t span, int32_t lift);

// The frames, decks and stair rails of one scaffold, in the scaffold's line colour. Nothing for a
// scaffold whose shown flag is 0. Leaves flat shading selected.
void GL_DrawAshibaFrames(MeshSink& sink, const document::AshibaData& a);

// The sheet colour and style of scaffolds that carry none (settings "AsSheetColor" and
// "AsSheetStyle").
struct SheetDefaults {
    int32_t Colour = 12632256;
    int32_t Style = 5;
};

struct SheetLook {
    int32_t Colour = 0;
    int32_t Style = 0;
    float Alpha = 1;  // of the material: 1 for style 1, (style − 1)/8 otherwise
};

// How a scaffold's sheets are drawn, or nothing when they take no part in the translucent pass
// (style 9 or more, or no style even after the defaults). A style of 0 takes both defaults.
std::optional<SheetLook> Ashiba_SheetLook(const document::AshibaData& a,
                                          const SheetDefaults& defaults);

// The sheets of one scaffold: every bay with code 2 gets one sheet on its outer line, in the
// sheet material. Nothing for a hidden scaffold or when Ashiba_SheetLook gives nothing.
void GL_DrawAshibaSheets(MeshSink& sink, const document::AshibaData& a,
                         const SheetDefaults& defaults);

}  // namespace plenova::view3d::models
