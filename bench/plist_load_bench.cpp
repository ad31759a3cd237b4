// Loading a 20 MB catalog-shaped property list: our reader beside libplist's XML parser,
// on the same generated file in the same run. Freeing a tree is no part of a load: the
// program keeps what it loads.
#include <benchmark/benchmark.h>
#include <plist/plist.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "store/plist.h"

namespace {

constexpr qint64 kTargetBytes = 20 * 1024 * 1024;

void writeModel(QByteArray& out, int category, int model) {
    const QByteArray id = QByteArray::number(category) + "-" + QByteArray::number(model);
    out += "\t\t<dict>\n";
    out += "\t\t\t<key>ModelName</key>\n\t\t\t<string>Model " + id + " &amp; friends</string>\n";
    out += "\t\t\t<key>UUID</key>\n\t\t\t<string>" + QByteArray(32, 'A' + (model % 26)) +
           "</string>\n";
    out += "\t\t\t<key>Introduction</key>\n\t\t\t<date>2019-06-0" +
           QByteArray::number(model % 9 + 1) + "T09:00:00Z</date>\n";
    for (int field = 0; field < 30; ++field) {
        out += "\t\t\t<key>Spec" + QByteArray::number(field) + "</key>\n";
        switch (field % 4) {
            case 0:
                out +=
                    "\t\t\t<string>Value " + QByteArray::number(field * model) + " GHz</string>\n";
                break;
            case 1:
                out +=
                    "\t\t\t<integer>" + QByteArray::number(field * 1000 + model) + "</integer>\n";
                break;
            case 2:
                out +=
                    "\t\t\t<real>" + QByteArray::number(field / 7.0 + model, 'g', 17) + "</real>\n";
                break;
            default:
                out += model % 2 ? "\t\t\t<true/>\n" : "\t\t\t<false/>\n";
        }
    }
    out += "\t\t\t<key>Notes</key>\n\t\t\t<string>First line\nsecond line of " + id + "</string>\n";
    out +=
        "\t\t\t<key>Ports</key>\n\t\t\t<array>\n\t\t\t\t<string>USB-C</string>\n"
        "\t\t\t\t<string>HDMI</string>\n\t\t\t</array>\n";
    out += "\t\t</dict>\n";
}

QByteArray generateCatalog() {
    QByteArray out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    out.reserve(kTargetBytes + (1 << 20));
    for (int category = 0; out.size() < kTargetBytes; ++category) {
        out += "\t<key>Category" + QByteArray::number(category) + "</key>\n\t<array>\n";
        for (int model = 0; model < 200; ++model) {
            writeModel(out, category, model);
        }
        out += "\t</array>\n";
    }
    out += "</dict>\n</plist>\n";
    return out;
}

class CatalogFile {
  public:
    CatalogFile() : path_(folder_.path() + "/catalog.plist") {
        const QByteArray content = generateCatalog();
        size_ = content.size();
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            std::abort();
        }
    }
    const QString& path() const { return path_; }
    qint64 size() const { return size_; }

  private:
    QTemporaryDir folder_;
    QString path_;
    qint64 size_ = 0;
};

const CatalogFile& catalog() {
    static const CatalogFile file;
    return file;
}

void BM_StoreLoad(benchmark::State& state) {
    const CatalogFile& file = catalog();
    for (auto _ : state) {
        auto document = std::make_unique<plist>(file.path());
        benchmark::DoNotOptimize(document->root()->count());
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_StoreLoad)->Unit(benchmark::kMillisecond);

void BM_LibplistXmlParse(benchmark::State& state) {
    const CatalogFile& file = catalog();
    for (auto _ : state) {
        QFile input(file.path());
        input.open(QIODevice::ReadOnly);
        const QByteArray content = input.readAll();
        plist_t tree = nullptr;
        plist_from_xml(content.constData(), static_cast<uint32_t>(content.size()), &tree);
        benchmark::DoNotOptimize(tree);
        state.PauseTiming();
        plist_free(tree);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_LibplistXmlParse)->Unit(benchmark::kMillisecond);

void BM_StoreSave(benchmark::State& state) {
    const CatalogFile& file = catalog();
    plist document(file.path());
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.Save());
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
