#pragma once

#include "vedra/render/shapes/src/OSGVertexShapeViewItem.h"

namespace nquarex::vedra::render {

// The 3D item of text labels: the label's text at its anchor vertex, in a
// plane turned by the label's tilt, dip and azimuth, sized in pixels or in
// model units. Drawn in the view's lines layer; re-rendered when the display
// unit changes.
struct OSGLabelShapeViewItem : public OSGVertexShapeViewItem
{
    OSGLabelShapeViewItem();
    OSGLabelShapeViewItem(const OSGLabelShapeViewItem& other) = default;
    OSGLabelShapeViewItem& operator=(const OSGLabelShapeViewItem& other) = default;
    ~OSGLabelShapeViewItem() override;

    OSGLabelShapeViewItem* clone() const override { return new OSGLabelShapeViewItem(*this); }
    const std::string type() const override { return "Label"; }

    // The text's turn: (90 - tilt) about x, then the dip about y (negated
    // for a left dip), then (90 - azimuth) about z, the azimuth turned by
    // 180 for a left dip; degrees.
    static osg::Quat labelRotation(double tilt, double dip, double azimuth, bool left_dip);

protected:
    void render_shape() override;
    // A selected label is drawn inside the selection group; no outline.
    void render_selection() override;
};

} // namespace nquarex::vedra::render
