// The two model sheets. WebEngine knows no "-apple-system-secondary-label": the light
// sheet uses a fixed grey in its place. The greys and link blues are the darkest (light) or
// lightest (dark) that read at 4.5:1 on the window and on its striped rows. Labels keep to
// one line, so that the label column is as wide as its longest label and the value column
// takes the rest of the page.
#include "specsheet/ModelSheets.h"

namespace specsheet {

// Supplies two style sheets, light and dark, as text to be completed before use. Both cover the
// same classes and elements, among them the specTable and specValue that other code here writes
// into the page, so a rule added or renamed in one needs its counterpart in the other. The font
// sizes are placeholders without a unit, so the text put in must bring one, such as "12px". Only
// h2 and credit take the large size, and modeltitle keeps its fixed 16px.
QString LightModelSheet() {
    // "font: caption" resets size and weight, so it has to stand before font-size and font-weight
    // in each rule. The link rules depend on order too: hover must follow link to bring back the
    // underline, and active comes last so that its colour wins. The Difference label class leaves
    // out the user-select line, so those labels can be selected while specDescription cannot.
    // historySource, historyLicense and credit are element names, hence no dot. The raw string
    // ends at the first closing parenthesis followed by a double quote, so no rule may contain
    // that pair.
    return QStringLiteral(R"(
.modeltitle { font: caption; font-size: 16px; font-weight: bold; }
.specTable { border-width: 0 0 0px 0px; border-style: none; border-spacing: 0; margin-bottom:20px; }
.versionTable { border-width: 1px; border-style: solid; border-spacing: 0; font: caption; font-size: %SmallFont%; position:relative; padding:10px; min-width:300px; border-radius: 12px; margin-bottom: 15px; border-color: #E6E6E6; background-color: white; }
.versionTableEntry { text-align: left; vertical-align:middle; min-width:95px; padding:5px; }
.specDescription { font: caption; font-size: %SmallFont%; font-weight: bold; text-align: right; vertical-align:top; max-width:300px; min-width:125px; padding:5px; width: 1%; white-space: nowrap; -webkit-user-select: none; }
.specDescriptionDifference { font: caption; font-size: %SmallFont%; font-weight: bold; text-align: right; vertical-align:top; max-width:300px; min-width:125px; padding:5px; width: 1%; white-space: nowrap; }
.specValue { font: caption; font-size: %SmallFont%; text-align: left; vertical-align:middle; min-width:100px; padding:5px; }
.specDifference { font: caption; font-size: %SmallFont%; text-align: left; vertical-align:middle; min-width:100px; padding:5px; }
.Tagline { font: caption; font-size: %SmallFont%; text-align: left; vertical-align:middle; min-width:100px; padding:5px; }
.specValueHistory { font: caption; font-size: %SmallFont%; text-align: left; vertical-align:middle; padding-left:20px; padding-right:20px; padding-top:0px; padding-bottom:5px; }
h2 { margin: 0 0 8px 14px; font: caption; font-size: %LargeFont%; font-weight: bold; text-transform: uppercase; color: #616161; }
historySource { margin: 0 0 5px 0px; font: caption; font-size: %SmallFont%; font-weight: bold; text-transform: uppercase; color: #616161; }
historyLicense { margin: 0 0 2px 0px; font: caption; font-size: %SmallFont%; font-weight: bold; color: #616161; }
credit { font: caption; font-size: %LargeFont%; font-weight: bold; color: #616161; }
.imgFloatLeft { float: left; margin-right: 4px; vertical-align: middle; }
.imgHistory { float: left; margin-right: 10px; margin-bottom: 10px; vertical-align: top; background-color: white; padding: 10px 10px 10px 10px; border-width: 1px; border-style: solid; border-radius: 12px; border-color: #DAD9D7; }
.imgHistoryBackground { float: left; margin-right: 10px; margin-bottom: 10px; vertical-align: top; background-color: white; border-width: 1px; border-style: solid; border-radius: 12px; border-color: #DAD9D7; }
.colorCircle { flex: none; display: inline-block; box-shadow:inset 0 0 4px rgba(0,0,0, 0.15); border-radius:100%; -webkit-border-radius: 100%; vertical-align: middle; margin-right: 5px; margin-bottom: 2px; border:1px solid rgba(0,0,0, 0.20); outline-width: 1px; outline-style: solid; outline-color: white; height:12px; width:12px; margin-left: 1px; }
a:link { text-decoration: none; color: #005FCC; }
a:hover { text-decoration: underline; }
a:active { color: #004FA8; }
)");
}

// Differs from the light sheet mainly in colours, and adds a :root rule that declares the dark
// scheme, so that parts the browser draws itself can follow it. The text rules set white
// themselves. The history images keep a white background here as well, with only the border
// darkened, so a picture with dark lines on a transparent ground stays readable.
QString DarkModelSheet() {
    // The border colour #3C3C432E has eight digits, the last two being opacity: 2E is 46 of 255,
    // about 18 percent. The colour circle is drawn 16px wide in both sheets, by different sums:
    // here 14px plus a 1px border on each side, in the light sheet 12px plus border plus a 1px
    // outline. An outline takes no room in the layout, which is why the light circle has a left
    // margin of 1px and this one has none.
    return QStringLiteral(R"(:root { color-scheme: dark; supported-color-schemes: dark; }
.modeltitle { color: #FFFFFF; font: caption; font-size: 16px; font-weight: bold; }
.specTable { color: #FFFFFF; border-width: 0 0 0px 0px; border-style: none; border-spacing: 0; margin-bottom:20px; }
.versionTable { color: #FFFFFF; border-width: 1px; border-style: solid; border-spacing: 0; font: caption; font-size: %SmallFont%; position:relative; padding:10px; min-width:300px; border-radius: 12px; margin-bottom: 15px; border-color: #3C3C432E; background-color: #555457; }
.versionTableEntry { color: #FFFFFF; text-align: left; vertical-align:middle; min-width:95px; padding:5px; }
.specDescription { color: #FFFFFF; font: caption; font-size: %SmallFont%; font-weight: bold; text-align: right; vertical-align:top; max-width:300px; min-width:125px; padding:5px; width: 1%; white-space: nowrap; -webkit-user-select: none; }
.specDescriptionDifference { color: #FFFFFF; font: caption; font-size: %SmallFont%; font-weight: bold; text-align: right; vertical-align:top; max-width:300px; min-width:125px; padding:5px; width: 1%; white-space: nowrap; }
.specValue { color: #FFFFFF; font: caption; font-size: %SmallFont%; text-align: left; vertical-align:middle; min-width:100px; padding:5px; }
.specDifference { color: #FFFFFF; font: caption; font-size: %SmallFont%; text-align: left; vertical-align:middle; min-width:100px; padding:5px; }
.Tagline { color: #FFFFFF; font: caption; font-size: %SmallFont%; text-align: left; vertical-align:middle; min-width:100px; padding:5px; }
.specValueHistory { color: #FFFFFF; font: caption; font-size: %SmallFont%; text-align: left; vertical-align:middle; padding-left:20px; padding-right:20px; padding-top:0px; padding-bottom:5px; }
h2 { color: #d5d5d5; margin: 0 0 8px 14px; font: caption; font-size: %LargeFont%; font-weight: bold; text-transform: uppercase; }
historySource { color: #FFFFFF; margin: 0 0 5px 0px; font: caption; font-size: %SmallFont%; font-weight: bold; text-transform: uppercase; }
historyLicense { color: #FFFFFF; margin: 0 0 2px 0px; font: caption; font-size: %SmallFont%; font-weight: bold; }
credit { color: #FFFFFF; font: caption; font-size: %LargeFont%; font-weight: bold; margin: 0 0 8px 14px; }
.imgFloatLeft { float: left; margin-right: 4px; vertical-align: middle; }
.imgHistory { float: left; margin-right: 10px; margin-bottom: 10px; vertical-align: top; background-color: white; padding: 10px 10px 10px 10px; border-width: 1px; border-style: solid; border-radius: 12px; border-color: #525153; }
.imgHistoryBackground { float: left; margin-right: 10px; margin-bottom: 10px; vertical-align: top; background-color: white; border-width: 1px; border-style: solid; border-radius: 12px; border-color: #525153; }
.colorCircle { flex: none; display: inline-block; box-shadow:inset 0 0 4px rgba(0,0,0, 0.15); border-radius:100%; -webkit-border-radius: 100%; vertical-align: middle; margin-right: 5px; margin-bottom: 2px; border:1px solid white; height:14px; width:14px; }
a:link { color: #6AB2FF; text-decoration: none; }
a:hover { text-decoration: underline; }
a:active { color: #8CC3FF; }
)");
}

}  // namespace specsheet
