#include "base/qt/rkProductInfo.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using rkBase::rkProductInfo;

TEST(ProductInfo, InitFillsTheRecordAndNamesTheApplication)
{
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    rkProductInfo& info = rkProductInfo::instance();
    EXPECT_EQ(&info, &rkProductInfo::const_instance());

    info.init("RKX", "QuarexViewer", 2016, 2, 2, "May 13 2016 @ 15:47:37");
    EXPECT_EQ(rkProductInfo::const_instance().product_name(), "QuarexViewer");
    EXPECT_EQ(info.organization_name(), "RKX");
    EXPECT_EQ(info.version_number(), "2016.2.2");
    EXPECT_EQ(info.build_date(), "May 13 2016 @ 15:47:37");
    EXPECT_EQ(info.major_version(), 2016u);
    EXPECT_EQ(info.minor_version(), 2u);
    EXPECT_EQ(info.micro_version(), 2u);
    EXPECT_EQ(QCoreApplication::organizationName(), "RKX");
    EXPECT_EQ(QCoreApplication::applicationName(), "QuarexViewer2016");

    info.init("", "", 0, 0, 0, "");
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
}

} // namespace
