#pragma once
// The background picture commands: a picture from a file, from the clipboard or from another
// page becomes the current page's background (shown behind the plan, stored in the document
// and counted in the page fit); deleting it; the plan's background colour. After a picture
// was placed the scale tool starts, so that the user can measure the real size. No Qt here.

#include <string>

#include "document/document.h"
#include "shell/page_view_state.h"

namespace plenova::shell {

class Shell;

inline constexpr const char* kMsgPictureNotRead = "画像データの読み込みはできませんでした。";
inline constexpr const char* kMsgNoClipboardPicture =
    "クリップボードの画像データはありませんでした。";
inline constexpr const char* kMsgClipboardNotRead =
    "クリップボードの画像データの読み込みはできませんでした。";
inline constexpr const char* kMsgNotConverted = "ファイル変換できませんでした。";
inline constexpr const char* kMsgSameSourcePicture = "コピー元の画像は現在の画像と同じです。";
inline constexpr const char* kMsgNoPictureToCopy = "コピーする画像がありませんでした。";

// Places a picture as the page's background: its bytes and name, sized to the extent's height
// in its own aspect (to the extent's width when that is wider than the page) and centred.
void PlaceBackgroundPicture(document::PageData& page, const PictureFile& picture);

// `Menu_Haikei`: "InportGazouFile", "InportGazouClip", "InportGazouPage", "GazouDelete",
// "GamenColor"; other names do nothing.
void Menu_Haikei(Shell& shell, const std::string& cmd);

// The question of "GazouDelete" for page n.
std::string BackgroundDeleteQuestion(int n);

}  // namespace plenova::shell
