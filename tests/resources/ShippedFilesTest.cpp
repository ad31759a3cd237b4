// The symbols, segment definitions, chimes and the System Profiler template that the
// build ships are files the program can use.
#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>

#include "support/TestEnvironment.h"

namespace {

QString resources() {
    return test::TestEnvironment::buildResources();
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Symbols, EveryNameTheProgramAsksForIsAValidSvg) {
    QStringList names = {"calendar",
                         "person.text.rectangle",
                         "desktopcomputer",
                         "opticaldisc",
                         "paintpalette",
                         "checkmark.seal",
                         "cpu",
                         "checkmark.circle.fill",
                         "x.circle.fill",
                         "questionmark.circle",
                         "gear",
                         "sidebar.left",
                         "tag",
                         "icloud",
                         "chart.bar",
                         "rectangle.stack.badge.plus",
                         "gearshape.arrow.trianglehead.2.clockwise.rotate.90",
                         "AddButtonTemplate",
                         "RemoveButtonTemplate",
                         "NSImageNameAddTemplate",
                         "NSImageNameRemoveTemplate",
                         "BackTemplate",
                         "ForwardTemplate",
                         "DonateTemplate",
                         "ArchiveTemplate"};
    for (int score = 0; score <= 15; ++score) {
        names.append(QString::number(score) + ".square.fill");
    }
    for (const QString& name : names) {
        EXPECT_TRUE(QFileInfo::exists(resources() + "/Symbols/" + name + ".svg"))
            << name.toStdString();
    }
    const QDir folder(resources() + "/Symbols");
    for (const QString& file : folder.entryList({"*.svg"}, QDir::Files)) {
        QSvgRenderer renderer(folder.filePath(file));
        EXPECT_TRUE(renderer.isValid()) << file.toStdString();
        EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 24, 24)) << file.toStdString();
    }
}

// The captions of a segment definition, read the way the model window reads them.
QStringList captions(const QDomDocument& document) {
    QStringList result;
    const QDomElement array = document.documentElement().firstChildElement("array");
    for (QDomElement dict = array.firstChildElement("dict"); !dict.isNull();
         dict = dict.nextSiblingElement("dict")) {
        const QDomElement key = dict.firstChildElement("key");
        if (key.text() == "Title" && key.nextSiblingElement().tagName() == "string") {
            result.append(key.nextSiblingElement().text());
        }
    }
    return result;
}

TEST(SegmentDefinitions, EveryFileListsGeneralFirstAndHistoryLast) {
    const QDir folder(resources() + "/Templates");
    const QStringList files = folder.entryList({"*.xml"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(file.endsWith("-ipad.xml"));
        QDomDocument document;
        ASSERT_TRUE(document.setContent(contents(folder.filePath(file))));
        EXPECT_EQ(document.documentElement().tagName(), "plist");
        const QStringList titles = captions(document);
        ASSERT_GE(titles.size(), 2);
        EXPECT_EQ(titles.first(), "General");
        EXPECT_EQ(titles.last(), "History");
    }
    for (const char* known : {"spectemplate-airpods-ipad.xml", "spectemplate-airtag-ipad.xml",
                              "spectemplate-software-proapps-ipad.xml"}) {
        EXPECT_TRUE(files.contains(known)) << known;
    }
}

TEST(Chimes, EveryChimeIsAShortMpeg4AudioFile) {
    const QDir folder(resources() + "/Chimes");
    const QStringList files = folder.entryList({"*.m4a"}, QDir::Files);
    for (const char* name : {"chime-classic.m4a", "chime-modern.m4a", "death-classic.m4a"}) {
        EXPECT_TRUE(files.contains(name)) << name;
    }
    for (const QString& file : files) {
        const QByteArray data = contents(folder.filePath(file));
        EXPECT_EQ(data.mid(4, 4), "ftyp") << file.toStdString();
        EXPECT_LT(data.size(), 100 * 1024) << file.toStdString();
    }
}

TEST(SystemProfileTemplate, ItsFirstEmptyArrayIsTheValueOfSystemProfile) {
    const QByteArray text = contents(resources() + "/system_profile_template.plist");
    QDomDocument document;
    ASSERT_TRUE(document.setContent(text));
    const QDomElement root = document.documentElement().firstChildElement("dict");
    const QDomElement key = root.firstChildElement("key");
    EXPECT_EQ(key.text(), "SystemProfile");
    const QDomElement value = key.nextSiblingElement();
    EXPECT_EQ(value.tagName(), "array");
    EXPECT_FALSE(value.hasChildNodes());
    const qsizetype first = text.toLower().indexOf("<array/>");
    ASSERT_GE(first, 0);
    EXPECT_GT(first, text.indexOf("<key>SystemProfile</key>"));
    EXPECT_EQ(text.indexOf("<array/>", first + 1), -1);
}

}  // namespace
