// A serial number typed into the search field lists the shipped catalog's model whose
// configuration codes hold the serial's ending.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "ModelListFixture.h"
#include "import/SerialNumberMatch.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "support/FixtureCatalog.h"
#include "support/TestEnvironment.h"

namespace {

class SerialSearchTest : public test::ModelListFixture {
  protected:
    void SetUp() override {
        ModelListFixture::SetUp();
        setLastList("Categories");
        loadAllModels();
        window->MainToolbar->SearchFieldEnabled(true);
    }

    void loadAllModels() {
        for (int row = 0; row < window->clist->rowCount(); ++row) {
            if (window->clist->cell(row, 0) == "All Models") {
                window->clist->setSelectedRow(row);
            }
        }
        ASSERT_TRUE(test::waitUntil([&] {
            return window->itemwheel->isHidden() && !window->UpdateCategories->isActive() &&
                   list().rowCount() > 0;
        }));
    }

    QStringList typed(const QString& serial) {
        window->MainToolbar->SearchField->clear();
        QTest::keyClicks(window->MainToolbar->SearchField, serial);
        return column(0);
    }

    // The name of the Mac model with this UUID.
    QString macName(const QString& uuid) const {
        for (const char* family :
             {"MacBooks", "MacBookAir", "MacBookPros", "iMacs", "Macminis", "MacPros", "Xserves"}) {
            plistDict* models = catalog.database()->root()->child(family);
            for (qint64 i = 0; i < models->count(); ++i) {
                if (models->index(i)->GetValueNoDefault("UUID") == uuid) {
                    return models->index(i)->GetValueNoDefault("ModelName");
                }
            }
        }
        return {};
    }

    test::FixtureCatalog catalog{test::TestEnvironment::buildResources()};
};

TEST_F(SerialSearchTest, ElevenAndTwelveCharacterSerialsListTheirModel) {
    const struct {
        const char* serial;
        const char* model;
    } cases[] = {
        {"W89501235PE", "iMac (27-inch, Late 2009)"},
        {"w89501235pe", "iMac (27-inch, Late 2009)"},
        {"C02J81FZDKQ2", "MacBook Pro (Retina, 15-inch, Mid 2012)"},
    };
    for (const auto& [serial, model] : cases) {
        EXPECT_EQ(typed(serial), QStringList{model}) << serial;
    }
}

// Sample serial numbers of Intel Mac model identifiers, one per identifier, as the public
// table of serial-number endings gives them: the search lists the model of that identifier
// alone, and an import recognises the same model.
TEST_F(SerialSearchTest, PublishedSampleSerialsFindTheirModelInSearchAndImport) {
    const struct {
        const char* serial;
        const char* model;
    } cases[] = {
        {"W80A041AU9B", "MacBook (13-inch)"},                         // MacBook1,1
        {"C02Q1HACG940", "MacBook Air (13-inch, 2015–2017)"},         // MacBookAir7,2
        {"C02SNHACG8WN", "MacBook Pro (Retina, 15-inch, Mid 2015)"},  // MacBookPro11,4
        {"C02CW3CTMD6T", "MacBook Pro (16-inch, 2019)"},              // MacBookPro16,4
        {"C02JB041DNCW", "iMac (27-inch, Late 2012)"},                // iMac13,2
        {"D25LHACKF8J3", "iMac (21.5-inch, Late 2013)"},              // iMac14,3
        {"C07GWHACDKDJ", "Mac mini (Mid 2011)"},                      // Macmini5,3
        {"F5KLA770F9VM", "Mac Pro (Late 2013)"},                      // MacPro6,1
        {"CK933YJ16HS", "Xserve (Early 2009)"},                       // Xserve3,1
        // "THY" also lies inside a 2016 MacBook's code "GTHY": only whole codes count.
        {"W8629HACTHY", "MacBook Pro (17-inch)"},  // MacBookPro1,2
    };
    const importing::SerialNumberMatcher matcher(catalog.database(), catalog.search());
    for (const auto& [serial, model] : cases) {
        EXPECT_EQ(typed(serial), QStringList{model}) << serial;
        EXPECT_EQ(macName(matcher.AddBySerialNumber(serial)), model) << serial;
    }
}

TEST_F(SerialSearchTest, ASerialOfAnotherLengthOrUnknownEndingListsNothing) {
    for (const char* serial : {"W8950125PE", "C02J81FZDKQ2X", "C02J81FZZZZ9"}) {
        EXPECT_TRUE(typed(serial).isEmpty()) << serial;
    }
}

}  // namespace
