#pragma once

#include "docview/AbstractView.h"

#include <QImage>

#include <memory>
#include <vector>

namespace exports_test {

// The state of one geo in a test view; a default item stands for a geo the
// view shows with no settings of its own.
class TestViewItem : public nquarex::docview::AbstractViewItem
{
public:
    explicit TestViewItem(const nquarex::model::GeoId& geo, bool isDefault = false)
        : m_default(isDefault)
    {
        m_geodocid.m_geo_id = geo;
    }
    AbstractViewItem* clone() const override { return new TestViewItem(*this); }
    bool is_default() const override { return m_default; }

private:
    bool m_default;
};

// A view that renders a plain picture at the scale asked for, at once or,
// when told so, later through imageReady.
class ImageTestView : public nquarex::docview::AbstractView
{
    Q_OBJECT

public:
    explicit ImageTestView(nquarex::docview::Document* document);
    ~ImageTestView() override;

    QWidget* viewport() override { return this; }
    void update(const nquarex::model::GeoId&, nquarex::docview::AbstractViewItem::UpdateReason) override { }
    void update(bool) override { }
    std::uint64_t items_in_view() const override { return items.size(); }
    std::shared_ptr<nquarex::docview::AbstractViewItem> get_view_item(const nquarex::model::GeoId&) override
    {
        return nullptr;
    }
    std::shared_ptr<nquarex::docview::AbstractViewItem> get_view_item(std::uint64_t index) override
    {
        return index < items.size() ? items[index] : nullptr;
    }
    std::shared_ptr<nquarex::docview::AbstractViewItem> create_view_item(
        std::shared_ptr<nquarex::model::AbstractGeoShape>) override
    {
        return nullptr;
    }
    bool show(std::shared_ptr<nquarex::docview::AbstractViewItem>, bool) override { return false; }
    void update_view_item(std::shared_ptr<nquarex::docview::AbstractViewItem>, bool) override { }
    void remove_view_item(std::shared_ptr<nquarex::docview::AbstractViewItem>) override { }
    void set_view_item(const nquarex::model::GeoId&, const nquarex::docview::AbstractViewItem*) override { }
    bool print(QPrinter*, nquarex::docview::gui::PageSetupOptions&) override { return false; }
    QImage* image(float scale) override;
    void requestImage(float scale) override;
    bool imageSnapshotScaleable() override { return false; }
    std::string view_type() override { return type; }
    void setZType(const nquarex::docview::ZType&) override { }
    nquarex::docview::ZType zType() override { return nquarex::docview::ELEVATION; }
    void z_exaggeration(float) override { }
    float z_exaggeration() const override { return 1.0f; }
    unsigned char* pointSymbolBitmap(const int&, int&, int&) override { return nullptr; }
    bool renderManagerIdle() const override { return true; }
    void select_all() override { }
    void select_invert() override { }
    void copy_to_clipboard() override { }

    std::string type = "3DViewOSG";
    std::vector<std::shared_ptr<nquarex::docview::AbstractViewItem>> items;
    // Renders only through imageReady, after requestImage.
    bool asynchronous = false;
    float lastScale = 0.0f;
    QImage rendered(float scale) const;

protected:
    void init_view() override { }
};

} // namespace exports_test
