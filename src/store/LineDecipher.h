#pragma once

#include <QByteArrayView>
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
// The decipher of one load: stored line bytes in, plain line bytes out, valid until its
// next call. One load's lines all go through one session, on the loading thread.
using LineDecipherSession = std::function<QByteArrayView(QByteArrayView line)>;
using LineDecipherSessions = std::function<LineDecipherSession()>;

// The catalog library registers its decipher before any catalog document is opened: as a
// maker of sessions, or as a routine that every line goes through as text. Opening an
// enciphered document with none registered throws VXError.
void setLineDecipher(LineDecipher decipher);
void setLineDecipherSessions(LineDecipherSessions sessions);
LineDecipherSession newLineDecipherSession();

// True when the file's name is one of the enciphered catalog files (case ignored).
bool isEncipheredFile(const QString& path);

}  // namespace store
