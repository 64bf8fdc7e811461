#include "base/qt/product/rkProductInfo.h"

#include <gtest/gtest.h>

namespace {

// The frame names its log file, window icon and failure texts after the
// product: the tests run as the viewer program does.
class ProductEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { rkBase::rkProductInfo::init("QuarexViewer"); }
};

const auto* const s_environment = ::testing::AddGlobalTestEnvironment(new ProductEnvironment);

} // namespace
