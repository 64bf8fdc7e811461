#pragma once

#include "docview/AbstractView.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <string>

namespace dv_test {

// The smallest concrete view: it reports the type key and vertical-axis kind
// it is given and counts the calls the base makes on it.
class TestView : public nquarex::docview::AbstractView
{
    Q_OBJECT

public:
    explicit TestView(nquarex::docview::Document* document = nullptr, std::string key = "3DViewOSG");
    ~TestView() override;

    QWidget* viewport() override { return m_port; }
    void update(const nquarex::model::GeoId&, nquarex::docview::AbstractViewItem::UpdateReason) override { }
    // Views that caption themselves skip the base's caption.
    void update(bool force) override
    {
        if (m_baseUpdate)
            AbstractView::update(force);
    }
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
    void update_view_item(std::shared_ptr<nquarex::docview::AbstractViewItem>, bool) override { }
    void remove_view_item(std::shared_ptr<nquarex::docview::AbstractViewItem>) override { }
    void set_view_item(const nquarex::model::GeoId&, const nquarex::docview::AbstractViewItem*) override { }
    bool print(QPrinter*, nquarex::docview::gui::PageSetupOptions&) override { return false; }
    QImage* image(float) override { return nullptr; }
    bool imageSnapshotScaleable() override { return false; }
    std::string view_type() override { return m_key; }
    void setZType(const nquarex::docview::ZType& type) override { m_z = type; }
    nquarex::docview::ZType zType() override { return m_z; }
    void z_exaggeration(float) override { }
    float z_exaggeration() const override { return 1.0f; }
    unsigned char* pointSymbolBitmap(const int&, int&, int&) override { return nullptr; }
    bool renderManagerIdle() const override { return m_idle; }
    void select_all() override { }
    void select_invert() override { }
    void copy_to_clipboard() override { }

    // The protected parts the tests reach.
    using AbstractView::dragEnterEvent;
    using AbstractView::dropEvent;
    using AbstractView::handle_message;
    using AbstractView::update_bounding_box_grid_spacing;
    using AbstractView::update_bounding_box_visiblity;

    int initialised = 0;
    bool m_idle = true;
    bool m_baseUpdate = true;
    nquarex::docview::ZType m_z = nquarex::docview::ELEVATION;

protected:
    void init_view() override { ++initialised; }

private:
    std::string m_key;
    QWidget* m_port;
};

// Answers the next message box that opens with the button (and cancels the
// next file dialog), from the dialog's own event loop.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(QMessageBox::StandardButton button);
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;
    int answered() const { return *m_answered; }
    QString lastText() const { return *m_text; }

private:
    std::shared_ptr<int> m_answered = std::make_shared<int>(0);
    std::shared_ptr<QString> m_text = std::make_shared<QString>();
    QPointer<QTimer> m_timer;
};

// What the error log gained since the watch was made.
class LogWatch
{
public:
    LogWatch();
    int count(const std::string& text) const;

private:
    std::size_t m_start = 0;
};

} // namespace dv_test
