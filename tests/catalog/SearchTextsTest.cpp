#include <gtest/gtest.h>

#include "store/SearchTexts.h"
#include "store/plist.h"

namespace {

std::unique_ptr<plist> emptyDocument() {
    return plist::New(QStringLiteral("index.plist"));
}

}  // namespace

TEST(SearchTexts, EveryIndexedModelsTextsAreFoldedWithoutChangingTheIndex) {
    auto index = emptyDocument();
    plistDict* models = index->root()->child("Index");
    models->child("A-1")->SetString("Search", "iMac G3 Bondi");
    models->child("A-1")->SetString("ModelCode", "M5521");
    models->child("B-2")->SetString("Search", "Über");
    const QByteArray before = index->toBytes();

    const store::SearchTexts texts(*index);

    EXPECT_EQ(texts.index(), index.get());
    ASSERT_NE(texts.find("A-1"), nullptr);
    EXPECT_EQ(texts.find("A-1")->search, "imac g3 bondi");
    EXPECT_EQ(texts.find("A-1")->modelCode, "m5521");
    ASSERT_NE(texts.find("B-2"), nullptr);
    EXPECT_EQ(texts.find("B-2")->search, "über");
    EXPECT_EQ(texts.find("B-2")->modelCode, "");
    EXPECT_EQ(texts.find("C-3"), nullptr);
    EXPECT_EQ(index->toBytes(), before);
}

TEST(SearchTexts, AnIndexWithoutModelsGivesNoTexts) {
    auto index = emptyDocument();
    EXPECT_EQ(store::SearchTexts(*index).find("A-1"), nullptr);
}
