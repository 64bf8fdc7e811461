#include "base/qt/product/rkProductInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using rkBase::rkProductInfo;

// Hands the product information to the destruction manager's action, as the
// end of a program run does, so that the next access builds a fresh record.
void tearDownProductInfo()
{
    // Owned by the destruction manager once made.
    auto* destructor = new rkBase::TrkDestructor<rkProductInfo>(nullptr);
    destructor->destroy();
}

// init() renames the application; the other tests of this executable expect
// the names the test main gave it.
class ProductInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_organisation = QCoreApplication::organizationName();
        m_domain = QCoreApplication::organizationDomain();
        m_application = QCoreApplication::applicationName();
        m_version = QCoreApplication::applicationVersion();
        tearDownProductInfo();
    }
    void TearDown() override
    {
        tearDownProductInfo();
        QCoreApplication::setOrganizationName(m_organisation);
        QCoreApplication::setOrganizationDomain(m_domain);
        QCoreApplication::setApplicationName(m_application);
        QCoreApplication::setApplicationVersion(m_version);
    }

private:
    QString m_organisation;
    QString m_domain;
    QString m_application;
    QString m_version;
};

TEST_F(ProductInfoTest, FreshRecordIsEmptyAndOneInstanceServesBothAccessors)
{
    const rkProductInfo& info = rkProductInfo::const_instance();
    EXPECT_EQ(&info, &rkProductInfo::instance());
    EXPECT_EQ(info.organization_name(), "");
    EXPECT_EQ(info.product_name(), "");
    EXPECT_EQ(info.version_number(), "");
    EXPECT_EQ(info.build_date(), "");
    EXPECT_EQ(info.build_number(), "");
    EXPECT_EQ(info.marketing_name(), "");
    EXPECT_EQ(info.major_version(), 0u);
    EXPECT_EQ(info.minor_version(), 0u);
    EXPECT_EQ(info.micro_version(), 0u);
}

TEST_F(ProductInfoTest, InitFillsTheRecordAndNamesTheApplication)
{
    rkProductInfo& info = rkProductInfo::instance();
    info.init("RKX", "QuarexViewer", 2016, 2, 2, "May 13 2016 @ 15:47:37");

    EXPECT_EQ(info.organization_name(), "RKX");
    EXPECT_EQ(info.product_name(), "QuarexViewer");
    EXPECT_EQ(info.version_number(), "2016.2.2");
    EXPECT_EQ(info.build_date(), "May 13 2016 @ 15:47:37");
    EXPECT_EQ(info.build_number(), "16946");
    EXPECT_EQ(info.marketing_name(), "QuarexViewer2016.2");
    EXPECT_EQ(info.major_version(), 2016u);
    EXPECT_EQ(info.minor_version(), 2u);
    EXPECT_EQ(info.micro_version(), 2u);

    EXPECT_EQ(QCoreApplication::organizationName(), "RKX");
    EXPECT_FALSE(QCoreApplication::organizationDomain().isEmpty());
    EXPECT_EQ(QCoreApplication::applicationName(), "QuarexViewer2016");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "2016.2.2/16946");
}

TEST_F(ProductInfoTest, MarketingNameFollowsTheBuildNotTheArguments)
{
    rkProductInfo& info = rkProductInfo::instance();
    info.init("Other", "FieldQuarex", 3, 7, 1, "");
    EXPECT_EQ(info.version_number(), "3.7.1");
    EXPECT_EQ(info.marketing_name(), "FieldQuarex2016.2");
    EXPECT_EQ(QCoreApplication::applicationName(), "FieldQuarex3");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "3.7.1/16946");
}

TEST_F(ProductInfoTest, MicroVersionKeepsItsSignWhenWidened)
{
    rkProductInfo& info = rkProductInfo::instance();
    info.init("RKX", "QuarexViewer", 1, 0, static_cast<char>(-1), "");
    EXPECT_EQ(info.micro_version(), 4294967295u);
    EXPECT_EQ(info.version_number(), "1.0.4294967295");
}

TEST_F(ProductInfoTest, ShortInitUsesTheBuildValues)
{
    rkProductInfo::init("QuarexViewer");
    const rkProductInfo& info = rkProductInfo::const_instance();
    EXPECT_EQ(info.organization_name(), "RKX");
    EXPECT_EQ(info.product_name(), "QuarexViewer");
    EXPECT_EQ(info.version_number(), "2016.2.2");
    EXPECT_EQ(info.build_number(), "16946");
    // The compilation date and time, joined as in "May 13 2016 @ 15:47:37".
    const QRegularExpression dateForm(
        QStringLiteral("^[A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} @ [0-9]{2}:[0-9]{2}:[0-9]{2}$"));
    EXPECT_TRUE(dateForm.match(QString::fromStdString(info.build_date())).hasMatch()) << info.build_date();
    EXPECT_EQ(QCoreApplication::applicationName(), "QuarexViewer2016");
}

TEST_F(ProductInfoTest, TearDownEmptiesTheHolderAndALaterAccessStartsAfresh)
{
    rkProductInfo::instance().init("RKX", "QuarexViewer", 2016, 2, 2, "today");
    tearDownProductInfo();
    // A second run finds the holder empty and does nothing.
    tearDownProductInfo();
    EXPECT_EQ(rkProductInfo::const_instance().product_name(), "");
    EXPECT_EQ(rkProductInfo::const_instance().major_version(), 0u);
}

struct VersionCase
{
    const char* other;
    bool newer;
};

void PrintTo(const VersionCase& c, std::ostream* os)
{
    *os << '"' << c.other << '"';
}

class OtherVersionTest : public ProductInfoTest, public ::testing::WithParamInterface<VersionCase>
{
};

TEST_P(OtherVersionTest, ComparesMajorMinorMicroThenBuild)
{
    rkProductInfo& info = rkProductInfo::instance();
    info.init("RKX", "QuarexViewer", 2016, 2, 2, "");
    EXPECT_EQ(info.other_version_is_newer(QString::fromLatin1(GetParam().other)), GetParam().newer)
        << GetParam().other;
}

INSTANTIATE_TEST_SUITE_P(ProductInfo, OtherVersionTest,
    ::testing::Values(VersionCase {"2016.2.2.16947", true}, VersionCase {"2016.2.2.16946", false},
        VersionCase {"2016.2.2.100", false}, VersionCase {"2016.3.0.1", true},
        VersionCase {"2017.0.0.0", true}, VersionCase {"2015.9.9.99999", false},
        VersionCase {"2016.1.9.99999", false}, VersionCase {"2016.2.3.0", true},
        VersionCase {"2016.2.1.99999", false},
        // Not four parts, or parts that are not numbers: never newer.
        VersionCase {"2016.2", false}, VersionCase {"2016.2.2.16947.1", false},
        VersionCase {"2016.x.2.16947", false}, VersionCase {"2016.2.2.", false}, VersionCase {"", false},
        VersionCase {"2016.2.2.abc", false}));

TEST_F(ProductInfoTest, NoBuildOfAFreshRecordIsEverOlder)
{
    // Before init the record has no build number; the comparison of the
    // builds cannot be made and the other version is not newer.
    EXPECT_FALSE(rkProductInfo::const_instance().other_version_is_newer("0.0.0.99"));
    // A later major version is newer without looking at the builds.
    EXPECT_TRUE(rkProductInfo::const_instance().other_version_is_newer("1.0.0.0"));
}

TEST_F(ProductInfoTest, WriteToLogOfAFreshRecordHasEmptyValues)
{
    std::ostringstream log;
    rkProductInfo::instance().write_to_log(log);
    EXPECT_EQ(log.str(),
        "\n"
        "******************************************\n"
        "**                                      **\n"
        "**         Product Information          **\n"
        "**                                      **\n"
        "******************************************\n"
        "Product name           : \n"
        "Version number         : \n"
        "Marketing name         : \n"
        "Build date             : \n"
        "Build number           : \n");
}

TEST_F(ProductInfoTest, WriteToLogListsTheProduct)
{
    rkProductInfo& info = rkProductInfo::instance();
    info.init("RKX", "QuarexViewer", 2016, 2, 2, "May 13 2016 @ 15:47:37");
    std::ostringstream log;
    info.write_to_log(log);
    const std::string text = log.str();
    EXPECT_NE(text.find("\nProduct name           : QuarexViewer\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nVersion number         : 2016.2.2\n"), std::string::npos);
    EXPECT_NE(text.find("\nMarketing name         : QuarexViewer2016.2\n"), std::string::npos);
    EXPECT_NE(text.find("\nBuild date             : May 13 2016 @ 15:47:37\n"), std::string::npos);
    EXPECT_NE(text.find("\nBuild number           : 16946\n"), std::string::npos);
}

TEST_F(ProductInfoTest, HelpSlotsPassThePathOn)
{
    rkProductInfo& info = rkProductInfo::instance();
    // No listener yet: nothing happens, nothing fails.
    info.showHelp("quiet");
    info.onShowHelpExternal("quiet");

    QSignalSpy inside(&info, &rkProductInfo::openHelp);
    QSignalSpy outside(&info, &rkProductInfo::openHelpExternal);
    info.showHelp("wizards/import");
    info.onShowHelpExternal("help:export");
    ASSERT_EQ(inside.count(), 1);
    ASSERT_EQ(outside.count(), 1);
    EXPECT_EQ(inside.at(0).at(0).toString(), "wizards/import");
    EXPECT_EQ(outside.at(0).at(0).toString(), "help:export");
}

TEST_F(ProductInfoTest, StartRefusesProgramsThatAreNotBesideTheRunningOne)
{
    rkProductInfo& info = rkProductInfo::instance();
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    for (const QString& name :
        {QStringLiteral("no-such-program"), QString(), QStringLiteral(".."), QStringLiteral("../bin/") + self,
            QStringLiteral("./") + self, QDir::toNativeSeparators(QCoreApplication::applicationFilePath())}) {
        EXPECT_FALSE(info.start(name, {QStringLiteral("--gtest_list_tests")})) << name.toStdString();
    }
}

TEST_F(ProductInfoTest, StartRunsASiblingProgramWithItsArguments)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // This test program itself lies beside the running one; asked to run no
    // test, it only writes its report to the file named in its arguments.
    const QString report = dir.filePath(QStringLiteral("report with blanks.xml"));
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    ASSERT_TRUE(rkProductInfo::instance().start(self,
        {QStringLiteral("--gtest_filter=NoSuchSuite.*"), QStringLiteral("--gtest_output=xml:") + report}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(report).size() > 0; }, 30000)) << report.toStdString();
}

} // namespace
