// A document made through the window, saved, opened again and saved under another name without
// any change: the second file holds what the first did. Opening a document clears the selection
// and gives a figure without a font the default font; apart from these two, every record of
// every page comes back field by field and byte by byte, and every section behind the pages is
// the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/program_harness.h"
#include "document/binary_io.h"
#include "document/document.h"
#include "document/page_records.h"

namespace plenova::app {
namespace save_unchanged_program_test {

namespace fs = std::filesystem;
using document::BinaryReader;
using document::BinaryWriter;
using document::PageData;
using document::PageViewData;

std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int32_t Entry(const std::vector<uint8_t>& bytes, int i) {
    int32_t v = 0;
    if (bytes.size() >= 4u * (i + 1)) std::memcpy(&v, bytes.data() + 4 * i, 4);
    return v;
}

// The pages of a document file exactly as stored (nothing repaired), each with its view.
struct StoredPages {
    std::vector<PageData> pages;
    std::vector<PageViewData> views;
    bool ok = false;
};

StoredPages ReadStoredPages(const std::vector<uint8_t>& bytes) {
    StoredPages s;
    BinaryReader r(bytes);
    int16_t count = 0;
    if (Entry(bytes, 2) < 1 || !r.seek(Entry(bytes, 2) - 1) || !r.read(count)) return s;
    for (int i = 0; i < count; ++i) {
        PageData page;
        PageViewData view;
        if (!r.read(page) || (Entry(bytes, 9) != 0 && !r.read(view))) return s;
        s.pages.push_back(std::move(page));
        s.views.push_back(std::move(view));
    }
    s.ok = true;
    return s;
}

// Every field of a record as "path = value" lines, arrays with their bounds.
struct FieldLines {
    std::vector<std::string>& out;
    std::string at;

    template <class T>
    void operator()(const char* name, T& field) {
        put(at + "." + name, field);
    }
    template <class T>
    void put(const std::string& path, T& f) {
        if constexpr (document::Scalar<T>) {
            out.push_back(path + " = " + std::to_string(+f));
        } else if constexpr (std::same_as<T, std::string>) {
            out.push_back(path + " = \"" + f + "\"");
        } else if constexpr (document::TextField<T>) {
            out.push_back(path + " = '" + std::string(f.text()) + "'");
        } else if constexpr (document::detail::IsBoundedArray<T>::value) {
            if (!f.isSized()) {
                out.push_back(path + " unsized");
                return;
            }
            std::string dims;
            for (const auto& d : f.dims())
                dims += " " + std::to_string(d.lower) + ".." + std::to_string(d.upper());
            out.push_back(path + " bounds" + dims);
            std::size_t i = 0;
            for (auto& e : f.elements())
                put(path + "[" + std::to_string(i++) + "]", const_cast<typename T::value_type&>(e));
        } else if constexpr (document::detail::IsStdArray<T>::value) {
            for (std::size_t i = 0; i < f.size(); ++i)
                put(path + "{" + std::to_string(i) + "}", f[i]);
        } else {
            FieldLines inner{out, path};
            f.Fields(inner);
        }
    }
};

template <class T>
std::vector<std::string> LinesOf(const std::string& name, const T& record) {
    std::vector<std::string> lines;
    FieldLines v{lines, name};
    v.put(name, const_cast<T&>(record));
    return lines;
}

// The lines of `a` missing in `b` and those of `b` missing in `a`.
std::string Differences(std::vector<std::string> a, std::vector<std::string> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<std::string> onlyA, onlyB;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyA));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyB));
    std::string s;
    for (const auto& l : onlyA) s += "  first:  " + l + "\n";
    for (const auto& l : onlyB) s += "  second: " + l + "\n";
    return s;
}

// What opening a document is meant to change in a stored page: no object stays selected, and a
// figure without a font name gets the default one.
void AsOpeningLeavesIt(PageData& page) {
    for (auto& z : page.Zu) {
        z.SelFlg = 0;
        if (z.FontName.empty()) z.FontName = "ＭＳ ゴシック";
    }
    for (auto& m : page.Mc) m.SelFlg = 0;
    for (auto& a : page.As) a.SelFlg = 0;
    for (auto& k : page.Kk) k.SelFlg = 0;
    for (auto& g : page.Gt) g.SelFlg = 0;
    for (auto& rt : page.Rt) {
        rt.SelFlg = 0;
        for (auto& z : rt.Zu) z.SelFlg = 0;
    }
}

// The text tool writes a text in its dialog and places it by a click (it stays selected); the
// tower crane tool places a crane by its centre and the direction of its jib.
std::string MakeTextAndTowerCrane() {
    return "wait 200\nat tool SetMode_Text\nwait 300\nmodal type TextMoji 搬入口\nmodal click "
           "OK\n" +
           testing::ClickAt(0.30, 0.40) + "await counts ZU=1\nat tool SetMode_Machine\nwait 300\n" +
           "choose MacSyubetsu タワークレーン\n" + testing::ClickAt(0.65, 0.45) +
           "move 0.65 0.40\nwait 20\n" + testing::ClickAt(0.65, 0.35) +
           "await counts MC=1\ncounts\ntool Save\n";
}

TEST(SaveUnchangedProgram, AReopenedDocumentSavesBackWhatItRead) {
    if (!testing::OnX()) GTEST_SKIP() << "clicks the tools where they show (run under xvfb-run)";
    testing::ProgramHome home("plenova-save-unchanged");
    const fs::path first = home.root / "site.ZVQ";
    const fs::path second = home.root / "site_again.ZVQ";
    ASSERT_TRUE(testing::WriteOnePageDocument(first.string(),
                                              [](document::Document&, document::PageData&) {}));

    const std::string made = home.runChecked(first.string(), MakeTextAndTowerCrane());
    ASSERT_NE(made.find("plenova: objects ZU=1 MC=1 "), std::string::npos) << made;
    {
        const document::Document doc = testing::ReadDocument(first.string());
        const PageData& page = doc.DocPages(1);
        ASSERT_EQ(page.ZuCount, 1) << made;
        ASSERT_EQ(page.Zu(1).Syu, document::ZukeiData::SyuText) << made;
        ASSERT_EQ(page.McCount, 1) << made;
        ASSERT_EQ(page.Mc(1).Syubetsu, document::MachineData::SyubetsuTower) << made;
    }

    // Opened again and saved under another name, nothing changed.
    const std::string again = home.runChecked(
        first.string(), "wait 200\nmodal file " + second.string() + "\ntool SaveAs\ncaption\n");
    ASSERT_TRUE(fs::exists(second)) << again;

    const std::vector<uint8_t> a = FileBytes(first), b = FileBytes(second);
    StoredPages pa = ReadStoredPages(a), pb = ReadStoredPages(b);
    ASSERT_TRUE(pa.ok && pb.ok);
    ASSERT_EQ(pa.pages.size(), pb.pages.size());
    for (std::size_t i = 0; i < pa.pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        AsOpeningLeavesIt(pa.pages[i]);
        // Field by field: every record of the page, its lists with their bounds.
        EXPECT_EQ(Differences(LinesOf("page", pa.pages[i]), LinesOf("page", pb.pages[i])), "");
        EXPECT_TRUE(pa.views[i] == pb.views[i]);
    }
    // Byte by byte: the pages as opening leaves them are what the second file stores, and the
    // header before them and every section behind them are the same bytes.
    std::vector<uint8_t> pagesA;
    {
        BinaryWriter w(pagesA);
        w.write(static_cast<int16_t>(pa.pages.size()));
        for (std::size_t i = 0; i < pa.pages.size(); ++i) {
            w.write(pa.pages[i]);
            w.write(pa.views[i]);
        }
    }
    const auto pagesB =
        std::vector<uint8_t>(b.begin() + Entry(b, 2) - 1, b.begin() + Entry(b, 3) - 1);
    EXPECT_TRUE(pagesA == pagesB) << "the pages take " << pagesA.size() << " and " << pagesB.size()
                                  << " bytes";
    EXPECT_TRUE(std::equal(a.begin() + 404, a.begin() + Entry(a, 2) - 1, b.begin() + 404,
                           b.begin() + Entry(b, 2) - 1));
    EXPECT_TRUE(
        std::equal(a.begin() + Entry(a, 3) - 1, a.end(), b.begin() + Entry(b, 3) - 1, b.end()))
        << "the sections behind the pages differ";
}

}  // namespace save_unchanged_program_test
}  // namespace plenova::app
