#include "exports/tests/ExportTestSupport.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"

#include "base/qt/progress/WizardProgress.h"
#include "exports/src/QSaveWizard.h"
#include "exports/src/QSaveWizardSummarySheet.h"

#include <QFile>
#include <QSettings>
#include <QTimer>

using namespace nquarex;

namespace exports_test {

namespace {

std::string logText()
{
    QFile file(QString::fromStdString(housekeeping::ErrorProtocol::const_instance().log_file_name()));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

} // namespace

void DocumentFixture::SetUp()
{
    rkBase::rkProductInfo::init("QuarexViewer");
}

void DocumentFixture::TearDown()
{
    auto& manager = housekeeping::DocumentManager::instance();
    for (const auto& id : manager.current_documents())
        manager.destroy_document(id, true, true, false, housekeeping::DocumentId::null());
}

docview::Document& DocumentFixture::newDocument()
{
    return dynamic_cast<docview::Document&>(housekeeping::DocumentManager::instance().create_document());
}

model::Model& DocumentFixture::modelOf(const docview::Document& document)
{
    return static_cast<model::Model&>(document.model());
}

std::shared_ptr<model::Geo> DocumentFixture::addLine(docview::Document& document, const std::string& name)
{
    model::Model& mdl = modelOf(document);
    auto shape = std::make_shared<model::geo::geo_shapes::GeoPolylineCollection>();
    shape->addVertex(model::Point3<double>(0, 0, 0));
    shape->addVertex(model::Point3<double>(10, 0, 0));
    auto geo = std::make_shared<model::Geo>(shape, std::make_shared<model::AttributeHandler>(&mdl.attribute_registry()));
    mdl.insert(geo);
    geo->setName(name);
    return geo;
}

std::shared_ptr<model::Geo> DocumentFixture::addCloud(docview::Document& document, const std::string& name)
{
    model::Model& mdl = modelOf(document);
    auto shape = std::make_shared<model::geo::geo_shapes::GeoVertexCloud>();
    shape->addVertex(model::Point3<double>(1, 2, 3));
    auto geo = std::make_shared<model::Geo>(shape, std::make_shared<model::AttributeHandler>(&mdl.attribute_registry()));
    mdl.insert(geo);
    geo->setName(name);
    return geo;
}

SaveRun runSaveWizard(std::shared_ptr<docview::AbstractDocumentSaver> saver, const std::string& url,
    const docview::Document& document, bool selected, bool copy, bool cancel)
{
    QSettings().setValue(QStringLiteral("qsavewizard/save_hide_summary"), false);
    SaveRun run;
    exports::QSaveWizard wizard(url, document, std::move(saver));
    wizard.set_selected(selected);
    wizard.set_save_copy(copy);
    if (cancel)
        wizard.get_progress()->cancel_progress();
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, &wizard, [&] {
        auto* sheet = wizard.findChild<exports::QSaveWizardSummarySheet*>();
        if (!sheet || !sheet->isActive())
            return;
        closer.stop();
        run.summaryShown = true;
        run.summary = sheet->text();
        wizard.QWidget::close();
    });
    closer.start();
    wizard.exec();
    run.success = wizard.success();
    run.cancelled = wizard.cancelled();
    return run;
}

LogWatch::LogWatch()
    : m_start(logText().size())
{
}

std::string LogWatch::added() const
{
    const std::string text = logText();
    return text.size() > m_start ? text.substr(m_start) : std::string();
}

int LogWatch::count(const std::string& text) const
{
    const std::string tail = added();
    int n = 0;
    for (std::size_t at = tail.find(text); at != std::string::npos; at = tail.find(text, at + text.size()))
        ++n;
    return n;
}

} // namespace exports_test
