#pragma once

#include "vedra/render/src/AbstractRenderManager.h"

namespace nquarex::vedra::render {

// The render manager of a 3D view: makes the render item that fits a geo's
// shape through the render-item factory, and renders an item by letting it
// build its scene-graph content under the item's own lock.
class OSGRenderManager : public AbstractRenderManager
{
    Q_OBJECT

public:
    OSGRenderManager();
    // Stops the render thread while this class's run() still exists.
    ~OSGRenderManager() override;

    // Empty when no render item fits the shape; a failed set-up too.
    std::shared_ptr<GeoViewItem> create_view_item(const housekeeping::DocumentId& document,
        const docview::ViewId& view, std::shared_ptr<model::AbstractGeoShape> shape) override;
    // Empty when the geo has no shape or no render item fits it; throws
    // RenderException 9000 when the model holds no such geo.
    std::shared_ptr<GeoViewItem> create_view_item(const docview::GeoDocViewId& id) override;

protected:
    // Items that are no 3D render items are passed over.
    void run(const std::shared_ptr<GeoViewItem>& item) const override;
};

} // namespace nquarex::vedra::render
