#include "mainwindow/ModelListSeams.h"

namespace mainwindow {

ModelListSeams& modelListSeams() {
    static ModelListSeams seams;
    return seams;
}

}  // namespace mainwindow
