#pragma once
// The ST-Bridge reader: loads a file, checks that it is ST-Bridge data and parses its nodes,
// axes, stories, members and sections into an StbModel. It only parses: ids are not resolved
// and units are not converted.

#include <cstdint>
#include <string>
#include <string_view>

#include "import/stbridge/stb_model.h"
#include "import/stbridge/stb_xml.h"
#include "platform/ui.h"

namespace plenova::import::stbridge {

inline constexpr const char* kMsgNotStBridge =
    "このファイルはST_BRIDGEデータのXML文書ではありません。";
inline constexpr const char* kStbErrorTitle = "STBridge Error";

// What a read needs of the program around it: the boxes of the parse error and of the RC beam
// bar arrangements (no boxes when ui is null).
struct StbReadContext {
    platform::Ui* ui = nullptr;
    std::string appTitle;
};

// Stb_ReadXml: empties `m`, loads `StbFileName` and parses it. -1 when read; 0 after the
// parser's reason or "このファイルはST_BRIDGEデータのXML文書ではありません。" in a box (the model
// then stays empty).
int16_t Stb_ReadXml(StbModel& m, const StbReadContext& ctx, const std::string& StbFileName);
// The same for the file's bytes already in memory.
int16_t Stb_ReadXmlBytes(StbModel& m, const StbReadContext& ctx, std::string_view bytes);

// The readers of the containers (each appends to the lists of `m`).
void Stb_ReadMembers(StbModel& m, StbXmlNode members);
void STBridgeSekectionsGet(StbModel& m, const StbReadContext& ctx, StbXmlNode sections);
void Stb_ReadSections2(StbModel& m, StbXmlNode element);

}  // namespace plenova::import::stbridge
