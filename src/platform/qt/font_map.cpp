/*
 * Maps stored Windows face names to installed font families, builds QFont objects from the result,
 * and assembles the list of font names the program offers. SubstituteFontFamily strips a leading
 * "@", then tries the substitution table, the installed families and DefaultJapaneseFamily in that
 * order. MakeDrawingFont goes through it, while MakeFamilyFont takes a family that has been
 * resolved already. Results are not kept here, so a later call looks the family up again.
 */
#include "platform/qt/font_map.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>
#include <array>
#include <unordered_set>
#include <utility>

namespace plenova::platform {

namespace {

// Windows Japanese faces and the installed faces that stand in for them. Both the Japanese
// and the English names of the faces occur in documents.
constexpr std::array<std::pair<std::string_view, const char*>, 12> kSubstitutes{{
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"MSゴシック", "IPAGothic"},
    {"MS ゴシック", "IPAGothic"},
    {"MS Gothic", "IPAGothic"},
    {"MS PGothic", "IPAPGothic"},
    {"MS Mincho", "IPAMincho"},
    {"MS PMincho", "IPAPMincho"},
    {"ＭＳ ＵＩ ゴシック", "IPAPGothic"},
    {"MS UI Gothic", "IPAPGothic"},
}};

// The Windows Japanese faces under the names Windows offers them.
constexpr std::array<std::string_view, 5> kWindowsFaces{
    "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ＵＩ ゴシック"};

}  // namespace

std::vector<std::string> ProgramFontNames() {
    return ProgramFontNames(QFontDatabase::families());
}

std::vector<std::string> ProgramFontNames(const QStringList& families) {
    std::vector<std::string> names;
    for (const QString& f : families) names.push_back(f.trimmed().toStdString());
    for (std::string_view w : kWindowsFaces) names.emplace_back(w);
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    // Empty names and repeats are dropped and the first occurrence keeps its place, so installed
    // families stand ahead of the Windows faces.
    auto add = [&](const std::string& name) {
        if (!name.empty() && seen.insert(name).second) out.push_back(name);
    };
    for (const std::string& name : names) {
        add(name);
        if (!IsVerticalFaceName(name)) add("@" + name);
    }
    return out;
}

bool IsVerticalFaceName(std::string_view faceName) {
    return !faceName.empty() && faceName.front() == '@';
}

std::string_view BaseFaceName(std::string_view faceName) {
    return IsVerticalFaceName(faceName) ? faceName.substr(1) : faceName;
}

QString DefaultJapaneseFamily() {
    // IPAGothic is preferred; without it the first family that covers Japanese serves, and failing
    // that the application's default font.
    if (QFontDatabase::hasFamily(QStringLiteral("IPAGothic"))) return QStringLiteral("IPAGothic");
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    if (!japanese.isEmpty()) return japanese.front();
    return QFont().family();
}

QString JapaneseFamilyOf(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Japanese);
    // Qt may pick a face that is not listed as a family or does not cover Japanese, so both are
    // checked before its name is used.
    if (raw.isValid() && QFontDatabase::hasFamily(raw.familyName()) &&
        QFontDatabase::families(QFontDatabase::Japanese).contains(raw.familyName()))
        return raw.familyName();
    return DefaultJapaneseFamily();
}

QString SubstituteFontFamily(std::string_view faceName) {
    std::string_view base = BaseFaceName(faceName);
    for (const auto& [from, to] : kSubstitutes) {
        if (from == base) {
            QString family = QString::fromLatin1(to);
            return QFontDatabase::hasFamily(family) ? family : DefaultJapaneseFamily();
        }
    }
    if (!base.empty()) {
        QString family = QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size()));
        if (QFontDatabase::hasFamily(family)) return family;
    }
    return DefaultJapaneseFamily();
}

QFont MakeDrawingFont(std::string_view faceName, int pixelSize, bool bold, bool italic,
                      bool underline, bool strikeOut) {
    return MakeFamilyFont(SubstituteFontFamily(faceName), pixelSize, bold, italic, underline,
                          strikeOut);
}

QFont MakeFamilyFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline,
                     bool strikeOut) {
    QFont font(family);
    // QFont refuses a pixel size of zero or less, so tiny text is held at one pixel.
    font.setPixelSize(pixelSize < 1 ? 1 : pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    font.setKerning(false);
    return font;
}

}  // namespace plenova::platform
