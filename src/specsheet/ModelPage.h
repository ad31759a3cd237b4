#pragma once

#include <QString>
#include <initializer_list>
#include <optional>

class plistDict;

namespace specsheet {

// The model a page is written for, and the conditions the layouts test. Nothing here
// changes the catalog; the preferences read for units and currency store their defaults.
class ModelPage {
  public:
    ModelPage(const QString& category, qint64 index, const plistDict& record)
        : category_(category), index_(index), record_(record) {}

    const QString& category() const { return category_; }
    qint64 index() const { return index_; }
    const plistDict& record() const { return record_; }

    // The category key is one of the keys (ignoring case).
    bool categoryIsOneOf(std::initializer_list<const char*> keys) const;
    // The record holds the key, whatever its value.
    bool has(const QString& key) const;
    // The field's text equals the literal, ignoring case; a missing field reads as empty.
    bool fieldIs(const QString& key, const QString& literal) const;
    // The field reads as the empty text (missing or empty).
    bool fieldIsEmpty(const QString& key) const;
    // ModelName holds the literal, ignoring case.
    bool nameContains(const QString& literal) const;

    // The units rule: the US key when the preference "Units" (default "US") is "US",
    // else the metric key. The preference is read once per page.
    QString units(const QString& usKey, const QString& metricKey) const;
    // The key of the initial price in the user's currency, or the empty text.
    QString priceKey() const;

  private:
    QString category_;
    qint64 index_;
    const plistDict& record_;
    mutable std::optional<bool> usUnits_;
};

}  // namespace specsheet
