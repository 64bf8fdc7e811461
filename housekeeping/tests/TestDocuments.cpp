#include "housekeeping/tests/TestDocuments.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/AbstractDocumentFactory.h"
#include "housekeeping/AbstractModelFactory.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/tests/HkTestSupport.h"
#include "utilities/TConcreteFactory.h"
#include "utilities/TemporaryDirectory.h"

namespace hk_test {

namespace {

class TestDocumentFactory
    : public nquarex::utilities::TConcreteFactory<nquarex::housekeeping::AbstractDocumentFactory,
          TestDocument>
{
public:
    TestDocumentFactory()
        : TConcreteFactory("TestDocument")
    {
    }
};

class TestModelFactory
    : public nquarex::utilities::TConcreteFactory<nquarex::housekeeping::AbstractModelFactory, TestModel>
{
public:
    TestModelFactory()
        : TConcreteFactory("TestModel")
    {
    }
};

const TestDocumentFactory s_documentFactory;
const TestModelFactory s_modelFactory;

} // namespace

const std::string& TestModel::model_type() const
{
    static const std::string type = "TestModel";
    return type;
}

TestDocument::TestDocument() = default;

TestDocument::~TestDocument()
{
    if (on_destroyed)
        on_destroyed();
}

bool TestDocument::prepare_to_be_destroyed(bool ask, bool)
{
    last_ask = ask;
    return !refuse_to_close;
}

rkBase::RKCoordinateSystem TestDocument::coordinate_system() const
{
    return rkBase::RKCoordinateSystem();
}

void TestDocument::setup_work_dir()
{
    work_dir(std::make_shared<nquarex::utilities::TemporaryDirectory>("vedra"));
}

TestModel& TestDocument::give_model(std::uint64_t objects)
{
    auto model = std::make_shared<TestModel>();
    model->objects = objects;
    model->set_parent_document(*this);
    m_model = model;
    return *model;
}

TestDocument& createDocument()
{
    ensureControllers();
    return dynamic_cast<TestDocument&>(nquarex::housekeeping::DocumentManager::instance().create_document());
}

void closeAllDocuments()
{
    auto& manager = nquarex::housekeeping::DocumentManager::instance();
    for (const auto& id : manager.current_documents())
        manager.destroy_document(id, true, true, false, nquarex::housekeeping::DocumentId::null());
}

} // namespace hk_test
