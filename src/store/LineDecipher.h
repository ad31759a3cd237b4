#pragma once

#include <QString>
#include <functional>

namespace InfoWindowMethods {

// File names of the two catalog documents whose every line is stored enciphered.
inline constexpr char ProductionDBXML[] = "CoreCollection.data";
inline constexpr char ProductionSCXML[] = "mdcache.data";

}  // namespace InfoWindowMethods

namespace store {

// Turns one stored line of an enciphered catalog file into its plain line. May throw
// VXError; the error reaches whoever opened the document.
using LineDecipher = std::function<QString(const QString& line)>;

// The catalog library registers its decipher routine here before any catalog document
// is opened. Opening an enciphered document with none registered throws VXError.
void setLineDecipher(LineDecipher decipher);
QString decipherLine(const QString& line);

// True when the file's name is one of the enciphered catalog files (case ignored).
bool isEncipheredFile(const QString& path);

}  // namespace store
