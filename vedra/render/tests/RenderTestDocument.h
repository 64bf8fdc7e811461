#pragma once

#include "docview/AbstractView.h"
#include "housekeeping/DocumentId.h"
#include "model/inc/Model.h"

#include <memory>
#include <string>

namespace render_test {

// One open document of the product (its document and model registrations)
// for the length of a test; closes every open document when it goes.
class OpenModel
{
public:
    OpenModel();
    ~OpenModel();
    OpenModel(const OpenModel&) = delete;
    OpenModel& operator=(const OpenModel&) = delete;

    nquarex::housekeeping::DocumentId id() const { return m_id; }
    nquarex::docview::Document& document() const;
    nquarex::model::Model& model() const;
    // Inserts a point cloud of n points named name; returns its identifier.
    nquarex::model::GeoId addCloud(const std::string& name, int points = 3);

private:
    nquarex::housekeeping::DocumentId m_id;
};

// The smallest view of a kind given by its type key, bound to a document.
class KindView : public nquarex::docview::AbstractView
{
    Q_OBJECT

public:
    KindView(nquarex::docview::Document* document, std::string key);
    ~KindView() override;

    QWidget* viewport() override { return this; }
    void update(const nquarex::model::GeoId&, nquarex::docview::AbstractViewItem::UpdateReason) override {}
    std::uint64_t items_in_view() const override { return 0; }
    std::shared_ptr<nquarex::docview::AbstractViewItem> get_view_item(const nquarex::model::GeoId&) override
    {
        return nullptr;
    }
    std::shared_ptr<nquarex::docview::AbstractViewItem> get_view_item(std::uint64_t) override { return nullptr; }
    std::shared_ptr<nquarex::docview::AbstractViewItem> create_view_item(
        std::shared_ptr<nquarex::model::AbstractGeoShape>) override
    {
        return nullptr;
    }
    bool show(std::shared_ptr<nquarex::docview::AbstractViewItem>, bool) override { return false; }
    void update_view_item(std::shared_ptr<nquarex::docview::AbstractViewItem>, bool) override {}
    void remove_view_item(std::shared_ptr<nquarex::docview::AbstractViewItem>) override {}
    void set_view_item(const nquarex::model::GeoId&, const nquarex::docview::AbstractViewItem*) override {}
    bool print(QPrinter*, nquarex::docview::gui::PageSetupOptions&) override { return false; }
    QImage* image(float) override { return nullptr; }
    bool imageSnapshotScaleable() override { return false; }
    std::string view_type() override { return m_key; }
    void setZType(const nquarex::docview::ZType&) override {}
    nquarex::docview::ZType zType() override { return nquarex::docview::ELEVATION; }
    void z_exaggeration(float) override {}
    float z_exaggeration() const override { return 1.0f; }
    unsigned char* pointSymbolBitmap(const int&, int&, int&) override { return nullptr; }
    void select_all() override {}
    void select_invert() override {}
    void copy_to_clipboard() override {}

protected:
    void init_view() override {}

private:
    std::string m_key;
};

} // namespace render_test
