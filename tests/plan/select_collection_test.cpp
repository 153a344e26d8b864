/*
 * Checks the container of selected objects by itself, where position and kind together make the
 * key, and that a workspace refers to the caller's document instead of a copy.
 */
#include <gtest/gtest.h>

#include "plan/workspace.h"

namespace plenova::plan {
namespace {

TEST(SelectCollection, KeepsOrderOfAddingAndRefusesASecondEntryWithTheSameKey) {
    SelectCollection s;
    EXPECT_TRUE(s.add({plenova::document::ObjectKind::Zukei, 12, ""}));
    EXPECT_TRUE(s.add({plenova::document::ObjectKind::Machine, 3, "B"}));
    EXPECT_TRUE(s.add({plenova::document::ObjectKind::Machine, 12,
                       ""}));  // same position, other kind: another key
    // The text is no part of the key, so "X" is refused and s[0] keeps its empty MacM.
    EXPECT_FALSE(s.add({plenova::document::ObjectKind::Zukei, 12, "X"}));
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].key().text(), "12ZU");
    EXPECT_EQ(s[0].MacM, "");
    EXPECT_EQ(s[1].key().text(), "3MC");
    EXPECT_EQ(s[2].key().text(), "12MC");

    s.removeAt(0);
    EXPECT_FALSE(s.contains({12, plenova::document::ObjectKind::Zukei}));
    // Removal frees the key and closes the gap, so the figure comes back as the last entry, at
    // index 2.
    EXPECT_TRUE(s.add({plenova::document::ObjectKind::Zukei, 12, ""}));
    EXPECT_EQ(s[2].key().text(), "12ZU");
    s.removeAt(7);  // outside: nothing
    EXPECT_EQ(s.size(), 3u);
}

TEST(Workspace, RefersToTheDocumentItWasMadeFor) {
    document::Document doc = document::NewDocument(50000, 30000);
    doc.PlanBackColor = 0x123456;
    Workspace ws(doc);
    EXPECT_EQ(&ws.document(), &doc);
    EXPECT_EQ(ws.planBackColor(), 0x123456);
    EXPECT_TRUE(ws.SelectObjects.empty());
}

}  // namespace
}  // namespace plenova::plan
