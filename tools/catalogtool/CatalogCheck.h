#pragma once

#include <QString>
#include <QTextStream>

namespace catalogtool {

// Opens the documents of a Resources folder as the program does, reports whether the
// catalog carries this build's identity value and prints the model count of every
// category. Returns whether the catalog would be accepted.
bool checkResources(const QString& resourcesFolder, QTextStream& out);

// Prints every line of a file deciphered. Raises VXError naming the first bad line.
void decipherFile(const QString& path, QTextStream& out);

}  // namespace catalogtool
