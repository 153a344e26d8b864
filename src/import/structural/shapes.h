#pragma once
// Steel shape specs ("H-400*200*8*13", "BX-300*12", "C#15", "2L#21", "PE-216.3*8.2" …),
// product names looked up in the steel catalogues, and concrete sizes ("BD-b*d", "RD-d").
// Shape sizes are millimetres, concrete sizes centimetres, as the input writes them.

#include <cstdint>
#include <string>
#include <string_view>

#include "import/structural/import_tables.h"
#include "platform/ui.h"

namespace plenova::import::structural {

// The basic grammar: kind "-" a*b*c*d. An empty text or "*" leaves the shape as it is.
void Danmen_ShapeParse(std::string_view shapeText, members::Kozai_Shape& shape);

// The basic grammar plus pipes "A-", solid bars "R-d", channels "C#n", "2C#n" and angles
// "L#n", "2L#n" from the standard tables.
void Danmen_ShapeSpec(std::string_view shapeText, members::Kozai_Shape& shape);

// The pipes "A-" and solid bars "R-d" of Danmen_ShapeSpec, every other text by the basic
// grammar (no channel or angle codes). No step of the import uses it.
void Danmen_ShapeSpecAR(std::string_view shapeText, members::Kozai_Shape& shape);

// Girder shapes: "(shape|material)", a GME1 alias, a catalogue name, else H-300*150*6.5*9.
void Danmen_ShapeOrName(const ImportTables& t, std::string_view shapeText,
                        members::Kozai_Shape& shape);

// Column shapes: "(a|b)", a CME1 alias or a catalogue name. `flag`: 1 shape A only, 2 shape B
// only (also when nothing was found), 3 both.
void Danmen_ShapePair(const ImportTables& t, std::string_view shapeText, members::Kozai_Shape& a,
                      members::Kozai_Shape& b, int16_t& flag);

// Brace products: a catalogue entry, else a pipe of 10 × 5.
void Danmen_ShapeCatalog(const ImportTables& t, std::string_view name, members::Kozai_Shape& shape);

// Concrete sizes (cm). Danmen_BD sets B and D only from "BD-b*d"; Danmen_BDGirder gives 30 × 60
// for a text without "BD-"; Danmen_BDColumn also reads "RD-d" and gives the form (1 "BD-"
// rectangle, 2 other).
void Danmen_BD(std::string_view shapeText, float& b, float& d);
void Danmen_BDGirder(std::string_view shapeText, float& b, float& d);
void Danmen_BDColumn(std::string_view shapeText, float& b, float& d, int16_t& form);

// The catalogue files of a catalogue folder, in reading order.
inline constexpr const char* kCatalogueGirders = "GME1.LST";
inline constexpr const char* kCatalogueColumns = "CME1.LST";
inline constexpr const char* kCatalogueNakajima = "nakajima.lst";
inline constexpr const char* kCatalogueBup = "BUPBrace.Lst";
inline constexpr const char* kCatalogueUnbond = "UnbondBrace.Lst";
inline constexpr const char* kCatalogueJfe = "JFEBrace.Lst";

// Rebuilds BuzaiList from the six catalogue files of `listDir` (names matched without regard
// to letter case). An empty folder name reads nothing; a file that cannot be read shows the
// "File Open Error (" box (when `ui` is given) and is skipped.
void BuzaiList_Read(ImportTables& t, platform::Ui* ui, const std::string& listDir);

// One file each. Shape lists: name and shape per line; nakajima names get the prefix "#NJ-".
void BuzaiList_ReadLst(ImportTables& t, platform::Ui* ui, const std::string& path, bool nakajima);
// Brace lists: lines of 12 tokens, tokens 11 and 12 the pipe diameter and thickness.
void BraceList_ReadLst(ImportTables& t, platform::Ui* ui, const std::string& path);
// JFE brace list: lines of at least 6 tokens, tokens 2 and 3 the pipe diameter and thickness.
void BraceList_ReadJFE(ImportTables& t, platform::Ui* ui, const std::string& path);

}  // namespace plenova::import::structural
