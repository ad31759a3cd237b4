#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

#include "catalogtool/CatalogBuilder.h"
#include "catalogtool/CatalogCheck.h"
#include "catalogtool/CatalogDepth.h"
#include "catalogtool/DataTables.h"
#include "store/VXError.h"

namespace {

constexpr const char* kUsage =
    "usage: catalogtool build SOURCE_DIR OUT_RESOURCES_DIR\n"
    "       catalogtool decipher FILE\n"
    "       catalogtool check RESOURCES_DIR SOURCE_DIR [YYYY-MM-DD]\n"
    "       catalogtool depth RESOURCES_DIR\n";

int run(const QStringList& arguments, QTextStream& out) {
    const QString command = arguments.value(1);
    if (command == QLatin1String("build") && arguments.size() == 4) {
        catalogtool::CatalogBuilder builder(arguments[2]);
        builder.read();
        builder.write(arguments[3]);
        out << "catalogtool: " << builder.modelCount() << " models written to " << arguments[3]
            << '\n';
        return 0;
    }
    if (command == QLatin1String("decipher") && arguments.size() == 3) {
        catalogtool::decipherFile(arguments[2], out);
        return 0;
    }
    if (command == QLatin1String("check") && (arguments.size() == 4 || arguments.size() == 5)) {
        // Statuses are judged on the day the sources record as their last review, never on
        // the calendar; a later day given names the statuses that have moved since.
        const QDate reviewed = catalogtool::readReviewDay(arguments[3]);
        const QDate reference =
            arguments.size() == 5 ? QDate::fromString(arguments[4], Qt::ISODate) : reviewed;
        if (!reference.isValid()) {
            QTextStream(stderr) << "catalogtool: " << arguments[4] << " is not a YYYY-MM-DD date\n";
            return 2;
        }
        const bool passed = catalogtool::checkResources(arguments[2], reference, out);
        out << "Statuses last reviewed on\t" << reviewed.toString(Qt::ISODate) << '\n';
        return passed ? 0 : 1;
    }
    if (command == QLatin1String("depth") && arguments.size() == 3) {
        catalogtool::printDepth(catalogtool::measureDepth(arguments[2]), out);
        return 0;
    }
    QTextStream(stderr) << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    try {
        return run(QCoreApplication::arguments(), out);
    } catch (const VXError& error) {
        out.flush();
        QTextStream(stderr) << "catalogtool: " << error.message() << '\n';
        return 1;
    }
}
