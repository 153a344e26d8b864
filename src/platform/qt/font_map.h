#pragma once
// Face names as documents store them (Windows Japanese faces such as "ＭＳ ゴシック") mapped to
// the faces installed here. Names stay in the records as read; they are mapped only when a
// font is made for drawing.

#include <QFont>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace plenova::platform {

// True for the vertical-writing form of a face (a name beginning with "@").
bool IsVerticalFaceName(std::string_view faceName);
// The face name without a leading "@".
std::string_view BaseFaceName(std::string_view faceName);

// The installed family that draws a stored face name: the substitution table for the Windows
// Japanese faces, the family itself when it is installed, else the default Japanese family.
// A leading "@" is ignored (the vertical form uses its base family).
QString SubstituteFontFamily(std::string_view faceName);

// The family used for faces that are neither in the table nor installed.
QString DefaultJapaneseFamily();
// The installed family that draws the Japanese texts of a widget font (whose own family may be
// a generic name such as "Sans Serif"); the default Japanese family when none is found.
QString JapaneseFamilyOf(const QFont& font);

// The program's one list of font names, which the tool bar, the font pickers and the plan's
// text painter share: every installed family and the Windows Japanese faces as Windows names
// them ("ＭＳ ゴシック", …; drawn with the families standing in for them), each followed by its
// vertical-writing form "@" + name (drawn with the same family laid out vertically). No name
// twice; a name that begins with "@" is not given a second "@".
std::vector<std::string> ProgramFontNames();
// The same from the given installed families.
std::vector<std::string> ProgramFontNames(const QStringList& families);

// A font for drawing: the substituted family with the em height in device pixels.
QFont MakeDrawingFont(std::string_view faceName, int pixelSize, bool bold, bool italic,
                      bool underline, bool strikeOut);
// The same with the family already substituted.
QFont MakeFamilyFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline,
                     bool strikeOut);

}  // namespace plenova::platform
