#include "base/export/AbstractSaverFactory.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using rkBaseExport::AbstractSaver;
using rkBaseExport::AbstractSaverFactory;

namespace {

class KmlLikeSaver : public AbstractSaver
{
public:
    explicit KmlLikeSaver(const std::string& key = "KML", bool attributes = true)
        : AbstractSaver(key)
    {
        m_default_extension = "kmz";
        m_supports_attributes = attributes;
    }
    void buildDataInfo(const QString&, const std::vector<int>&, const std::vector<std::string>&,
        const std::vector<std::string>&) override
    {
    }
    bool save(const std::vector<QString>&, rkBase::AbstractProgress*) override { return true; }

    using AbstractSaver::fileNameWithExtension;
    using AbstractSaver::generateFileNamesPerGeo;
};

template<int Tag>
class TaggedSaver : public KmlLikeSaver
{
public:
    TaggedSaver()
        : KmlLikeSaver("tag" + std::to_string(Tag))
    {
    }
};

template<class Product>
class Factory : public AbstractSaverFactory
{
public:
    Factory(const std::string& key, bool makeDefault)
        : AbstractSaverFactory(key, makeDefault)
    {
    }
    std::shared_ptr<AbstractSaver> create_product() override { return std::make_shared<Product>(); }
    AbstractSaver* create_unmanaged_product() override { return new Product(); }
};

std::string errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

std::string keyOf(const std::shared_ptr<AbstractSaver>& saver)
{
    return saver ? saver->key() : std::string();
}

} // namespace

// Registrations last as long as their factory objects; each test keeps its own.
TEST(SaverFactory, ChoosesByKeyByDefaultOrBySmallestKeyAndNamesItsErrors)
{
    EXPECT_EQ(errorOf([] { AbstractSaverFactory::create("KML"); }),
        "Abstract factory has no registered concrete factory classes. Please contact Kestrane with a bug-report.");
    EXPECT_EQ(errorOf([] { AbstractSaverFactory::create(); }),
        "Abstract factory has no registered concrete factory classes. Please contact Kestrane with a bug-report.");

    Factory<TaggedSaver<2>> beta("beta", false);
    Factory<TaggedSaver<1>> alpha("alpha", false);
    EXPECT_EQ(AbstractSaverFactory::products(), (std::vector<std::string> {"beta", "alpha"}));
    EXPECT_EQ(keyOf(AbstractSaverFactory::create()), "tag1");
    EXPECT_EQ(errorOf([] { AbstractSaverFactory::create("gamma"); }),
        "Abstract factory 'AbstractSaverFactory' does not have the required product name 'gamma' registered. "
        "Please contact Kestrane with a bug-report");
    EXPECT_EQ(errorOf([] { Factory<TaggedSaver<3>> again("beta", false); }),
        "Two products with name 'beta' are attempting to register with abstract factory 'AbstractSaverFactory'. "
        "Please contact Kestrane with a bug-report.");
    EXPECT_EQ(keyOf(AbstractSaverFactory::create("beta")), "tag2");
    EXPECT_EQ(AbstractSaverFactory::products().size(), 2u);

    Factory<TaggedSaver<4>> delta("delta", true);
    EXPECT_EQ(keyOf(AbstractSaverFactory::create("gamma")), "tag4");
    EXPECT_EQ(keyOf(AbstractSaverFactory::create()), "tag4");
    std::unique_ptr<AbstractSaver> owned(AbstractSaverFactory::create_unmanaged("alpha"));
    EXPECT_EQ(owned->key(), "tag1");
}

TEST(Saver, BaseAnswersAndFileNames)
{
    KmlLikeSaver saver;
    EXPECT_TRUE(saver.supports_attributes());
    EXPECT_FALSE(saver.newFilenameSystem());
    EXPECT_FALSE(saver.forceMultipleFileSelection());
    EXPECT_FALSE(saver.shouldGoBack());
    EXPECT_FALSE(saver.new_save("file:///tmp/x.kmz", nullptr));
    QStringList names {"kept"};
    EXPECT_FALSE(saver.getRequiredAttributes({1, 2}, names));
    EXPECT_EQ(names, QStringList {"kept"});
    EXPECT_TRUE(saver.build_sheets(nullptr).empty());

    EXPECT_EQ(saver.fileNameWithExtension("model"), "model.kmz");
    EXPECT_EQ(saver.fileNameWithExtension("model.txt"), "model.txt");

    QStringList both, geometry, attributes, other {"untouched"};
    saver.generateFileNames("/data/model", {}, {}, {}, both, geometry, attributes, other);
    EXPECT_EQ(both, QStringList {"/data/model.kmz"});
    EXPECT_TRUE(geometry.isEmpty());
    EXPECT_EQ(other, QStringList {"untouched"});
}

struct PerGeoCase {
    const char* file;
    std::vector<std::string> geos;
    QStringList expected;
};

TEST(Saver, OneFilePerGeoNumbersEveryNameThatWouldRepeat)
{
    const PerGeoCase cases[] = {
        {"/data/out.tar.gz", {"H1", "H2"}, {"/data/out_H1.tar.gz", "/data/out_H2.tar.gz"}},
        {"/data/out.dat", {"Fault", "Fault"}, {"/data/out_Fault_1.dat", "/data/out_Fault_2.dat"}},
        // The first candidate of the first F is taken by the third geo.
        {"/data/out.dat", {"F", "F", "F_1"}, {"/data/out_F_4.dat", "/data/out_F_2.dat", "/data/out_F_1.dat"}},
        {"/data/out", {"Top"}, {"/data/out_Top."}},
        {"/data/out.dat", {"Tête"}, {"/data/out_Tête.dat"}},
    };
    for (const PerGeoCase& c : cases) {
        KmlLikeSaver saver;
        QStringList output;
        saver.generateFileNamesPerGeo(c.file, c.geos, output);
        EXPECT_EQ(output, c.expected) << c.file;
    }
}
