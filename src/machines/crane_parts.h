#pragma once
// What the crane part dialogs show and accept: the kind, model, boom, jib, outrigger and angle
// lists, the entry each list starts on for the values handed in (-99: mixed, nothing chosen),
// the frames a kind shows, and the checks of OK in their order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/catalogue.h"

namespace plenova::machines {

inline constexpr int16_t kMixed = -99;

// One list entry: the text shown and its list data.
struct PartItem {
    std::string Text;
    int32_t Data = 0;
    bool operator==(const PartItem&) const = default;
};
// One entry of a preset length list (boom, jib or outrigger), value in mm.
struct PartLength {
    std::string Name;
    float Value = 0;
};

// "ラフタークレーン" (3), "クローラークレーン" (2), "タワークレーン" (1), then each distinct kind
// name of the parts catalogue in catalogue order (4).
std::vector<PartItem> KindItems(const document::Catalogues& c);
// The models of a kind: the crane catalogue of kind 1, 2 or 3, or for a catalogue kind (4) its
// entries whose kind name is `kindText`; list data the catalogue index. None for kind ≤ 0.
std::vector<PartItem> ModelItems(const document::Catalogues& c, int32_t kind,
                                 const std::string& kindText);
// A length list with the values rounded to whole mm as list data.
std::vector<PartItem> LengthItems(const std::vector<PartLength>& list);
// "なし" (0) followed by the jib lengths.
std::vector<PartItem> JibLengthItems(const std::vector<PartLength>& list);
// 0, 5, … 90 right-aligned in five characters.
std::vector<PartItem> AngleItems();

// Starting entries (-1: none).
int SelectKind(const std::vector<PartItem>& kinds, int16_t syubetsu, int16_t kisyu,
               const document::Catalogues& c);
int SelectModel(const std::vector<PartItem>& models, int16_t syubetsu, int16_t kisyu,
                const document::Catalogues& c);
// The entry nearest to `value` (the earlier on a tie); none for -99.
int SelectNearest(const std::vector<PartItem>& items, float value);
// The entry equal to `value`; none for -99 or no such entry.
int SelectEqual(const std::vector<PartItem>& items, float value);
// The jib angle: as SelectEqual, but the first entry (0) when no entry is equal.
int SelectJibAngle(const std::vector<PartItem>& items, float angle);
// The jib length: "なし" for -99 or no equal entry.
int SelectJibLength(const std::vector<PartItem>& items, float length);
// Whether the number in a jib length entry's text is above 0 (the jib angle is then chosen).
bool JibTextPositive(const std::string& text);

// The five dialogs.
enum class CranePartForm { Kisyu, Boom, BoomJibu, Outliger, MacProp };

// Which parts a dialog shows: all of one small dialog, or the frames of a kind in the combined
// dialog (1 boom and tower base, 2 boom and jib, 3 boom and outrigger, else none).
struct CranePartFrames {
    bool Kind = false;
    bool Boom = false;
    bool Jib = false;
    bool Outrigger = false;
    bool TowerBase = false;
};
CranePartFrames FramesOf(CranePartForm form, int32_t kind);

// The chosen entries (-1 none) and the chosen jib length's text.
struct CranePartChoice {
    int Kind = -1;
    int Model = -1;
    int BoomLength = -1;
    int BoomAngle = -1;
    int JibLength = -1;
    int JibAngle = -1;
    int Outrigger = -1;
    std::string JibText;
};
enum class PartControl { Kind, Model, Outrigger, BoomLength, BoomAngle, JibLength, JibAngle };
struct PartRefusal {
    std::string Message;
    PartControl Focus;
};
// The first failing check of OK, in the dialogs' order; nullopt when every check passes.
std::optional<PartRefusal> CheckCranePart(const CranePartFrames& frames,
                                          const CranePartChoice& choice);

}  // namespace plenova::machines
