// Feeds arbitrary bytes as text another program put on the clipboard and pastes it onto the
// plan: the paste command finds no clip file of this program and hands the text to the text
// paste, which makes a text object of it at the input point (or centred in the view when that
// is 0, 0), measured on the plan's surface. The clipboard gives the program UTF-8 (Qt replaces
// what is not), so the bytes are read as UTF-8 the same way. The first byte picks the input
// point and the text direction. The pasted text must be the one new, selected object; the plan
// is painted with it, and the document saved must read back (and, read, save the same bytes).

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "plan/create/creation_tools.h"
#include "plan/edit/clip_paste.h"
#include "plan/input/plan_input.h"
#include "plan/plan_host.h"
#include "plan/repaint.h"
#include "plan/workspace.h"
#include "platform/clipboard.h"
#include "platform/recording_canvas.h"
#include "support/fake_clock.h"
#include "support/fake_ui.h"
#include "support/null_input_ports.h"
#include "support/quiet_windows.h"

using namespace plenova;

namespace {

struct Ports : testing::NullInputPorts {
    testing::FakeUi fakeUi;
    platform::Ui& ui() override { return fakeUi; }
};

// The plan's text paste, as the program's binding registers it.
struct TextPaste : plan::edit::ClipTextPaste {
    plan::input::PlanInput& in;
    explicit TextPaste(plan::input::PlanInput& input) : in(input) {}
    void pasteText(const std::string& text) override {
        float x = in.ws.input.NowX, y = in.ws.input.NowY;
        plan::create::SetInp_Moji(in, text, x, y);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const uint8_t how = data[0];
    const QString q = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                        static_cast<qsizetype>(size - 1));
    const std::string text = q.toStdString();

    document::Document doc = document::NewDocument();
    plan::Workspace ws{doc};
    ws.ScaleX1 = 0, ws.ScaleY1 = 0, ws.ScaleX2 = 10000, ws.ScaleY2 = 8000;
    ws.PlanSurfaceWidth = 1000, ws.PlanSurfaceHeight = 800;
    testing::FakeClock clock;
    Ports ports;
    plan::input::PlanInput in{ws, ports, clock};
    in.resize(1000, 800, 96);
    if (how & 1) {
        ws.input.NowX = 2500;
        ws.input.NowY = 4000;
    }
    ws.input.InpSettei.FontTate = how & 2 ? -1 : 0;
    ws.input.InpSettei.FontSize = (how & 4) ? 72 : 10;

    platform::MemoryClipboard clipboard;
    clipboard.setText(text);
    TextPaste paste(in);
    plan::edit::ClipCommands cc;
    cc.clipboard = &clipboard;
    cc.textPaste = &paste;
    plan::edit::Edit_Paste(ws, cc, ports.fakeUi, plan::edit::kNoEditServices, 1);

    const document::PageData& page = doc.curPage();
    if (text.empty()) {
        if (page.ZuCount != 0 || ports.fakeUi.messages().size() != 1) std::abort();
        return 0;
    }
    if (page.ZuCount != 1 || page.Zu(1).Name != text || ws.SelectObjects.size() != 1) std::abort();

    platform::RecordingCanvas canvas(1000, 800, 96);
    testing::QuietPlanHost host;
    plan::Plan_Repaint(ws, canvas, host);

    // Saved, the document must read back; what it read saves the bytes it reads again the same.
    std::vector<uint8_t> saved;
    if (!document::EncodeDocument(doc, saved, nullptr).ok()) return 0;  // too long to save
    document::Document back;
    if (!document::DecodeDocument(saved, document::Catalogues{}, back, nullptr).ok())
        std::abort();
    if (back.curPage().ZuCount != 1) std::abort();
    std::vector<uint8_t> again, third;
    if (!document::EncodeDocument(back, again, nullptr).ok()) std::abort();
    document::Document next;
    if (!document::DecodeDocument(again, document::Catalogues{}, next, nullptr).ok() ||
        !document::EncodeDocument(next, third, nullptr).ok() || third != again)
        std::abort();
    return 0;
}
