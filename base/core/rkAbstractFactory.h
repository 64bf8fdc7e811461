#pragma once

#include <string>

// The common base of every factory class of the system. It holds nothing;
// constructing one makes sure that the factory manager exists, so that the
// manager is handed to the ordered destruction before the first factory is
// complete. The keyed registry of each factory class is rkFactoryRegistry.
class rkAbstractFactory
{
public:
    rkAbstractFactory(const rkAbstractFactory&) { }
    rkAbstractFactory& operator=(const rkAbstractFactory&) { return *this; }
    virtual ~rkAbstractFactory();

protected:
    rkAbstractFactory();

    // The errors of every registry, as std::runtime_error; factoryName is
    // the unqualified class name of the factory class.
    [[noreturn]] static void throwDuplicateProduct(const std::string& name, const char* factoryName);
    [[noreturn]] static void throwUnknownProduct(const std::string& name, const char* factoryName);
    [[noreturn]] static void throwNoFactories();
};
