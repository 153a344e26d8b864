#pragma once
// The DXF export of the current page: the command ("Export_DXF"), the file frame and the driver
// that has every shown object's model build its faces and lines into a bucket of its own,
// places grouped geometry and writes the buckets as 3DFACE and LINE entities.
//
// The file is ASCII with CR LF line ends and CP932 layer names: "0", "SECTION", "2", "ENTITIES",
// "999", a comment, the entities, "0", "ENDSEC", "0", "EOF". It is written into a temporary file
// renamed over the target, so a failed export leaves any old file. The export reads the document
// and changes nothing in it.

#include <cstdint>
#include <functional>
#include <string>

#include "document/document.h"
#include "export/dxf/dxf_model.h"
#include "export/dxf/dxf_writer.h"
#include "platform/ui.h"

namespace plenova::exports::dxf {

// What lives from one export to the next for the whole run.
struct DxfExportState {
    std::string DxfPath;   // folder of the save dialog: DataDir at first, then the last folder
    DxfLayerTable layers;  // a layer name keeps its index for the run
};

// What the driver reads.
struct DxfExportSource {
    const document::PageData* page = nullptr;  // the current page
    // In the elevation mode: the plan page parked while the elevation sheet is edited.
    const document::PageData* planPage = nullptr;
    int16_t RitsumenMode = 0;  // -1 in the elevation mode
    int16_t TextureNum = 0;    // stored billboard pictures of the document
    uint8_t SheetStyle = 5;    // sheet style of scaffolds whose own style is 0
    // The catalogues of cranes and machines; the command takes the document's when none is given.
    const document::Catalogues* catalogues = nullptr;
};

// Default layer names of objects without a name.
inline constexpr const char* kLayerFigure = "立体";
inline constexpr const char* kLayerTowerCrane = "タワークレーン";
inline constexpr const char* kLayerCrawlerCrane = "クローラクレーン";
inline constexpr const char* kLayerRoughCrane = "ラフタークレーン";
inline constexpr const char* kLayerMachine = "重機";
inline constexpr const char* kLayerScaffold = "枠組み足場";
inline constexpr const char* kLayerEnclosure = "仮囲い";
inline constexpr const char* kLayerGate = "ゲート";

// Builds every bucket of the page and applies the transform groups (nothing for a page without
// draw-order entries).
void Dxf_BuildEntities(DxfModel& model, DxfLayerTable& layers, const DxfExportSource& src);
// Writes every entity of the page, then "0", "ENDSEC".
void Dxf_OutEntities(DxfTextWriter& w, DxfLayerTable& layers, const DxfExportSource& src);
// The whole file: frame, entities, "EOF".
void Dxf_WriteDocument(DxfTextWriter& w, DxfLayerTable& layers, const DxfExportSource& src);

// ---- The command

// The proposed file name: the document's file name (when that file exists) less its extension,
// or "修正" for a document without a file, followed by ".DXF".
std::string Dxf_ProposedName(const std::string& docFilePath);

// The save dialog "DXFファイル名を入力して下さい。" (filter "DXF (*.DXF)", default extension DXF).
// `name` proposes the file and receives the chosen path; `folder` (empty: the current folder)
// starts the dialog and receives the chosen file's folder. False when cancelled (`name` empty).
bool Dxf_GetFileName(platform::Ui& ui, std::string& name, std::string& folder);

struct DxfCommandContext {
    platform::Ui& ui;
    const document::Document& doc;
    DxfExportSource source;  // page, elevation mode, picture count, sheet style
    std::string DataDir;
    std::function<void(bool busy)> busyCursor;  // the hourglass while the file is written
};

// "Export_DXF": asks for the file and writes the page. True when a file was written; false when
// cancelled or when writing failed (then after the open-error box, the old file untouched).
bool Export_DXF(DxfExportState& state, const DxfCommandContext& ctx);

}  // namespace plenova::exports::dxf
