// A small program for the dynamic loader's tests. It starts as a program of
// the system does (application object, product information), runs the loader
// on its own folder and says what happened: the probe modules loaded (also
// when the loader ends the process, from an exit handler) and, when it gets
// that far, the loader's report and "started".
#include "utilities/DynamicLoader.h"

#include "base/qt/product/rkProductInfo.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

void reportProbes()
{
    for (const char* name : {"a", "b", "c"})
        if (qEnvironmentVariableIsSet((std::string("NQ_LOADER_PROBE_") + name).c_str()))
            std::cout << "probe " << name << " loaded" << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    rkBase::rkProductInfo::instance().init("Kestrane", "QuarexUnitTests", 1, 2, 3, "2016-05-17");
    std::atexit(reportProbes);
    nquarex::utilities::DynamicLoader::instance().dynamic_loader();
    nquarex::utilities::DynamicLoader::const_instance().write_to_log(std::cout);
    std::cout << "started" << std::endl;
    return 0;
}
