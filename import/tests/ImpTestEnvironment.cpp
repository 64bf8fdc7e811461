#include "base/core/rkDestructionManager.h"
#include "base/qt/product/rkProductInfo.h"

#include <gtest/gtest.h>

namespace {

// The import framework asks for the product by name: the tests run as the
// desktop product, where Open, Insert and Revert are all offered. Tests of
// the viewer's behaviour switch the name for their duration.
class ProductEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { rkBase::rkProductInfo::init("Quarex"); }
    // The singletons go as the program lets them go at its end, while the
    // application object still exists (the recent documents save themselves).
    void TearDown() override { rkBase::rkDestructionManager::instance().destroy_objects(); }
};

const auto* const s_environment = ::testing::AddGlobalTestEnvironment(new ProductEnvironment);

} // namespace
