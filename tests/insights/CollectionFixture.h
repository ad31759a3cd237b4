#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "insights/ChartText.h"
#include "insights/CollectionSources.h"
#include "store/plist.h"

namespace test {

// A small My Models document, search cache and catalog built in memory for the cards.
class CollectionFixture {
  public:
    CollectionFixture();

    // An entry; a missing key stays missing.
    struct Entry {
        std::optional<QString> modelUUID = std::nullopt;
        std::optional<QString> color = std::nullopt;
        std::optional<QString> condition = std::nullopt;
        bool archived = false;
    };
    CollectionFixture& addEntry(const Entry& entry);
    // A search-cache record; empty fields are left out.
    CollectionFixture& addModel(const QString& uuid, const QString& type, const QString& year,
                                const QString& family);
    CollectionFixture& addColor(const QString& id, const QString& name, const QString& value);
    CollectionFixture& addCondition(const QString& id, const QString& name,
                                    const QString& colorName);

    insights::CollectionSources sources() const;
    plistDict* entry(qint64 n) const;

    // Hands the documents to the program: My Models, App().search and App().database.
    void install();

    std::unique_ptr<plist> myModels;
    std::unique_ptr<plist> search;
    std::unique_ptr<plist> catalog;
};

// Fixed text figures: every character is half the font's size wide, the line height is
// 1.2 times the size (18 for the 15-point year font), the ascent 0.8 times.
class FixedMetrics : public insights::TextMetrics {
  public:
    qreal width(const QString& text, insights::FontSpec font) const override;
    qreal lineHeight(insights::FontSpec font) const override;
    qreal ascent(insights::FontSpec font) const override;
};

}  // namespace test
