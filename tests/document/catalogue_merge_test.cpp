// Merging a document's catalogues into the loaded ones by model name, and the index remaps.

#include <gtest/gtest.h>

#include "document/catalogue.h"
#include "support/loaded_models.h"

using namespace plenova::document;

namespace {

using plenova::testing::Named;

}  // namespace

TEST(CatalogueMerge, ModelKeyFoldsCaseWidthAndFullWidthSpaces) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"25t級", "２５Ｔ級", true},
        {"abc", "ＡＢＣ", true},
        {"ａｂｃ", "ABC", true},
        {"起伏 16t級", "起伏16T級", true},   // a half-width space widens and goes
        {"起伏　16t級", "起伏16t級", true},  // so does a full-width one
        {"ｸﾛｰﾗ", "クローラ", true},
        {"ｶﾞｿﾘﾝ ﾎﾟﾝﾌﾟ", "ガソリンポンプ", true},  // sound marks join their kana
        {"ﾞ", "゛", true},
        {"50t級", "500t級", false},
        {"ア", "ァ", false},
        {"0.8m3級", "0.8M3級", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(Catalogue_ModelKey(c.a) == Catalogue_ModelKey(c.b), c.same);
    }
    EXPECT_EQ(Catalogue_ModelKey("a b"), "ＡＢ");
}

TEST(CatalogueMerge, KnownNamesMapToLoadedModelsAndNewOnesAreAppended) {
    Catalogues loaded = plenova::testing::SomeLoadedModels();
    Catalogues doc;
    doc.BuhinList.append(Named<BuhinData>("１０Ｔ"));          // = loaded 2
    doc.BuhinList.append(Named<BuhinData>("新機種"));          // new
    doc.BuhinList.append(Named<BuhinData>("0.8M3級"));         // = loaded 1
    doc.KCraneList.append(Named<KCraneSpec>("200t級"));        // new
    doc.KCraneList.append(Named<KCraneSpec>("５０ｔ級"));      // = loaded 1
    doc.TCraneList.append(Named<TCraneSpec>("水平OTH 5t級"));  // tower cranes not used below
    Catalogue_SetCounts(doc);

    CatalogueKindsUsed used;
    used.Buhin = true;
    used.Crawler = true;
    CatalogueRemap remap = Catalogue_Merge(loaded, doc, used);

    EXPECT_EQ(remap.Buhin, (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(remap.Crawler, (std::vector<int32_t>{3, 1}));
    EXPECT_TRUE(remap.Tower.empty());
    EXPECT_EQ(loaded.BuhinNum, 3);
    EXPECT_EQ(loaded.BuhinList.ubound(), 3);
    EXPECT_EQ(loaded.BuhinList(3).KisyuName, "新機種");
    EXPECT_EQ(loaded.KCraneNum, 3);
    EXPECT_EQ(loaded.KCraneList(3).KisyuName, "200t級");
    EXPECT_EQ(loaded.TCraneNum, 1);  // not merged: no tower crane in the document

    // Machines of each kind: 1 tower, 2 crawler, 3 rough-terrain, anything else the parts list.
    EXPECT_EQ(remap.map(4, 1), 2);
    EXPECT_EQ(remap.map(9, 2), 3);
    EXPECT_EQ(remap.map(2, 1), 3);
    EXPECT_EQ(remap.map(2, 2), 1);
    EXPECT_EQ(remap.map(2, 3), 3);  // beyond the document's list: kept as it is
    EXPECT_EQ(remap.map(4, 0), 0);
    EXPECT_EQ(remap.map(4, -1), -1);
    EXPECT_EQ(remap.map(1, 1), 1);  // kind not merged
}

TEST(CatalogueMerge, FirstEqualKeyWinsAndRepeatedNewModelsAreAppendedOnce) {
    Catalogues loaded;
    loaded.RCraneList.append(Named<RCraneSpec>("25t級"));
    loaded.RCraneList.append(Named<RCraneSpec>("２５ｔ級"));
    Catalogue_SetCounts(loaded);
    Catalogues doc;
    doc.RCraneList.append(Named<RCraneSpec>("25T級"));
    doc.RCraneList.append(Named<RCraneSpec>("70t級"));
    doc.RCraneList.append(Named<RCraneSpec>("７０ｔ級"));
    Catalogue_SetCounts(doc);
    CatalogueKindsUsed used;
    used.Rough = true;
    CatalogueRemap remap = Catalogue_Merge(loaded, doc, used);
    EXPECT_EQ(remap.Rough, (std::vector<int32_t>{1, 3, 3}));
    EXPECT_EQ(loaded.RCraneNum, 3);
}

TEST(CatalogueMerge, EmptyLoadedCatalogueTakesTheDocumentsModels) {
    Catalogues loaded;  // the catalogue file was missing
    Catalogues doc;
    doc.TCraneList.append(Named<TCraneSpec>("起伏 5t級"));
    doc.TCraneList.append(Named<TCraneSpec>("起伏 32t級"));
    Catalogue_SetCounts(doc);
    CatalogueKindsUsed used;
    used.Tower = true;
    CatalogueRemap remap = Catalogue_Merge(loaded, doc, used);
    EXPECT_EQ(remap.Tower, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(loaded.TCraneNum, 2);
    EXPECT_EQ(loaded.TCraneList.lbound(), 1);
    EXPECT_EQ(loaded.TCraneList(2), doc.TCraneList(2));
}

TEST(CatalogueMerge, LoadedListLongerThanItsCountAppendsAfterTheCount) {
    Catalogues loaded = plenova::testing::SomeLoadedModels();
    loaded.BuhinNum = 1;  // the second model lies beyond the count and is not a model
    Catalogues doc;
    doc.BuhinList.append(Named<BuhinData>("10t"));
    Catalogue_SetCounts(doc);
    CatalogueKindsUsed used;
    used.Buhin = true;
    CatalogueRemap remap = Catalogue_Merge(loaded, doc, used);
    EXPECT_EQ(remap.Buhin, (std::vector<int32_t>{2}));
    EXPECT_EQ(loaded.BuhinNum, 2);
    EXPECT_EQ(loaded.BuhinList.ubound(), 2);
}

TEST(CatalogueMerge, FullCraneListMapsNewModelsToNoModel) {
    Catalogues loaded;
    loaded.TCraneList = BoundedArray<TCraneSpec>::withBounds(1, 32767);
    loaded.TCraneNum = 32767;
    Catalogues doc;
    doc.TCraneList.append(Named<TCraneSpec>("extra"));
    Catalogue_SetCounts(doc);
    CatalogueKindsUsed used;
    used.Tower = true;
    CatalogueRemap remap = Catalogue_Merge(loaded, doc, used);
    EXPECT_EQ(remap.Tower, (std::vector<int32_t>{0}));
    EXPECT_EQ(loaded.TCraneNum, 32767);
}

TEST(CatalogueMerge, FindModelByKey) {
    Catalogues c = plenova::testing::SomeLoadedModels();
    EXPECT_EQ(Catalogue_FindModel(c, CatalogueKind::Crawler, "１００Ｔ級"), 2);
    EXPECT_EQ(Catalogue_FindModel(c, CatalogueKind::Crawler, "80t級"), 0);
    EXPECT_EQ(Catalogue_FindModel(c, CatalogueKind::Buhin, "10T"), 2);
    EXPECT_TRUE(Catalogue_HasModel(c, CatalogueKind::Rough, 1));
    EXPECT_FALSE(Catalogue_HasModel(c, CatalogueKind::Rough, 2));
    EXPECT_EQ(CatalogueKindOf(0), CatalogueKind::Buhin);
    EXPECT_EQ(CatalogueKindOf(3), CatalogueKind::Rough);
}

TEST(CatalogueMerge, ADocumentWithManyModelsMergesByNameWithTheFirstEqualNameWinning) {
    // Enough models that a merge comparing every pair would stall the reader.
    Catalogues loaded = plenova::testing::SomeLoadedModels();
    Catalogues doc;
    const int n = 30000;
    for (int i = 0; i < n; ++i) {
        doc.KCraneList.append(Named<KCraneSpec>(("型" + std::to_string(i % (n / 2))).c_str()));
    }
    doc.KCraneList.append(Named<KCraneSpec>("１００Ｔ級"));
    Catalogue_SetCounts(doc);

    CatalogueKindsUsed used;
    used.Crawler = true;
    const auto remap = Catalogue_Merge(loaded, doc, used);
    EXPECT_EQ(loaded.KCraneNum, 2 + n / 2);
    // The second half repeats the first half's names and maps to the same appended models.
    EXPECT_EQ(remap.map(2, 1), 3);
    EXPECT_EQ(remap.map(2, n / 2 + 1), 3);
    EXPECT_EQ(remap.map(2, n), 2 + n / 2);
    EXPECT_EQ(remap.map(2, n + 1), 2);  // the loaded "100t級"
}
