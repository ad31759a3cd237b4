#include "compare/ComparisonStyles.h"

namespace compare {

namespace {

// Headings and links read at 4.5:1 on the panel and on the page around it.
struct Palette {
    const char* colorScheme;
    const char* body;
    const char* division;
    const char* divisionBorder;
    const char* text;
    const char* heading;
    const char* separator;
    const char* link;
    const char* linkActive;
    const char* circleSize;
    const char* circleBorder;
    const char* circleOutline;
    const char* circleMarginLeft;
};

constexpr Palette kLight{"light",
                         "#E8E8E8",
                         "#FEFFFE",
                         "1px solid #DAD9D7",
                         "#000000",
                         "#616161",
                         "rgba(0, 0, 0, 0.1)",
                         "#005FCC",
                         "#004FA8",
                         "12px",
                         "1px solid rgba(0, 0, 0, 0.20)",
                         "1px solid white",
                         "1px"};
constexpr Palette kDark{"dark",
                        "#393939",
                        "#383838",
                        "1px solid #B6B6B6",
                        "#FFFFFF",
                        "#d5d5d5",
                        "rgba(255, 255, 255, 0.1)",
                        "#6AB2FF",
                        "#8CC3FF",
                        "14px",
                        "1px solid white",
                        "none",
                        "0px"};

QString rootRule(bool dark) {
    const Palette& p = dark ? kDark : kLight;
    return QStringLiteral(
               ":root {\n  color-scheme: %1;\n  --bg-body: %2;\n  --bg-div: %3;\n"
               "  --border-div: %4;\n  --color-text: %5;\n  --color-h2: %6;\n"
               "  --color-separator: %7;\n  --color-link: %8;\n"
               "  --color-link-active: %9;\n")
               .arg(QLatin1String(p.colorScheme), QLatin1String(p.body), QLatin1String(p.division),
                    QLatin1String(p.divisionBorder), QLatin1String(p.text),
                    QLatin1String(p.heading), QLatin1String(p.separator), QLatin1String(p.link),
                    QLatin1String(p.linkActive)) +
           QStringLiteral(
               "  --circle-size: %1;\n  --circle-border: %2;\n"
               "  --circle-outline: %3;\n  --circle-margin-left: %4;\n")
               .arg(QLatin1String(p.circleSize), QLatin1String(p.circleBorder),
                    QLatin1String(p.circleOutline), QLatin1String(p.circleMarginLeft));
}

// The rules both sheets share, with the table rule's extra declaration.
QString sharedRules(const char* tableExtra) {
    return QStringLiteral(
               "body { background: var(--bg-body); }\n"
               "div { border: var(--border-div); border-radius: 12px; border-spacing: 0; "
               "width: 100%; box-sizing: border-box; background: var(--bg-div); }\n"
               ".specTable { border-spacing: 5px; border-width: 0 0 0px 0px; "
               "border-radius: 12px;%1 }\n"
               ".specDescription, .specDescriptionDifference { color: var(--color-text); "
               "font: caption; font-size: %SmallFont%; font-weight: bold; text-align: right; "
               "vertical-align: middle; max-width: 200px; min-width: 100px; padding: 5px; "
               "-webkit-user-select: none; }\n"
               ".colorCircle { flex: none; display: inline-block; box-shadow: inset 0 0 4px "
               "rgba(0, 0, 0, 0.15); vertical-align: middle; border-radius: 100%; "
               "-webkit-border-radius: 100%; margin-right: 5px; margin-bottom: 2px; "
               "width: var(--circle-size); height: var(--circle-size); border: "
               "var(--circle-border); outline: var(--circle-outline); margin-left: "
               "var(--circle-margin-left); }\n"
               ".line { width: calc(100% - 100px); left: 50px; height: 12px; border-bottom: 1px "
               "solid var(--color-separator); position: absolute; }\n"
               "h2 { color: var(--color-h2); margin: 0 0 8px 14px; font: caption; font-size: "
               "%LargeFont%; font-weight: bold; text-transform: uppercase; }\n"
               // Headings share one left edge and stay on one line, reaching over the
               // empty rest of their row; they never widen the first label column, so
               // every model's label column is alike and its labels wrap alike.
               "h2 { width: 0; white-space: nowrap; text-align: left; }\n"
               ".modeltitle { color: var(--color-text); font: caption; font-size: 18px; "
               "font-weight: bold; }\n"
               // Names break only at spaces. Other long words break inside their column only
               // where the view is too narrow for them (the page's script marks it) and on
               // paper, so that no column lies beyond the view or the page.
               ".modeltitle .word { white-space: nowrap; }\n"
               ".narrow .specTable td { overflow-wrap: anywhere; }\n"
               "@media print { .specTable td { overflow-wrap: anywhere; } }\n"
               ".imgFloatLeft { float: left; margin-right: 4px; vertical-align: middle; }\n"
               "a:link { text-decoration: none; color: var(--color-link); }\n"
               "a:hover { text-decoration: underline; }\n"
               "a:active { color: var(--color-link-active); }\n")
        .arg(QLatin1String(tableExtra));
}

// A differing value stands in a cell tinted with the accent colour.
QString tintedDifferenceRule() {
    return QStringLiteral(
        ".specDifference { color: var(--color-text); border-spacing: 0px; "
        "background-image: linear-gradient(135deg, rgba(var(--accent-rgb), 0.32) 0%, "
        "rgba(var(--accent-rgb), 0.22) 50%, rgba(var(--accent-rgb), 0.14) 100%); "
        "box-shadow: 0 4px 6px -1px rgba(0, 0, 0, 0.08), 0 2px 4px -1px "
        "rgba(0, 0, 0, 0.04), inset 0 1px 0 0 rgba(255, 255, 255, 0.1); "
        "backdrop-filter: blur(12px); -webkit-backdrop-filter: blur(12px); "
        "border: 1px solid rgba(var(--accent-rgb), 0.25); font: caption; "
        "font-size: %SmallFont%; border-collapse: collapse; text-align: left; "
        "vertical-align: middle; padding: 5px; border-radius: 12px; }\n");
}

// Paper is light: a page shown in the dark appearance prints in the light colours.
QString printedColoursRule(bool dark) {
    return dark ? QStringLiteral("@media print {\n") + rootRule(false) + QStringLiteral("}\n}\n")
                : QString();
}

QString rootRuleWithAccent(bool dark, const QString& accentParts) {
    return rootRule(dark) + QStringLiteral("  --accent-rgb: %1;\n}\n").arg(accentParts);
}

}  // namespace

QString CompareAllSpecificationsStyle(bool dark, const QString& accentParts) {
    return rootRuleWithAccent(dark, accentParts) + sharedRules(" border-style: none;") +
           QStringLiteral(
               ".specValue { color: var(--color-text); font: caption; font-size: %SmallFont%; "
               "text-align: left; vertical-align: middle; opacity: 0.8; padding: 5px; }\n") +
           tintedDifferenceRule() + printedColoursRule(dark);
}

QString CompareDifferencesOnlyStyle(bool dark) {
    return rootRule(dark) + QStringLiteral("}\n") + sharedRules("") +
           QStringLiteral(
               ".specDifference { color: var(--color-text); font: caption; font-size: "
               "%SmallFont%; text-align: left; vertical-align: middle; padding: 5px; }\n") +
           printedColoursRule(dark);
}

}  // namespace compare
