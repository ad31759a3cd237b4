#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "kit/HTMLEngine.h"

namespace kit {

// The web engine module beside the program, loaded and set up with the link schemes on
// the first call and kept for the rest of the run.
struct HTMLEngineModule {
    CreateHTMLEngine create = nullptr;
    // Why the module could not be loaded, when create is null.
    QString error;
};

const HTMLEngineModule& htmlEngineModule(const QList<QByteArray>& linkSchemes);

}  // namespace kit
