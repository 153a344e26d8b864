/*
 * Sets up the input for a run of the member builder and keeps the results for inspection. A test
 * fills the tables of a Build through the helpers, may adjust its settings or page, and then calls
 * run(), which hands document, tables, settings, canvas and fake UI to Mem_BuildObjects.
 * Afterwards it reads the page, the UI log and also the tables, because the builder can change the
 * records it was given.
 */
#pragma once
// Small builders of member tables for the member builder tests.

#include <initializer_list>
#include <string>

#include "document/document.h"
#include "import/members/member_builder.h"
#include "platform/recording_canvas.h"
#include "support/fake_ui.h"

namespace plenova::import::members::test {

struct P3 {
    float x, y, z;
};

// Coordinates are in cm. The entries are 1-based, hence i starts at 1, and resize has to come
// first because the loop writes into existing entries.
inline Mem_Zahyo Points(std::initializer_list<P3> pts) {
    Mem_Zahyo z;
    z.resize(static_cast<int16_t>(pts.size()));
    int i = 1;
    for (const P3& p : pts) {
        z.X(i) = p.x;
        z.Y(i) = p.y;
        z.Z(i) = p.z;
        ++i;
    }
    return z;
}

inline Mem_Buzai& AddMember(MemTables& t, int16_t kind, const std::string& name, int32_t section,
                            int16_t kai1, int16_t kai2, std::initializer_list<P3> pts) {
    Mem_Buzai& m = TableAppend(t.MemMembers);
    m.Syu = kind;
    m.Name = name;
    m.DanmenNo = section;
    m.Kai1 = kai1;
    m.Kai2 = kai2;
    m.Zahyo1 = Points(pts);
    return m;
}

inline void AddStory(MemTables& t, const std::string& name, float level) {
    Mem_Kai& k = TableAppend(t.MemStories);
    k.KaiName = name;
    k.Takasa = level;
}

// A fresh document, the tables, and distinct styles per kind so that a test can tell them
// apart by their fill colour.
struct Build {
    document::Document doc = document::NewDocument(42000, 29700);
    MemTables t;
    MemBuildSettings settings;
    platform::RecordingCanvas canvas;
    testing::FakeUi ui;

    Build() {
        ImportStyle& s = settings.Style;
        int colour = 1;
        for (ImportKindStyle* k : {&s.ColumnS, &s.ColumnRC, &s.GirderS, &s.GirderRC, &s.BeamS,
                                   &s.BeamRC, &s.Slab, &s.Brace, &s.BraceH, &s.WallShear,
                                   &s.WallOther, &s.Parapet, &s.Opening, &s.Pile, &s.Footing}) {
            k->PaintCr = colour++;
            k->LineCr = 100 + colour;
        }
        s.GridLineCr = 0x808080;
        settings.ArrowSize = 300;
        settings.Font.ImpFontName = "MS Gothic";
        settings.Font.ImpFontSize = 20;
        // two stories: 1F at 0, 2F at 300 cm
        AddStory(t, "1F", 0);
        AddStory(t, "2F", 300);
    }

    document::PageData& page() { return doc.curPage(); }
    void run() { Mem_BuildObjects(doc, t, settings, canvas, &ui); }
};

}  // namespace plenova::import::members::test
