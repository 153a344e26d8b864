// Long page lists are read on several threads; the pages must be exactly those of reading page
// by page, and a refusal must be reported alike.

#include "document/page_sequence.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "document/document.h"

using namespace plenova::document;

namespace {

// Pages of some hundred kilobytes each, so that the sequence is long enough for threads.
std::vector<PageData> MakePages(int count, int figures) {
    std::vector<PageData> pages;
    for (int p = 0; p < count; ++p) {
        PageData page = MakeNewPage("頁" + std::to_string(p + 1));
        for (int i = 0; i < figures; ++i) {
            ZukeiData z;
            z.Syu = ZukeiData::SyuPolyline;
            z.PointNum = 6;
            z.X.redim(1, 6);
            z.Y.redim(1, 6);
            for (int k = 1; k <= 6; ++k) {
                z.X(k) = static_cast<float>(p * 1000 + i + k);
                z.Y(k) = static_cast<float>(i - k);
            }
            z.Name = "図形" + std::to_string(i);
            z.FontName = "ＭＳ ゴシック";
            page.Zu.append(std::move(z));
            DrawOrderItem item;
            item.Kind = plenova::document::ObjectKind::Zukei;
            item.No = static_cast<int16_t>(i + 1);
            page.ObjList.append(std::move(item));
        }
        page.ZuCount = page.ObjCount = static_cast<int16_t>(figures);
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<uint8_t> WriteInTurn(const std::vector<PageData>& pages,
                                 const std::vector<PageViewData>& views) {
    std::vector<uint8_t> out;
    BinaryWriter w(out);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        WriteStoredPage(w, pages[i]);
        w.write(views[i]);
    }
    return out;
}

struct Sequence {
    std::vector<PageData> pages;
    std::vector<PageViewData> views;
    std::vector<PageSlot> slots() {
        std::vector<PageSlot> s;
        for (std::size_t i = 0; i < pages.size(); ++i) s.push_back({&pages[i], &views[i]});
        return s;
    }
    explicit Sequence(std::size_t n) : pages(n), views(n) {}
};

class PageSequenceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pages = MakePages(6, 2500);
        views.resize(pages.size());
        for (std::size_t i = 0; i < views.size(); ++i)
            views[i].GroupCount = 0, views[i].VpCount = static_cast<int16_t>(i);
        bytes = WriteInTurn(pages, views);
        ASSERT_GT(bytes.size(), std::size_t{2} << 20);  // long enough to be split
    }
    std::vector<PageData> pages;
    std::vector<PageViewData> views;
    std::vector<uint8_t> bytes;
};

TEST_F(PageSequenceTest, ReadsWhatWasWrittenAndFinishesEveryPageOnce) {
    Sequence back(pages.size());
    std::vector<std::atomic<int>> finished(pages.size());
    BinaryReader r(bytes);
    auto slots = back.slots();
    ASSERT_TRUE(ReadPageSequence(r, slots, [&](std::size_t i) {
        EXPECT_EQ(back.pages[i].ZuCount, 2500);  // the page is whole when it is finished
        ++finished[i];
    }));
    EXPECT_EQ(r.position(), bytes.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(finished[i], 1) << i;
        EXPECT_EQ(back.pages[i], pages[i]) << i;
        EXPECT_EQ(back.views[i], views[i]) << i;
    }
}

TEST_F(PageSequenceTest, RefusalsAreReportedAsAReadInTurnReportsThem) {
    struct Case {
        const char* name;
        std::size_t at;  // byte changed (or the length kept, for a cut)
        bool cut;
    };
    const std::size_t late = bytes.size() - bytes.size() / 7;  // inside the last page
    for (const Case& c :
         {Case{"cut in the last page", late, true}, Case{"cut in the first page", 1000, true},
          Case{"count overwritten late", late, false}}) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> damaged = bytes;
        if (c.cut) {
            damaged.resize(c.at);
        } else {
            for (std::size_t k = 0; k < 4; ++k) damaged[c.at + k] = 0x7F;
        }
        BinaryReader inTurn(damaged);
        Sequence a(pages.size());
        bool ok = true;
        for (std::size_t i = 0; i < pages.size() && ok; ++i) {
            ok = inTurn.read(a.pages[i]) && inTurn.read(a.views[i]);
        }
        Sequence b(pages.size());
        BinaryReader r(damaged);
        auto slots = b.slots();
        const bool read = ReadPageSequence(r, slots);
        EXPECT_EQ(read, ok);
        EXPECT_EQ(r.ok(), inTurn.ok());
        EXPECT_EQ(r.error(), inTurn.error());
        EXPECT_EQ(r.errorOffset(), inTurn.errorOffset());
        EXPECT_EQ(r.errorField(), inTurn.errorField());
    }
}

std::vector<StoredPageRef> Refs(const std::vector<PageData>& pages,
                                const std::vector<PageViewData>& views) {
    std::vector<StoredPageRef> refs;
    for (std::size_t i = 0; i < pages.size(); ++i) refs.push_back({&pages[i], &views[i]});
    return refs;
}

// Written on several threads, the pages are the bytes of writing them in turn, placed after
// whatever the output already held; the calling thread hears of every page, in order.
TEST_F(PageSequenceTest, WritesTheBytesOfWritingInTurn) {
    // Texts CP932 cannot hold on two pages, and a ground texture's tiles, which are not stored.
    pages[1].Zu(7).Name = "雪☃";
    pages[4].Zu(2000).FontName = "☃☃";
    pages[2].GroundTex.Tile.redim(1, 2, 1, 3);
    std::vector<uint8_t> expected = {1, 2, 3};
    int expectedUnencodable = 0;
    {
        BinaryWriter w(expected);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            WriteStoredPage(w, pages[i]);
            w.write(views[i]);
        }
        expectedUnencodable = w.unencodable();
    }
    ASSERT_EQ(expectedUnencodable, 3);

    plenova::platform::WorkerPool pool(3);
    for (plenova::platform::WorkerPool* workers : {&pool, static_cast<decltype(&pool)>(nullptr)}) {
        std::vector<uint8_t> out = {1, 2, 3};
        std::vector<std::size_t> heard;
        const auto caller = std::this_thread::get_id();
        BinaryWriter w(out);
        WritePageSequence(
            w, Refs(pages, views),
            [&](std::size_t i) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                heard.push_back(i);
            },
            workers);
        EXPECT_TRUE(w.ok());
        EXPECT_EQ(w.unencodable(), expectedUnencodable);
        EXPECT_EQ(w.position(), expected.size());
        EXPECT_TRUE(out == expected);
        EXPECT_EQ(heard, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    }
}

// A text too long for its count is refused where it stands, as writing in turn refuses it; a
// writer streaming into a sink writes in turn.
TEST_F(PageSequenceTest, ATooLongTextAndAStreamedOutputAreWrittenInTurn) {
    struct VectorSink : ByteSink {
        std::vector<uint8_t> bytes;
        void append(const uint8_t* p, std::size_t n) override {
            bytes.insert(bytes.end(), p, p + n);
        }
        std::size_t size() const override { return bytes.size(); }
    };
    VectorSink sink;
    {
        BinaryWriter w(sink);
        WritePageSequence(w, Refs(pages, views));
        EXPECT_TRUE(w.ok());
    }
    EXPECT_TRUE(sink.bytes == bytes);

    pages[3].Zu(100).Name = std::string(70000, 'x');
    std::vector<uint8_t> inTurn, parallel;
    BinaryWriter a(inTurn), b(parallel);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        WriteStoredPage(a, pages[i]);
        a.write(views[i]);
    }
    WritePageSequence(b, Refs(pages, views));
    EXPECT_FALSE(b.ok());
    EXPECT_EQ(b.error(), a.error());
    EXPECT_EQ(b.errorField(), a.errorField());
    EXPECT_TRUE(parallel == inTurn);
}

}  // namespace
