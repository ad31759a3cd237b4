#include "mainwindow/WarrantyCoverage.h"

#include "mymodels/LocaleDate.h"
#include "store/plistText.h"

namespace WarrantyCoverage {
namespace {

constexpr qint64 kNoticeSeconds = 2'592'000;

}  // namespace

Kind KindNamed(const QString& name) {
    if (plistText::EqualsIgnoringCase(name, QStringLiteral("In"))) {
        return Kind::In;
    }
    if (plistText::EqualsIgnoringCase(name, QStringLiteral("Leaving"))) {
        return Kind::Leaving;
    }
    if (plistText::EqualsIgnoringCase(name, QStringLiteral("Out"))) {
        return Kind::Out;
    }
    return Kind::None;
}

std::optional<QDateTime> CoverageEnd(const QString& endDateText) {
    const std::optional<QDate> lastDay = mymodels::ParseLocaleDate(endDateText);
    if (!lastDay) {
        return std::nullopt;
    }
    return lastDay->addDays(1).startOfDay();
}

bool Listed(Kind kind, const std::optional<QDateTime>& end, const QDateTime& now,
            const std::function<bool()>& recurring) {
    const qint64 current = now.toSecsSinceEpoch();
    const std::optional<qint64> ends =
        end ? std::optional<qint64>(end->toSecsSinceEpoch()) : std::nullopt;
    switch (kind) {
        case Kind::In:
            return (ends && *ends > current) || recurring();
        case Kind::Leaving:
            return ends && *ends - kNoticeSeconds < current && current < *ends && !recurring();
        case Kind::Out:
            return ends && current > *ends && !recurring();
        case Kind::None:
            return false;
    }
    return false;
}

}  // namespace WarrantyCoverage
