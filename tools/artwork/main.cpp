// vx_artwork: draws the pictures, symbols, chimes and segment definitions of resources/.
#include <QCommandLineParser>
#include <QGuiApplication>

#include "ArtworkGenerator.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Draws every picture, symbol, chime and segment definition of the resources from "
        "the catalog sources.");
    parser.addHelpOption();
    parser.addPositionalArgument("catalog", "Catalog source folders (models/ and data/).",
                                 "[catalog...]");
    const QCommandLineOption resources("resources", "The resources folder to write into.",
                                       "folder");
    const QCommandLineOption packaging("packaging", "The packaging folder for the app icons.",
                                       "folder");
    const QCommandLineOption sheet("contact-sheet", "Also write a contact sheet PNG.", "file");
    const QCommandLineOption noChimes("no-chimes", "Leave the chimes as they are.");
    const QCommandLineOption prune("prune",
                                   "Remove model pictures that no catalog names any more.");
    parser.addOptions({resources, packaging, sheet, noChimes, prune});
    parser.process(application);
    if (!parser.isSet(resources)) {
        parser.showHelp(2);
    }
    artwork::GeneratorOptions options;
    options.resources = parser.value(resources);
    options.packaging = parser.value(packaging);
    options.catalogs = parser.positionalArguments();
    options.contactSheet = parser.value(sheet);
    options.chimes = !parser.isSet(noChimes);
    options.prune = parser.isSet(prune);
    return artwork::ArtworkGenerator(options).run();
}
