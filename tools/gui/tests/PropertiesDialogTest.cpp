#include "tools/gui/QAbstractObjectPropertiesDialog.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/DocumentManager.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "tools/gui/tests/ToolTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace nquarex;
using namespace nquarex::tools::gui;
using namespace tls_test;

namespace {

// The smallest dialog: it edits the geos it is given and counts refreshes.
class TestPropertiesDialog : public QAbstractObjectPropertiesDialog
{
public:
    TestPropertiesDialog(docview::Document& document, std::vector<model::GeoId> ids)
        : QAbstractObjectPropertiesDialog(nullptr)
    {
        m_documentId = document.id();
        m_model = &static_cast<model::Model&>(document.model());
        m_geoIds = std::move(ids);
        auto* layout = new QVBoxLayout(this);
        name = new QLineEdit(this);
        connect(name, &QLineEdit::editingFinished, this, &TestPropertiesDialog::setName_slot);
        styles = new QComboBox(this);
        width = new QSpinBox(this);
        fillLineStyleCombo(styles, width);
        tabs = new QTabWidget(this);
        addNoteTab(tabs);
        layout->addWidget(name);
        layout->addWidget(styles);
        layout->addWidget(tabs);
    }
    void refresh() override { ++refreshes; }
    using QAbstractObjectPropertiesDialog::loadNoteFromModel;
    using QAbstractObjectPropertiesDialog::setFault_slot;
    using QAbstractObjectPropertiesDialog::setHorizon_slot;
    QTextBrowser* notes() const { return m_textBrowser; }

    QLineEdit* name = nullptr;
    QComboBox* styles = nullptr;
    QSpinBox* width = nullptr;
    QTabWidget* tabs = nullptr;
    int refreshes = 0;
};

class PropertiesDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkBase::rkProductInfo::init("QuarexViewer");
        document = &newDocument();
        first = addLine("First");
        second = addLine("Second");
    }
    void TearDown() override { closeAllDocuments(); }

    std::shared_ptr<model::Geo> addLine(const std::string& name)
    {
        auto& mdl = static_cast<model::Model&>(document->model());
        auto shape = std::make_shared<model::geo::geo_shapes::GeoPolylineCollection>();
        shape->addVertex(model::Point3<double>(0, 0, 0));
        shape->addVertex(model::Point3<double>(10, 0, 0));
        auto geo = std::make_shared<model::Geo>(
            shape, std::make_shared<model::AttributeHandler>(&mdl.attribute_registry()));
        mdl.insert(geo);
        geo->setName(name);
        return geo;
    }
    std::uint64_t undoSteps() const { return document->document_history().undoSize(); }

    docview::Document* document = nullptr;
    std::shared_ptr<model::Geo> first;
    std::shared_ptr<model::Geo> second;
};

} // namespace

TEST_F(PropertiesDialogTest, LineStylesAreListedAndChangeEveryGeoInOneUndoStep)
{
    TestPropertiesDialog dialog(*document, {first->id(), second->id()});
    ASSERT_EQ(dialog.styles->count(), 6);
    EXPECT_EQ(dialog.styles->itemText(0), "Solid");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dialog.styles->itemData(i).toInt(), i + 1);

    const auto before = undoSteps();
    dialog.styles->setCurrentIndex(5);
    int style = 0;
    ASSERT_TRUE(first->object_attribute("line_style", style));
    EXPECT_EQ(style, 6);
    ASSERT_TRUE(second->object_attribute("line_style", style));
    EXPECT_EQ(style, 6);
    EXPECT_EQ(undoSteps(), before + 1);
}

TEST_F(PropertiesDialogTest, AnEmptyNameRestoresTheFormAndRenamesNothing)
{
    TestPropertiesDialog dialog(*document, {first->id()});
    const auto before = undoSteps();
    dialog.name->setText(QString());
    emit dialog.name->editingFinished();
    EXPECT_EQ(dialog.refreshes, 1);
    EXPECT_EQ(undoSteps(), before);

    dialog.name->setText(QStringLiteral("Renamed"));
    emit dialog.name->editingFinished();
    EXPECT_EQ(first->name(), "Renamed");
    EXPECT_EQ(undoSteps(), before + 1);
}

TEST_F(PropertiesDialogTest, ClosingStoresAnEditedNoteOnceAndAnUnchangedNoteNever)
{
    {
        TestPropertiesDialog dialog(*document, {first->id(), second->id()});
        dialog.loadNoteFromModel();
        const auto before = undoSteps();
        dialog.close();
        EXPECT_EQ(undoSteps(), before);
    }
    TestPropertiesDialog dialog(*document, {first->id(), second->id()});
    dialog.notes()->insertPlainText(QStringLiteral("Folded limb"));
    const auto before = undoSteps();
    dialog.close();
    EXPECT_EQ(undoSteps(), before + 1);
    for (const auto& geo : {first, second}) {
        std::string note;
        ASSERT_TRUE(geo->object_attribute("note", note));
        EXPECT_EQ(note, "Folded limb");
    }
    // Saved: closing again stores nothing more.
    dialog.close();
    EXPECT_EQ(undoSteps(), before + 1);
}

TEST_F(PropertiesDialogTest, MakingAGeoAFaultIsOneUndoStep)
{
    TestPropertiesDialog dialog(*document, {first->id()});
    const auto before = undoSteps();
    dialog.setFault_slot(true);
    bool fault = false;
    ASSERT_TRUE(first->object_attribute("Fault", fault));
    EXPECT_TRUE(fault);
    EXPECT_EQ(undoSteps(), before + 1);
    housekeeping::CommandManager::instance().undo(document->id());
    EXPECT_FALSE(first->object_attribute("Fault", fault) && fault);
}
