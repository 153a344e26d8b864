// Feeds arbitrary bytes to the product catalogues of the structural import: the input is cut at
// NUL bytes into the six files of a catalogue folder ("GME1.LST", "CME1.LST", "nakajima.lst",
// "BUPBrace.Lst", "UnbondBrace.Lst", "JFEBrace.Lst", in that order; a missing part is an empty
// file), which are read as the import reads them. Every entry is then looked up as the section
// records look up girder, column and brace shapes, directly and through GME1 and CME1 aliases.
// Every entry has a name and a shape text.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_files.h"
#include "import/structural/import_tables.h"
#include "import/structural/shapes.h"
#include "support/fake_ui.h"

using namespace plenova;
using namespace plenova::import::structural;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    static constexpr const char* kFiles[] = {kCatalogueGirders, kCatalogueColumns,
                                             kCatalogueNakajima, kCatalogueBup,
                                             kCatalogueUnbond,   kCatalogueJfe};
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (const char* name : kFiles) {
        std::size_t end = start <= bytes.size() ? bytes.find('\0', start) : std::string_view::npos;
        std::string_view part;
        if (start <= bytes.size())
            part = bytes.substr(start, end == std::string_view::npos ? bytes.size() - start
                                                                     : end - start);
        scratch.put(name, {reinterpret_cast<const uint8_t*>(part.data()), part.size()});
        start = end == std::string_view::npos ? bytes.size() + 1 : end + 1;
    }

    ImportTables t;
    testing::FakeUi ui;
    BuzaiList_Read(t, &ui, scratch.path().string());
    for (const Buzai_Catalog& c : t.BuzaiList)
        if (c.Name.empty() || c.ShapeText.empty()) std::abort();

    // Aliases as GME1 and CME1 records give them: to a catalogue name and to a shape text.
    for (std::size_t i = 0; i < t.BuzaiList.size() && i < 8; ++i) {
        const Buzai_Catalog& c = t.BuzaiList[i];
        t.Gme1List.push_back({"G" + std::to_string(i), c.Name});
        t.Cme1List.push_back({"C" + std::to_string(i), c.Name, c.ShapeText});
    }
    for (std::size_t i = 0; i < t.BuzaiList.size() && i < 64; ++i) {
        const Buzai_Catalog c = t.BuzaiList[i];
        members::Kozai_Shape girder, a, b, brace;
        int16_t flag = 0;
        Danmen_ShapeOrName(t, c.Name, girder);
        Danmen_ShapeOrName(t, "(" + c.ShapeText + "|SN490)", girder);
        Danmen_ShapePair(t, c.Name, a, b, flag);
        if (flag < 1 || flag > 3) std::abort();
        Danmen_ShapePair(t, "(" + c.Name + "|" + c.ShapeText + ")", a, b, flag);
        Danmen_ShapeCatalog(t, c.Name, brace);
        Danmen_ShapeSpec(c.ShapeText, brace);
        const std::string alias = std::to_string(i);
        Danmen_ShapeOrName(t, "G" + alias, girder);
        Danmen_ShapePair(t, "C" + alias, a, b, flag);
        float bw = 0, d = 0;
        int16_t form = 0;
        Danmen_BDGirder(c.ShapeText, bw, d);
        Danmen_BDColumn(c.ShapeText, bw, d, form);
    }
    return 0;
}
