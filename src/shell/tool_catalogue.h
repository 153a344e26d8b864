#pragma once
// The layout of the main window's tool bar: every band (menu bar, tool bars, pop-up bands) with
// its tools in order, and the master list of tools with their captions and descriptions. The
// program addresses these tools by name; the layout is data and is never built in code
// elsewhere. No Qt here: the layout fills a platform::ToolModel that the front end mirrors.

#include <span>
#include <string_view>
#include <vector>

#include "platform/tool_model.h"

namespace plenova::shell {

struct ToolSpec {
    std::string_view category;
    std::string_view name;  // case-sensitive
    platform::ToolKind kind;
    std::string_view caption;
    std::string_view opens;  // the band a drop-down or menu heading opens
    std::string_view description;
    // The keyboard shortcut in the portable text form ("Ctrl+X"); empty for none.
    std::string_view shortcut = {};
};

// A band's tools, in order. Each entry is one of:
//   "Name"        the first master tool of that name;
//   "Name#2"      the second master tool of that name (three names stand twice in the master
//                 list: "Export", "SelectKisyu", "Set_BillH");
//   "/"           a separator: the next tool starts a new group;
//   "label:Text"  a label without a name, shown by its caption.
struct BandSpec {
    std::string_view name;
    platform::BandKind kind;
    std::string_view caption;
    std::span<const std::string_view> items;
    bool shown;    // visible when the window opens (the state refresh decides afterwards)
    int dockArea;  // docked tool bars: platform::DockTop ... DockRight
    int dockRow;
};

// A copy of a tool inside a band whose caption differs from the master list (the first copy of
// that name in the band).
struct BandCaptionSpec {
    std::string_view band;
    std::string_view tool;
    std::string_view caption;
};

std::span<const ToolSpec> MainToolCatalogue();
std::span<const BandSpec> MainBandCatalogue();
std::span<const BandCaptionSpec> MainBandCaptions();

// The keyboard shortcuts the main window binds to tools, from the master list: a shortcut
// raises its tool as a click does.
struct ToolShortcut {
    std::string_view tool;
    std::string_view keys;
};
std::vector<ToolShortcut> ToolShortcuts();

// Fills an empty model with the master list, then every band with its copies (unnamed labels
// are added to the master list as they are met), then the band captions.
void FillMainToolModel(platform::ToolModel& model);

}  // namespace plenova::shell
