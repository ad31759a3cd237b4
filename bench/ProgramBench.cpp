#include "ProgramBench.h"

#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "app/SingleInstance.h"
#include "program/ConnectProgram.h"
#include "store/CatalogCategories.h"
#include "store/CatalogCipher.h"

int RunProgramBenchmarks(int argc, char** argv, const std::function<void()>& tidyUp) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Application application(argc, argv);
    app::SingleInstance instance;
    program::ConnectProgram(instance);
    InfoWindowMethods::CreateCatalogCipher();
    InfoWindowMethods::VXLoadAllCategories();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (tidyUp) {
        tidyUp();
    }
    return 0;
}
