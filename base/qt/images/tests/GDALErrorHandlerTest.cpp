#include "base/qt/images/GDALErrorHandler.h"
#include "base/qt/images/Environment.h"
#include "base/qt/images/GDALErrorHandlerFactory.h"

#include "base/core/GDALException.h"
#include "base/core/rkDestructionManager.h"

#include <QString>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// The handler is a process-wide singleton: every test starts from an empty
// warning list and leaves one behind.
class GDALErrorHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override { GDALErrorHandler::instance().reset(); }
    void TearDown() override { GDALErrorHandler::instance().reset(); }
};

TEST_F(GDALErrorHandlerTest, KeepsOnlyWarnings)
{
    GDALErrorHandler& handler = GDALErrorHandler::instance();
    handler.addError("failed", CE_Failure);
    handler.addError("fatal", CE_Fatal);
    handler.addError("debug", CE_Debug);
    EXPECT_FALSE(handler.errors_reported());
    EXPECT_TRUE(handler.errors().isEmpty());
    EXPECT_TRUE(handler.errorTypes().isEmpty());

    handler.addError("first", CE_Warning);
    handler.addError("second", CE_Warning);
    EXPECT_TRUE(handler.errors_reported());
    EXPECT_EQ(handler.errors(), QStringList({"first", "second"}));
    EXPECT_EQ(handler.errorTypes(), QList<CPLErr>({CE_Warning, CE_Warning}));

    handler.reset();
    EXPECT_FALSE(handler.errors_reported());
    EXPECT_TRUE(handler.errors().isEmpty());
    EXPECT_TRUE(handler.errorTypes().isEmpty());
}

TEST_F(GDALErrorHandlerTest, RegistersTheRasterAndVectorDrivers)
{
    GDALErrorHandler::instance();
    EXPECT_NE(GDALGetDriverByName("GTiff"), nullptr);
    EXPECT_NE(GDALGetDriverByName("ESRI Shapefile"), nullptr);
}

TEST_F(GDALErrorHandlerTest, CollectsGdalWarnings)
{
    GDALErrorHandler& handler = GDALErrorHandler::instance();
    CPLError(CE_Warning, CPLE_AppDefined, "band %d has no colour table", 3);
    CPLError(CE_Debug, CPLE_AppDefined, "not collected");
    ASSERT_EQ(handler.errors(), QStringList({"band 3 has no colour table"}));
    EXPECT_EQ(handler.errorTypes(), QList<CPLErr>({CE_Warning}));
}

TEST_F(GDALErrorHandlerTest, ThrowsGdalFailuresOutOfTheFailingCall)
{
    GDALErrorHandler::instance();
    try {
        CPLError(CE_Failure, CPLE_AppDefined, "cannot read block %d", 7);
        FAIL() << "a failure must throw";
    } catch (const rkx::rkUtils::GDALException& e) {
        EXPECT_EQ(e.ExceptionThrown(), "cannot read block 7");
    }

    // Failures that GDAL itself reports reach the callback as well.
    EXPECT_THROW(
        GDALClose(GDALOpen("/nonexistent/folder/image.tif", GA_ReadOnly)), rkx::rkUtils::GDALException);
    OGRSpatialReference reference;
    EXPECT_THROW(reference.importFromEPSG(999999), rkx::rkUtils::GDALException);
    EXPECT_FALSE(GDALErrorHandler::instance().errors_reported());
}

TEST_F(GDALErrorHandlerTest, WorkerThreadsOptInWithTheCallback)
{
    GDALErrorHandler::instance();
    // A scoped handler on top of the stack wins, as on a worker thread
    // that has not pushed the callback.
    {
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        EXPECT_NO_THROW(CPLError(CE_Failure, CPLE_AppDefined, "ignored"));
        CPLErrorHandlerPusher callback(&GDALErrorHandler::errorCallback);
        EXPECT_THROW(CPLError(CE_Failure, CPLE_AppDefined, "thrown"), rkx::rkUtils::GDALException);
    }
    CPLErrorReset();
}

// The ordered destruction deletes the handler in phase 5; afterwards the
// callback still throws failures but has nowhere to keep warnings. Runs in a
// child process, since it tears down every singleton of the process.
TEST(GDALErrorHandlerDeathTest, StopsCollectingAfterTheOrderedDestruction)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            GDALErrorHandler::instance();
            rkBase::rkDestructionManager::instance().destroy_objects();
            CPLError(CE_Warning, CPLE_AppDefined, "nobody listens");
            bool thrown = false;
            try {
                CPLError(CE_Failure, CPLE_AppDefined, "still thrown");
            } catch (const rkx::rkUtils::GDALException&) {
                thrown = true;
            }
            std::_Exit(thrown ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(GDALErrorHandlerFactoryTest, ReportsAnEmptyRegistry)
{
    const std::string expected
        = "Abstract factory has no registered concrete factory classes. Please contact "
          "Kestrane with a bug-report.";
    try {
        GDALErrorHandlerFactory::create();
        FAIL() << "an empty registry must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), expected);
    }
    EXPECT_THROW(GDALErrorHandlerFactory::create("Default"), std::runtime_error);
    EXPECT_THROW(GDALErrorHandlerFactory::create_unmanaged(), std::runtime_error);
    EXPECT_TRUE(GDALErrorHandlerFactory::products().empty());
}

TEST(EnvironmentTest, PutsVariablesWithTheirUtf8Text)
{
    ASSERT_TRUE(rkBase::Environment::putQEnv(QStringLiteral("QUAREX_ENV_TEST=plain")));
    EXPECT_STREQ(std::getenv("QUAREX_ENV_TEST"), "plain");

    const QString value = QString::fromUtf8("Gr\xC3\xBCnberg/\xE5\x9C\xB0\xE8\xB3\xAA");
    ASSERT_TRUE(rkBase::Environment::putQEnv(QStringLiteral("QUAREX_ENV_TEST=") + value));
    EXPECT_EQ(QString::fromUtf8(std::getenv("QUAREX_ENV_TEST")), value);
    EXPECT_EQ(std::string(std::getenv("QUAREX_ENV_TEST")), value.toStdString());

    // The text is copied: the variable outlives the caller's string.
    {
        const QString passing = QStringLiteral("QUAREX_ENV_TEST=copied=too");
        ASSERT_TRUE(rkBase::Environment::putQEnv(passing));
    }
    EXPECT_STREQ(std::getenv("QUAREX_ENV_TEST"), "copied=too");
    ASSERT_TRUE(rkBase::Environment::putQEnv(QStringLiteral("QUAREX_ENV_TEST")));
    EXPECT_EQ(std::getenv("QUAREX_ENV_TEST"), nullptr);
    EXPECT_FALSE(rkBase::Environment::putQEnv(QStringLiteral("=value")));
}

} // namespace
